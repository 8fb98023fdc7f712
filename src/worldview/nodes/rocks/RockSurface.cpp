/*
 * Finds where a ray meets the triangles of rock models, and how to scale a model to the common
 * node shape. Lod0 gathers the finest renderers, which can then be given to Raycast or Snap.
 * Raycast takes the ray into each mesh's space, rejects by bounds, then tests every triangle, with
 * one reach that shrinks across all meshes so that the nearest hit wins. Snap uses it to move a
 * guessed point onto the real surface.
 */
#include "worldview/nodes/rocks/RockSurface.h"

#include <algorithm>
#include <cmath>

#include "platform/math/Ray.h"
#include "platform/render/LodGroup.h"
#include "platform/render/Mesh.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Node.h"
#include "shared/world/nodes/NodeShape.h"

namespace OstrelKethra::Client {
namespace {

// How far a model's proportions may be changed.
constexpr float FlattestFit = 0.55f;
constexpr float TallestFit = 1.6f;
constexpr float SmallestSize = 0.01f;

constexpr float SnapStandoff = 0.6f;
// The search runs from 0.6 outside the given point to 0.7 inside it.
constexpr float SnapReach = 1.3f;
constexpr float EdgeOn = 1e-9f;

// A ray in a mesh's space. `Step` is what one world metre becomes there, so distances along it stay in metres.
struct LocalRay {
    Vector3 Origin;
    Vector3 Step;
};

bool Usable(const Renderer* renderer) {
    return renderer && renderer->GetMesh();
}

bool IsCoarseLevel(const std::string& name) {
    // The tag may stand anywhere in the name. A name without one counts as fine.
    return std::ranges::any_of(std::array{"LOD1", "LOD2", "LOD3"},
                               [&](const char* tag) { return name.find(tag) != std::string::npos; });
}

bool CanReach(const Bounds& bounds, const LocalRay& ray, float maxDistance) {
    // From inside the box a triangle may be at any distance, so the entry point tells nothing.
    if (bounds.Contains(ray.Origin)) return true;
    const std::optional<float> entry = bounds.Raycast(Ray(ray.Origin, ray.Step));
    // Dividing by the step's length turns mesh units into metres. With a node scaled by 2 the step
    // is 0.5 long, so an entry at 1.5 units is 3 metres away.
    return entry && *entry / Max(ray.Step.Length(), 1e-6f) <= maxDistance;
}

std::optional<float> HitTriangle(const LocalRay& ray, Vector3 a, Vector3 b, Vector3 c) {
    const Vector3 toB = b - a, toC = c - a;
    const Vector3 stepCrossC = Vector3::Cross(ray.Step, toC);
    // The determinant nears zero when the ray runs parallel to the triangle's plane. Its sign
    // depends on the side that is hit, and taking the absolute value accepts both sides.
    const float determinant = Vector3::Dot(toB, stepCrossC);
    if (std::abs(determinant) < EdgeOn) return {};

    const Vector3 fromA = ray.Origin - a;
    const float shareB = Vector3::Dot(fromA, stepCrossC) / determinant;
    // Written as a negated test so that NaN is rejected too. The two shares are the hit's weights
    // towards b and c, and it lies inside when neither is negative and their sum is at most 1.
    if (!(shareB >= 0 && shareB <= 1)) return {};
    const Vector3 fromACrossB = Vector3::Cross(fromA, toB);
    const float shareC = Vector3::Dot(ray.Step, fromACrossB) / determinant;
    if (!(shareC >= 0 && shareB + shareC <= 1)) return {};
    return Vector3::Dot(toC, fromACrossB) / determinant;
}

// Shortens `reach` to the nearest hit, and returns that triangle's normal in the mesh's space.
std::optional<Vector3> HitMesh(const MeshData& mesh, const LocalRay& ray, float& reach) {
    std::optional<Vector3> normal;
    for (const SubMesh& subMesh : mesh.SubMeshes) {
        const std::vector<int>& indices = subMesh.Indices;
        // Adding to the index avoids the unsigned underflow that subtracting from an empty list's
        // size would cause. An incomplete last triangle is skipped.
        for (std::size_t first = 0; first + 2 < indices.size(); first += 3) {
            const Vector3 a = mesh.Positions[indices[first]], b = mesh.Positions[indices[first + 1]],
                          c = mesh.Positions[indices[first + 2]];
            const std::optional<float> distance = HitTriangle(ray, a, b, c);
            if (!distance || *distance <= 0 || *distance >= reach) continue;
            reach = *distance;
            // Normalising the edges first keeps the product from nearly vanishing for tiny
            // triangles. Its length is still the sine of the angle between them, not 1.
            normal = Vector3::Cross((b - a).Normalized(), (c - a).Normalized());
        }
    }
    return normal;
}

}  // namespace

ModelFit RockFit::Fit(const ModelEntry& rock) {
    const Vector3 size = rock.Bounds.Size();
    // Width and depth share one scale, taken from the wider side, so the footprint is not
    // distorted. If that scale is 0.5, the height's is held between 0.275 and 0.8.
    const float across = NodeShape::ModelWidth / Max(size.X, size.Z, SmallestSize);
    const float up =
        Clamp(NodeShape::ModelHeight / Max(size.Y, SmallestSize), FlattestFit * across, TallestFit * across);
    // The offset cancels the scaled lowest point, so the model's base ends up at the sink depth
    // below the origin.
    return {{across, up, across}, {0, -NodeShape::ModelSink - rock.Bounds.Min().Y * up, 0}};
}

std::vector<Handle<Renderer>> RockSurface::Lod0(const Node& root) {
    std::vector<Handle<Renderer>> found;
    if (const auto* group = root.GetComponentInChildren<LodGroup>(); group && group->LevelCount() > 0) {
        std::ranges::copy_if(group->Levels().front().Renderers, std::back_inserter(found), Usable);
    }
    // The search by name runs only when no detail group gave a usable renderer.
    if (!found.empty()) return found;
    root.ForEachComponent<Renderer>([&](Renderer& renderer) {
        if (Usable(&renderer) && !IsCoarseLevel(renderer.GetNode()->Name())) found.push_back(&renderer);
    });
    return found;
}

std::optional<SurfaceContact> RockSurface::Raycast(Meshes meshes, Vector3 origin, Vector3 direction,
                                                   float maxDistance) {
    // A unit direction makes the distances metres, as the limit and the hit point below require.
    direction = direction.Normalized();
    std::optional<SurfaceContact> nearest;
    for (const Renderer* renderer : meshes) {
        if (!Usable(renderer) || !renderer->GetNode()->ActiveInHierarchy()) continue;
        const Node& node = *renderer->GetNode();
        const Mesh& mesh = *renderer->GetMesh();
        const LocalRay ray{node.InverseTransformPoint(origin), node.InverseTransformVector(direction)};
        if (!CanReach(mesh.LocalBounds(), ray, maxDistance)) continue;
        // HitMesh shortens maxDistance itself. After a hit at 3 metres the next mesh counts only
        // if it is nearer than 3, so a later hit can replace the earlier one without a comparison.
        if (const std::optional<Vector3> localNormal = HitMesh(mesh.Data(), ray, maxDistance)) {
            const Vector3 normal = node.LocalToWorld().MultiplyNormal(*localNormal);
            // The normal is turned against the ray, so the triangle's winding does not matter.
            nearest = {origin + direction * maxDistance, Vector3::Dot(normal, direction) > 0 ? -normal : normal};
        }
    }
    return nearest;
}

SurfaceContact RockSurface::Snap(Meshes meshes, Vector3 domePoint, Vector3 outward) {
    outward = outward.NormalizedOr(Vector3::Up);
    // If nothing is hit, the given point and direction are returned, so a caller gets a contact
    // even from an empty list.
    return Raycast(meshes, domePoint + outward * SnapStandoff, -outward, SnapReach)
        .value_or(SurfaceContact{domePoint, outward});
}

}  // namespace OstrelKethra::Client
