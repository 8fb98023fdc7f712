/*
 * Works out which passes of a view an object belongs to, and adds its draws to the lists of those
 * passes. The tests against view and cascades come first, and the ground may then take away the
 * main pass. Lists filled apart can be joined through marks taken before and after a stretch of
 * adding.
 */
#include "platform/render/pipeline/PassLists.h"

#include "base/Math.h"

#include "platform/render/Material.h"
#include "platform/render/Mesh.h"

namespace OstrelKethra::Platform {

Passes Passes::Of(const View& view, const ShadowCascades& cascades, const CullVolume& volume) {
    return Seen(view, cascades, volume).WithoutHidden(view, volume);
}

Passes Passes::Seen(const View& view, const ShadowCascades& cascades, const CullVolume& volume) {
    if (!view.Admits(volume)) return {};
    return {view.Sees(volume), cascades.CascadesOf(view, volume),
            Vector3::DistanceSq(volume.Box.Center, view.Eye.Position)};
}

Passes Passes::WithoutHidden(const View& view, const CullVolume& volume) const {
    Passes passes = *this;
    // The ground is tested only if the main pass still wants the object. Its cascades stay, since
    // an object hidden from the eye can still cast a shadow that is seen.
    passes.Main = Main && !view.GroundHides(volume.Box);
    return passes;
}

void PassLists::Clear() {
    Main.Clear();
    for (DrawList& pass : Shadows) pass.Clear();
}

void PassLists::MakeRoom(std::size_t parts, int cascades) {
    if (parts <= _reservedParts && cascades <= _reservedCascades) return;
    // With room for 100, a call for 120 makes room for 180, and later calls up to that return at
    // once unless they bring more cascades.
    if (parts > _reservedParts) _reservedParts = parts + parts / 2;
    _reservedCascades = Max(_reservedCascades, cascades);
    Main.Reserve(_reservedParts);
    for (int cascade = 0; cascade < _reservedCascades; ++cascade) Shadows[cascade].Reserve(_reservedParts);
}

bool PassLists::AddPart(DrawItem item, const Material* material, int subMesh, Passes passes, int subMeshes) {
    // Read before any check, so the item must come with its mesh set.
    const Mesh& mesh = *item.State.Geometry;
    if (!material || !material->GetShader()) return false;
    if (subMesh < 0 || subMesh + subMeshes > mesh.SubMeshCount()) return false;
    int indices = 0;
    int triangles = 0;
    for (int part = subMesh; part < subMesh + subMeshes; ++part) {
        const int count = mesh.IndexCount(part);
        indices += count;
        if (mesh.Topology(part) == MeshTopology::Triangles) triangles += count / 3;
    }
    if (indices == 0) return false;

    item.State.Surface = material;
    item.State.SubMesh = subMesh;
    item.State.SubMeshes = subMeshes;
    item.State.Triangles = triangles;
    if (passes.Main) Main.Add(item, passes.DistanceSq);
    if (passes.Cascades == 0 || !material->CastsShadows()) return false;
    // Cleared only after the main list has been given the draw, so that fading applies there and
    // not in the shadow passes.
    item.State.Fading = false;
    for (std::size_t cascade = 0; cascade < Shadows.size(); ++cascade) {
        if (passes.Cascades >> cascade & 1) Shadows[cascade].Add(item, 0.0f);
    }
    return true;
}

PassMarks PassLists::Marks() const {
    PassMarks marks{.Main = Main.Size()};
    for (std::size_t cascade = 0; cascade < Shadows.size(); ++cascade) marks.Shadows[cascade] = Shadows[cascade].Size();
    return marks;
}

// Marks of 4 and 7 in a list take over its draws 4, 5 and 6. Both marks must come from `part`, not
// from the lists being added to.
void PassLists::Join(const PassLists& part, const PassMarks& from, const PassMarks& to) {
    Main.Join(part.Main, from.Main, to.Main);
    for (std::size_t cascade = 0; cascade < Shadows.size(); ++cascade) {
        Shadows[cascade].Join(part.Shadows[cascade], from.Shadows[cascade], to.Shadows[cascade]);
    }
}

void PassLists::Build(ObjectRows& rows) {
    Main.Build(rows);
    for (DrawList& pass : Shadows) pass.Build(rows);
}

}  // namespace OstrelKethra::Platform
