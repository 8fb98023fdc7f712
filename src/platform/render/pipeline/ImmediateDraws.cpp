/*
 * Collects the meshes that callers ask Graphics to draw into one list for the whole program, which
 * holds them until Clear. Both forms of Add go through Begin, which turns away empty requests and
 * fills in what they share. After that, one copies the matrices into a common array and the other
 * keeps the caller's shared one.
 */
#include "platform/render/pipeline/ImmediateDraws.h"

#include "platform/render/Mesh.h"

namespace OstrelKethra::Platform {
namespace {

// Needs at least one matrix, since the first starts the box that the others widen; Begin has
// turned away empty spans by then.
Bounds BoundsOfCopies(const Mesh& mesh, std::span<const Matrix4> toWorld) {
    Bounds all = mesh.LocalBounds().Transformed(toWorld[0]);
    for (const Matrix4& matrix : toWorld.subspan(1)) all.Encapsulate(mesh.LocalBounds().Transformed(matrix));
    return all;
}

}  // namespace

ImmediateDraws& ImmediateDraws::Instance() {
    static ImmediateDraws draws;
    return draws;
}

ImmediateDraw* ImmediateDraws::Begin(const MeshPtr& mesh, std::span<const Matrix4> toWorld, const MaterialPtr& material,
                                     const DrawOptions& options) {
    if (!mesh || !material || toWorld.empty()) return nullptr;
    // Slots from _count on are left over from before a Clear and are reused first. Growing may
    // move the slots, so the pointer returned here holds only until the next Begin.
    if (_count == _draws.size()) _draws.emplace_back();
    ImmediateDraw& draw = _draws[_count++];
    draw.Geometry = mesh;
    draw.Surface = material;
    if (options.Properties) draw.Overrides = *options.Properties;
    draw.Options = options;
    const Bounds bounds = options.WorldBounds ? *options.WorldBounds : BoundsOfCopies(*mesh, toWorld);
    draw.Volume = CullVolume::Of(bounds, Clamp(options.Layer, 0, 31));
    return &draw;
}

void ImmediateDraws::Add(const MeshPtr& mesh, std::span<const Matrix4> toWorld, const MaterialPtr& material,
                         const DrawOptions& options) {
    ImmediateDraw* draw = Begin(mesh, toWorld, material, options);
    if (!draw) return;
    // An index and not a pointer, because a later insert may move the array. With 5 matrices
    // already held, a draw of 3 gets 5 and 3.
    draw->FirstMatrix = _matrices.size();
    draw->MatrixCount = toWorld.size();
    _matrices.insert(_matrices.end(), toWorld.begin(), toWorld.end());
}

void ImmediateDraws::Add(const MeshPtr& mesh, std::shared_ptr<const std::vector<Matrix4>> toWorld,
                         const MaterialPtr& material, const DrawOptions& options) {
    if (!toWorld) return;
    ImmediateDraw* draw = Begin(mesh, *toWorld, material, options);
    if (draw) draw->KeptMatrices = std::move(toWorld);
}

void ImmediateDraws::Clear() {
    for (ImmediateDraw& draw : std::span(_draws).first(_count)) {
        // A slot outlives its draw, so it must let go of the shared objects here or it would keep
        // them alive. KeptMatrices has to be null again as well, since MatricesOf prefers it to
        // the copied range.
        draw.Geometry = nullptr;
        draw.Surface = nullptr;
        draw.Overrides.Clear();
        draw.KeptMatrices = nullptr;
    }
    _count = 0;
    _matrices.clear();
}

void Graphics::DrawMesh(const MeshPtr& mesh, const Matrix4& toWorld, const MaterialPtr& material,
                        const DrawOptions& options) {
    DrawMeshInstanced(mesh, {&toWorld, 1}, material, options);
}

void Graphics::DrawMeshInstanced(const MeshPtr& mesh, std::span<const Matrix4> toWorld, const MaterialPtr& material,
                                 const DrawOptions& options) {
    ImmediateDraws::Instance().Add(mesh, toWorld, material, options);
}

void Graphics::DrawMeshInstanced(const MeshPtr& mesh, std::shared_ptr<const std::vector<Matrix4>> toWorld,
                                 const MaterialPtr& material, const DrawOptions& options) {
    ImmediateDraws::Instance().Add(mesh, std::move(toWorld), material, options);
}

}  // namespace OstrelKethra::Platform
