/*
 * Places one model for each scenery prop whose library entry is usable, then spreads the work of
 * switching them by distance over many frames. The constructor fills `_props` and files those that
 * are not solid by ground cell; Update walks `_props` as a ring from a saved cursor, and Clear
 * goes through the cells to find what to hide. The cells hold positions in `_props`, so its
 * entries must not be removed or reordered.
 */
#include "worldview/landscape/Decor.h"

#include "base/Log.h"
#include "meshes/art/ArtLibrary.h"
#include "meshes/art/ModelSpawn.h"
#include "platform/scene/Node.h"
#include "shared/world/scenery/SceneryProp.h"
#include "shared/world/terrain/GroundCover.h"
#include "worldview/landscape/GroundGrid.h"

namespace OstrelKethra::Client {
namespace {

// Bounds the cost of a frame: with 1000 props a full round takes four frames, so a prop may switch
// that much late.
constexpr size_t VisitsPerFrame = 250;
constexpr float LowTierSoftShare = 0.45f;

struct Look {
    const ModelEntry* Model;
    ModelSpawn::Lods Lods = ModelSpawn::PropLods;
    bool Shadows = true;
};

Look LookOf(const SceneryProp& prop, const ArtLibrary& art) {
    switch (prop.Kind) {
        case SceneryKind::Fern: return {Decor::Nth(art.Ferns, prop.Model), ModelSpawn::SmallLods, false};
        case SceneryKind::Sapling: return {Decor::Nth(art.Saplings, prop.Model)};
        case SceneryKind::Stump: return {&art.Stump};
        case SceneryKind::Boulder: return {Decor::Nth(art.Closed(art.Boulders), prop.Model), ModelSpawn::RockLods};
        case SceneryKind::DeadTrunk:
        case SceneryKind::ShoreTrunk: return {Decor::Nth(art.DeadTrunks, prop.Model)};
    }
    return {nullptr};
}

// Decided from the position alone, so the same props drop out each time. Solid props stay on the
// low tier too.
bool ThinnedOut(const SceneryProp& prop) {
    return !prop.Solid() && GroundCover::Hash01(ToInt(prop.X * 3), ToInt(prop.Z * 3) + 977) > LowTierSoftShare;
}

// The solids come from the shared tables, so other models would block players where nothing is seen.
void WarnOfMismatch(const ArtLibrary& art) {
    if (art.Closed(art.Boulders).size() != Scenery::Boulders.size() ||
        art.DeadTrunks.size() != Scenery::DeadTrunks.size())
        Log::Warning(
            "Decor: the art library's boulders/trunks differ from Shared/Scenery: re-export the visual bounds");
}

}  // namespace

Decor::Decor(Node* parent, const ArtLibrary* art, const HeightField& field, bool highQuality) {
    if (!art) return;
    Node* root = Node::Create("Decor", parent);
    WarnOfMismatch(*art);
    for (const SceneryProp& prop : field.Scenery())
        if (highQuality || !ThinnedOut(prop)) Place(prop, *art, root);
    Log::Info("Decor: {} props", _props.size());
}

const ModelEntry* Decor::Nth(const ModelList& list, int index) {
    // An index past the end takes the last entry: with three entries, 7 gives the third.
    return list.empty() ? nullptr : &list[Clamp(index, 0, static_cast<int>(list.size()) - 1)];
}

void Decor::Place(const SceneryProp& prop, const ArtLibrary& art, Node* root) {
    const Look look = LookOf(prop, art);
    if (!look.Model || !look.Model->Valid()) return;
    Node* model =
        ModelSpawn::Place(*look.Model, root, {prop.X, prop.Y, prop.Z}, Quaternion::Euler({0, prop.Yaw, prop.Roll}),
                          Vector3::Uniform(prop.Scale), look.Lods, look.Shadows);
    // Filed before the push, while the size is still the index the new prop will get. Solid props
    // are not filed, so Clear cannot reach them.
    if (!prop.Solid())
        _softByCell[GroundGrid::Key(GroundGrid::CellOf(prop.X), GroundGrid::CellOf(prop.Z))].push_back(_props.size());
    _props.push_back({model, {prop.X, prop.Z}});
}

void Decor::Update(Vector3 eye) {
    // Without props the loop takes no turn, so the remainder below never divides by zero.
    for (size_t visits = Min(VisitsPerFrame, _props.size()); visits > 0; --visits) {
        _cursor = (_cursor + 1) % _props.size();
        const Prop& prop = _props[_cursor];
        const bool shown = !prop.Cleared && Vector2::DistanceSq(prop.At, eye.XZ()) < Square(DrawDistance);
        if (prop.Model->ActiveSelf() != shown) prop.Model->SetActive(shown);
    }
}

void Decor::Clear(Vector3 at, float radius, bool hide) {
    if (!hide) return;
    GroundGrid::ForEachCell(at.X - radius, at.Z - radius, at.X + radius, at.Z + radius, [&](int x, int z) {
        const auto cell = _softByCell.find(GroundGrid::Key(x, z));
        if (cell == _softByCell.end()) return;
        for (const size_t index : cell->second) {
            Prop& prop = _props[index];
            if (Vector2::DistanceSq(prop.At, at.XZ()) >= Square(radius)) continue;
            // Without the flag, Update would switch the prop on again at its next visit within
            // range.
            prop.Cleared = true;
            prop.Model->SetActive(false);
        }
    });
}

}  // namespace OstrelKethra::Client
