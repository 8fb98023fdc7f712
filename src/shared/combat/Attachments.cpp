/*
 * Decides which sights fit which guns, where they sit and how they change the view, all from one
 * table of rails. `Fits` is the gate: `Line` and `AdsFov` fall back to the iron sights when it
 * says no, and `Attach` refuses. `Attach` also moves the sights between the gun and the bag, as
 * one step that either completes or leaves the inventory as it was.
 */
#include "shared/combat/Attachments.h"

#include <array>

#include "base/Utf8.h"
#include "shared/combat/ItemTable.h"
#include "shared/combat/WeaponAnchors.h"
#include "shared/core/Inventory.h"
#include "shared/core/Items.h"

namespace OstrelKethra::Shared::Attachments {
namespace {

constexpr float HoloFovGain = 3.0f;

// `Diy` and `Real` are the rail's position on two different models of the same gun; `MountOf`
// takes `Real` when the gun's model is imported. Every rail takes the holo sight, but only some
// the scope.
struct Rail {
    ItemId Item;
    Vec3 Diy;
    Vec3 Real;
    bool TakesScope;
};

// clang-format off
constexpr std::array<Rail, 6> RailRows{{
    {ItemId::Crossbow,     {0, 0.046f, 0.05f}, {0, 0.043f, -0.05f}, true},
    {ItemId::Rifle,        {0, 0.027f, 0.07f}, {0, 0.027f, 0.07f},  true},
    {ItemId::Smg,          {0, 0.042f, 0.02f}, {0, 0.042f, 0.02f},  false},
    {ItemId::AssaultRifle, {0, 0.05f,  0.04f}, {0, 0.05f,  0.04f},  true},
    {ItemId::MachineGun,   {0, 0.068f, 0.06f}, {0, 0.046f, -0.06f}, false},
    {ItemId::DrumSmg,      {0, 0.042f, 0.02f}, {0, 0.042f, 0.02f},  false},
}};
// clang-format on

constexpr ItemTable<Rail> Rails{RailRows};

// Puts the fitted sight, if there is one, back into the inventory.
bool Stow(Inventory& inventory, ItemId sight) {
    return sight == ItemId::None || inventory.Add(sight, 1) == 0;
}

}  // namespace

bool IsAttachment(ItemId item) {
    return item == ItemId::HoloSight || item == ItemId::Scope;
}

Mount MountOf(ItemId gun) {
    const Rail* rail = Rails.Get(gun);
    if (!rail) return {};
    const Vec3 at = WeaponAnchors::IsImported(gun) ? rail->Real : rail->Diy;
    return {at.X, at.Y, at.Z, true};
}

bool Accepts(ItemId gun) {
    return Rails.Get(gun) != nullptr;
}

bool Fits(ItemId gun, ItemId mod) {
    const Rail* rail = Rails.Get(gun);
    // `None` never fits, so `Line` and `AdsFov` treat a bare gun like one with an unsuitable
    // sight.
    return rail && (mod == ItemId::HoloSight || (mod == ItemId::Scope && rail->TakesScope));
}

SightLine Line(ItemId gun, ItemId mod) {
    if (!Fits(gun, mod)) return GunSights::Get(gun);
    const bool scope = mod == ItemId::Scope;
    const Mount mount = MountOf(gun);
    const float height = mount.Y + (scope ? ScopeHeight : HoloHeight);
    const float halfLength = (scope ? ScopeLength : HoloLength) / 2.0f;
    // Both ends share one height, so the line runs parallel to the model's Z axis. A scope on the
    // rifle gives height 0.027 + 0.038 = 0.065 and Z from -0.03 to 0.17.
    return {mount.X, height, mount.Z - halfLength, height, mount.Z + halfLength, scope ? ScopeEye : HoloEye};
}

float AdsFov(ItemId gun, ItemId mod, float ironFov) {
    if (!Fits(gun, mod)) return ironFov;
    // The scope replaces the gun's own angle, whereas the holo sight narrows it by 3: 55 becomes
    // 52.
    return mod == ItemId::Scope ? ScopeFov : ironFov - HoloFovGain;
}

Result Attach(Inventory& inventory, int slot, ItemId mod) {
    if (!inventory.HasSlot(slot)) return Result::NotAGun;
    // A reference into the inventory that is written at the end, so nothing in between may move
    // the slots.
    ItemStack& gun = inventory.Slots[slot];
    if (gun.IsEmpty() || !Accepts(gun.Item)) return Result::NotAGun;

    const bool fitting = mod != ItemId::None;
    if (fitting && !Fits(gun.Item, mod)) return Result::DoesNotFit;
    // Comes before the bag is checked, so choosing the sight already fitted succeeds without a
    // spare and uses none up.
    if (mod == gun.Mod) return Result::Ok;
    if (fitting && inventory.CountOf(mod) < 1) return Result::NoneInBag;

    // The new sight leaves the bag first: its slot may be the room that the old one needs.
    const Inventory before = inventory;
    if (fitting) inventory.Remove(mod, 1);
    if (!Stow(inventory, gun.Mod)) {
        // Brings back the new sight taken out above, and undoes whatever the failed `Add` may have
        // put in.
        inventory = before;
        return Result::NoRoom;
    }
    gun.Mod = mod;
    return Result::Ok;
}

std::string_view ResultText(Result result) {
    switch (result) {
        case Result::NotAGun: return "На это нельзя поставить прицел";
        case Result::DoesNotFit: return "Этот прицел сюда не подходит";
        case Result::NoneInBag: return "Такого прицела нет в рюкзаке";
        case Result::NoRoom: return "Нет места в рюкзаке";
        default: return {};
    }
}

std::string FitsText(ItemId mod) {
    std::string names;
    for (int id = 1; id < static_cast<int>(ItemId::Count); ++id) {
        const auto gun = static_cast<ItemId>(id);
        if (!Fits(gun, mod)) continue;
        if (!names.empty()) names += ", ";
        names += Utf8::ToLower(Items::Get(gun).Name);
    }
    return names;
}

}  // namespace OstrelKethra::Shared::Attachments
