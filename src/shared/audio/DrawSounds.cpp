/*
 * Turns an item, or a change from one item to another, into a list of sound cues with volume,
 * delay and pitch. KindOf sorts the item into a kind, and Draw and Holster pick the cues by that
 * kind, with small adjustments for single items. Switch joins the two into one sequence. Nothing
 * is played here: the cues go into a list that the caller owns and can reuse.
 */
#include "shared/audio/DrawSounds.h"

#include <fmt/format.h>

#include "shared/combat/Weapons.h"
#include "shared/core/HeldItems.h"

namespace OstrelKethra::Shared {
namespace {

struct KindRow {
    DrawKind Kind;
    // An initializer_list does not own its elements. These last as long as the table because its
    // rows are built in place from braces.
    std::initializer_list<ItemId> Items;
};

// An item belongs in one row only, since the first match wins. Firearms need no row, and a
// holdable item without one is Light.
const std::array<KindRow, 5> KindRows = {{
    {DrawKind::Heavy,
     {ItemId::Hatchet, ItemId::Pickaxe, ItemId::MetalHatchet, ItemId::MetalPickaxe, ItemId::StoneHatchet,
      ItemId::HeavyAxe, ItemId::StoneCrusher}},
    {DrawKind::Wood, {ItemId::Spear, ItemId::Club, ItemId::Hammer, ItemId::BoneClub, ItemId::IronSpear}},
    {DrawKind::Blade, {ItemId::Machete, ItemId::BoneKnife, ItemId::Katana, ItemId::Sword}},
    {DrawKind::Bow, {ItemId::Bow}},
    {DrawKind::Saw, {ItemId::Chainsaw}},
}};

ItemId HoldableOrNone(ItemId id) {
    return HeldItems::Holdable(id) ? id : ItemId::None;
}

float BladeVolume(ItemId id) {
    return id == ItemId::BoneKnife ? 0.45f : 0.6f;
}

// The bone knife sounds higher and the machete lower, while the other blades keep the recorded
// pitch.
float BladePitch(ItemId id) {
    if (id == ItemId::BoneKnife) return 1.15f;
    return id == ItemId::Machete ? 0.95f : 1.0f;
}

}  // namespace

std::string DrawCue::ToString() const {
    return fmt::format("{}@{:.2f}s", Group, Delay);
}

namespace DrawSounds {

// The order matters: an item that cannot be held is None even if a row lists it, and a firearm is
// Gun before the rows are searched.
DrawKind KindOf(ItemId id) {
    if (!HeldItems::Holdable(id)) return DrawKind::None;
    if (Weapons::IsFirearm(id)) return DrawKind::Gun;
    for (const KindRow& row : KindRows) {
        for (const ItemId item : row.Items) {
            if (item == id) return row.Kind;
        }
    }
    return DrawKind::Light;
}

bool IsHandgun(ItemId id) {
    return id == ItemId::Pistol || id == ItemId::HeavyPistol || id == ItemId::PipeShotgun || id == ItemId::FlareGun;
}

void Draw(ItemId id, std::vector<DrawCue>& into) {
    into.clear();
    const auto add = [&into](std::string_view group, float volume, float delay, float pitch) {
        into.push_back({std::string(group), volume, delay, pitch});
    };
    switch (KindOf(id)) {
        case DrawKind::Gun:
            add(Cloth, 0.5f, 0.0f, 1.0f);
            // The gun follows its cloth by 0.07 s. A handgun is quieter and higher than a long
            // gun.
            add(Gun, IsHandgun(id) ? 0.5f : 0.6f, 0.07f, IsHandgun(id) ? 1.08f : 0.96f);
            break;
        case DrawKind::Blade: add(Blade, BladeVolume(id), 0.0f, BladePitch(id)); break;
        case DrawKind::Heavy:
            add(Heavy, 0.65f, 0.0f, id == ItemId::Hatchet || id == ItemId::StoneHatchet ? 1.08f : 0.94f);
            break;
        case DrawKind::Wood: add(Wood, 0.6f, 0.0f, id == ItemId::Hammer ? 1.1f : 1.0f); break;
        case DrawKind::Bow: add(Bow, 0.55f, 0.0f, 1.0f); break;
        case DrawKind::Saw:
            add(Cloth, 0.35f, 0.0f, 1.0f);
            add(Saw, 0.6f, 0.08f, 1.0f);
            break;
        case DrawKind::Light: add(Light, 0.45f, 0.0f, 1.0f); break;
        // The list was cleared above, so empty hands leave it empty.
        case DrawKind::None: break;
    }
}

void Holster(ItemId id, std::vector<DrawCue>& into) {
    into.clear();
    const auto add = [&into](std::string_view group, float volume, float delay, float pitch) {
        into.push_back({std::string(group), volume, delay, pitch});
    };
    switch (KindOf(id)) {
        case DrawKind::None: break;
        case DrawKind::Gun:
            add(HolsterGun, 0.5f, 0.0f, 1.0f);
            add(HolsterCloth, 0.45f, 0.08f, 1.0f);
            break;
        case DrawKind::Blade: add(HolsterBlade, 0.5f, 0.0f, id == ItemId::BoneKnife ? 1.15f : 1.0f); break;
        case DrawKind::Heavy:
        // Both bulky kinds share a cloth sound that is louder and lower than the one for the
        // lighter kinds below.
        case DrawKind::Saw: add(HolsterCloth, 0.5f, 0.0f, 0.9f); break;
        case DrawKind::Wood:
        case DrawKind::Bow:
        case DrawKind::Light: add(HolsterCloth, 0.4f, 0.0f, 1.05f); break;
    }
}

void Switch(ItemId from, ItemId to, float holsterSeconds, std::vector<DrawCue>& into) {
    into.clear();
    const ItemId put = HoldableOrNone(from);
    const ItemId take = HoldableOrNone(to);
    // Compared after the mapping, so going between two items that cannot be held is no change and
    // leaves the list empty.
    if (put == take) return;
    // Holster and Draw clear the list they are given, so they work on a separate one; drawing
    // straight into the result would wipe the holster cues.
    std::vector<DrawCue> step;
    step.reserve(3);
    Holster(put, step);
    into.insert(into.end(), step.begin(), step.end());
    Draw(take, step);
    const float wait = put != ItemId::None ? holsterSeconds : 0.0f;
    for (DrawCue& cue : step) {
        // The wait is added to each cue's own delay. When a bow gives way to a gun with 0.3 s of
        // holstering, the cues start at 0, 0.3 and 0.37 s.
        cue.Delay += wait;
        into.push_back(std::move(cue));
    }
}

bool Heard(float distance) {
    // The limit itself still counts: a draw exactly 12 metres away is heard.
    return distance <= HearRange;
}

}  // namespace DrawSounds
}  // namespace OstrelKethra::Shared
