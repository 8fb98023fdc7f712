/*
 * Turns a path into a skinned, coloured tube. RingsAlong gives each path point a cross-section
 * frame, callers fill in the sizes and tones, and Add makes the vertices and triangles. Surface
 * first computes all the points, because normals and winding are found from neighbouring points,
 * not from a formula for the shape. Add only appends to the mesh, so several tubes can share one.
 */
#include "firstperson/arms/procedural/ArmTube.h"

#include "firstperson/arms/procedural/ArmBuilder.h"

namespace OstrelKethra::Client::ArmTube {
namespace {

constexpr float TextureGirth = 0.2f;  // The span of u once round.

float SignPow(float value, float exponent) {
    // A fractional power of a negative number is NaN, so the sign is taken off and put back.
    return std::copysign(std::pow(std::abs(value), exponent), value);
}

BoneWeight WeightsFor(float handWeight) {
    using enum ArmBuilder::Bone;
    // The heavier bone goes first, and the two weights add up to 1: a hand weight of 0.3 gives the
    // forearm 0.7, then the hand 0.3.
    if (handWeight >= 0.5f) return {{HandBone, ForearmBone}, {handWeight, 1.0f - handWeight}};
    return {{ForearmBone, HandBone}, {1.0f - handWeight, handWeight}};
}

// The points of a tube's surface, by ring and by side.
class Surface {
public:
    // Keeps only a view of the rings, which must outlive the surface, and needs at least one.
    Surface(std::span<const Ring> rings, int sides, Relief relief) : _rings(rings), _sides(sides) {
        for (const Ring& ring : rings) {
            for (int side = 0; side < sides; ++side) _points.push_back(PointOn(ring, TwoPi * Share(side), relief));
        }
        const int middle = LastRing() / 2;
        // One sample on the middle ring, away from the narrowing ends, decides the facing for the
        // whole tube.
        _facesOut = Vector3::Dot(RawNormal(middle, 0), At(middle, 0) - rings[middle].Center) >= 0.0f;
    }

    int LastRing() const { return static_cast<int>(_rings.size()) - 1; }
    float Share(int side) const { return static_cast<float>(side) / static_cast<float>(_sides); }
    // Whether a step round a ring, then one to the next ring, winds the front of a triangle.
    bool FacesOut() const { return _facesOut; }

    // Sides wrap round, and rings stop at the ends.
    Vector3 At(int ring, int side) const {
        // Side -1 is the last side, and side `_sides` is the first again, which gives the seam's
        // two vertices the same position and normal.
        return _points[Clamp(ring, 0, LastRing()) * _sides + (side + _sides) % _sides];
    }

    Vector3 Normal(int ring, int side) const {
        if (Around(ring, side).LengthSq() < 1e-10f) {
            // A ring shrunk to a point has no direction round it, so its normal points out of that
            // end of the tube.
            const Vector3 axis = _rings[Min(ring + 1, LastRing())].Center - _rings[Max(ring - 1, 0)].Center;
            return (ring == LastRing() ? axis : -axis).Normalized();
        }
        // At a fingertip this product is far shorter than Normalized accepts, and still has a good direction.
        const Vector3 normal = RawNormal(ring, side);
        if (normal.LengthSq() < 1e-14f) return (At(ring, side) - _rings[ring].Center).Normalized();
        return normal / (_facesOut ? normal.Length() : -normal.Length());
    }

private:
    static Vector3 PointOn(const Ring& ring, float radians, Relief relief) {
        const float cosine = std::cos(radians);
        const float sine = std::sin(radians);
        // A squareness of 2 gives a plain ellipse, and more pushes the corners out. At 45 degrees,
        // 2.7 raises 0.71 to about 0.77 of the half size.
        const float exponent = 2.0f / ring.Squareness;
        const float standOut = relief ? relief(cosine, sine, ring.Arc) : 0.0f;
        return ring.Center + ring.WideAxis * (ring.HalfWidth * SignPow(cosine, exponent) + standOut * cosine) +
               ring.ThickAxis * (ring.HalfThickness * SignPow(sine, exponent) + standOut * sine);
    }

    Vector3 Around(int ring, int side) const { return At(ring, side + 1) - At(ring, side - 1); }
    Vector3 RawNormal(int ring, int side) const {
        return Vector3::Cross(Around(ring, side), At(ring + 1, side) - At(ring - 1, side));
    }

    std::span<const Ring> _rings;
    int _sides;
    std::vector<Vector3> _points;
    bool _facesOut = true;
};

void AddQuads(std::vector<int>& indices, int firstVertex, int sides, const Surface& surface) {
    // Add stores the seam vertex twice, so a ring has one more vertex than it has sides. With 20
    // sides, ring 2 and side 5 start at 47, and an outward surface gets 47, 48, 68 and 48, 69, 68.
    const int stride = sides + 1;
    const int firstStep = surface.FacesOut() ? 1 : stride;
    const int secondStep = surface.FacesOut() ? stride : 1;
    for (int ring = 0; ring < surface.LastRing(); ++ring) {
        for (int side = 0; side < sides; ++side) {
            const int corner = firstVertex + ring * stride + side;
            indices.insert(indices.end(), {corner, corner + firstStep, corner + secondStep, corner + firstStep,
                                           corner + stride + 1, corner + secondStep});
        }
    }
}

}  // namespace

std::vector<Ring> RingsAlong(std::span<const PathPoint> path) {
    std::vector<Ring> rings;
    // For the arm, whose path starts towards -z, this puts the wide axis on the index side and the
    // thick axis on the back of the hand. The relief functions of ArmBuilder count on that.
    Vector3 wide = Vector3::Up;
    for (std::size_t i = 0; i < path.size(); ++i) {
        const Vector3 tangent =
            (path[Min(i + 1, path.size() - 1)].Position - path[i > 0 ? i - 1 : 0].Position).Normalized();
        // Carrying the last ring's axis over, instead of starting from Up again, keeps the tube
        // from twisting along a bend.
        wide = Vector3::ProjectOnPlane(wide, tangent);
        if (wide.LengthSq() < 1e-6f) wide = Vector3::Cross(tangent, Vector3::Right);
        wide = wide.Normalized();
        rings.push_back({path[i].Position, wide, Vector3::Cross(tangent, wide), path[i].Arc});
    }
    return rings;
}

void Add(MeshData& mesh, std::span<const Ring> rings, int sides, Relief relief) {
    const Surface surface(rings, sides, relief);
    // Must come before the vertices are added, as the vertex count is the index of this tube's
    // first one.
    AddQuads(mesh.SubMeshes.front().Indices, mesh.VertexCount(), sides, surface);
    for (int ring = 0; ring <= surface.LastRing(); ++ring) {
        for (int side = 0; side <= sides; ++side) {
            mesh.Positions.push_back(surface.At(ring, side));
            mesh.Normals.push_back(surface.Normal(ring, side));
            // u always spans the same width however thick the tube is, while v is in metres.
            mesh.Uv0.emplace_back(surface.Share(side) * TextureGirth, rings[ring].Arc);
            mesh.Colors32.push_back(VertexColor(rings[ring].Tone, rings[ring].IsSkin));
            mesh.BoneWeights.push_back(WeightsFor(rings[ring].HandWeight));
        }
    }
}

Color32 VertexColor(Color tone, bool isSkin) {
    const auto toByte = [](float channel) { return static_cast<std::uint8_t>(Clamp01(channel) * 255.0f); };
    return {toByte(tone.R), toByte(tone.G), toByte(tone.B), toByte(isSkin ? 1.0f : 0.0f)};
}

}  // namespace OstrelKethra::Client::ArmTube
