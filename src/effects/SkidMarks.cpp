/*
 * Collects tyre mark segments in arrays on the CPU and copies them to the mesh at most once a
 * frame. Add overwrites the quad at the cursor and sets the dirty flag, and Flush does nothing
 * unless that flag is set. After 700 segments the next one lands on quad 0 again.
 */
#include "effects/SkidMarks.h"

#include <algorithm>
#include <utility>

#include "effects/QuadMesh.h"
#include "platform/render/Mesh.h"
#include "platform/render/Renderer.h"

namespace OstrelKethra::Client {
namespace {

constexpr float Lift = 0.03f;
constexpr float NeverCulledSize = 900.0f;  // Round the whole world.

}  // namespace

SkidMarks::SkidMarks(Node* parent, const MaterialPtr& material)
    : _mesh(CreateQuadMesh("skid-marks", MaxQuads)), _positions(MaxQuads * 4), _normals(MaxQuads * 4, Vector3::Up) {
    _mesh->Edit().Normals = _normals;
    // Set once by hand, as the marks may appear anywhere while the mesh stays the same.
    _mesh->SetBounds({{}, Vector3::Uniform(NeverCulledSize)});
    MeshRenderer::Create("SkidMarks", parent, _mesh, material)->SetShadows(false, false);
}

void SkidMarks::Add(Vector3 from, Vector3 to, Vector3 normal, float halfWidth) {
    const Vector3 side = Vector3::Cross(normal, to - from).Normalized() * halfWidth;
    // Raised off the ground, since two surfaces in one plane flicker.
    from += normal * Lift;
    to += normal * Lift;
    QuadCorners corners{from - side, to - side, to + side, from + side};
    const Vector3 front = Vector3::Cross(corners[1] - corners[0], corners[2] - corners[0]);
    // Swapping the two opposite corners reverses the winding but keeps the outline, so the quad
    // faces along the normal.
    if (Vector3::Dot(normal, front) < 0.0f) std::swap(corners[1], corners[3]);

    std::ranges::copy(corners, &_positions[_next * 4]);
    std::fill_n(&_normals[_next * 4], 4, normal);
    _next = (_next + 1) % MaxQuads;
    _dirty = true;
}

void SkidMarks::Flush() {
    if (!std::exchange(_dirty, false)) return;
    MeshData& mesh = _mesh->Edit();
    mesh.Positions = _positions;
    mesh.Normals = _normals;
}

}  // namespace OstrelKethra::Client
