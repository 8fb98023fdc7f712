/*
 * Sorts held items into fidget classes and hands out the fidgets that suit each one. ClassOf
 * reduces an item to a class, For looks that class up in the shared table, and Find searches the
 * resulting list by name. The table is a function-local static, built by the first call that needs
 * it, so the lists are handed out by reference and stay valid afterwards.
 */
#include "firstperson/fidget/IdleFidgets.h"

#include "firstperson/arms/ViewPoses.h"
#include "firstperson/fidget/IdleFidgetTable.h"
#include "shared/combat/Weapons.h"
#include "weapons/WeaponModels.h"

namespace OstrelKethra::Client {
namespace {

constexpr float HandgunGripSpan = 0.06f;  // Metres between the hands of a handgun, at most.

}  // namespace

const IdleFidgets::Table& IdleFidgets::Get() {
    static const Table table;
    return table;
}

const IdleFidgets::List& IdleFidgets::All() {
    return Get().All;
}

const IdleFidgets::List& IdleFidgets::For(FidgetClass fidgetClass) {
    const Table& table = Get();
    const auto found = table.ByClass.find(fidgetClass);
    // A class without an entry gets the table's empty-handed list, so callers can loop over the
    // result without a check.
    return found != table.ByClass.end() ? found->second : table.None;
}

const IdleFidgets::Fidget* IdleFidgets::Find(std::string_view name, ItemId item) {
    for (const Fidget* fidget : For(ClassOf(item)))
        if (fidget->Name == name) return fidget;
    return nullptr;
}

IdleFidgets::FidgetClass IdleFidgets::ClassOf(ItemId item) {
    if (item == ItemId::None || item == ItemId::Count) return FidgetClass::Unarmed;
    if (Shared::Weapons::IsFirearm(item)) {
        // A firearm without a model has no rig to read, so this test must come before Get.
        if (!WeaponModels::Has(item)) return FidgetClass::None;
        const WeaponRig& rig = WeaponModels::Get(item).Rig;
        switch (rig.Style) {
            // The reload style alone does not settle the class: a break-open gun held with both
            // hands together counts as a pistol.
            case ReloadStyle::Breech: return IsHandgun(&rig) ? FidgetClass::Pistol : FidgetClass::Shotgun;
            case ReloadStyle::Rocket: return FidgetClass::Launcher;
            case ReloadStyle::Crossbow: return FidgetClass::Crossbow;
            default: return IsHandgun(&rig) ? FidgetClass::Pistol : FidgetClass::Rifle;
        }
    }
    if (item == ItemId::Rock) return FidgetClass::Rock;
    if (item == ItemId::Bow) return FidgetClass::Bow;

    const ViewPoses::HoldPose& pose = ViewPoses::For(item);
    if (pose.NoHands) return FidgetClass::None;
    switch (pose.Act) {
        case ViewPoses::Act::Chop:
        case ViewPoses::Act::Tap:
        case ViewPoses::Act::Stab:
        case ViewPoses::Act::Slash: return FidgetClass::Melee;
        case ViewPoses::Act::Shoot: return FidgetClass::None;
        default: return FidgetClass::Held;
    }
}

bool IdleFidgets::IsHandgun(const WeaponRig* rig) {
    // Squared lengths spare a square root: hands 0.05 apart give 0.0025, below 0.0036, so the gun
    // is a handgun. A null rig is not.
    return rig && (rig->Support - rig->Grip).LengthSq() < HandgunGripSpan * HandgunGripSpan;
}

bool IdleFidgets::HasEdge(ItemId id) {
    using enum ItemId;
    switch (id) {
        case Hatchet:
        case MetalHatchet:
        case Machete:
        case BoneKnife:
        case Katana:
        case Sword:
        case StoneHatchet:
        case HeavyAxe: return true;
        default: return false;
    }
}

std::string_view IdleFidgets::NameOf(FidgetClass fidgetClass) {
    static constexpr std::string_view names[] = {"None",     "Rifle", "Pistol",  "Shotgun", "Bow", "Crossbow",
                                                 "Launcher", "Melee", "Unarmed", "Rock",    "Held"};
    // The enum value is the index, so the names must keep the enum's order: Bow is 4.
    return names[static_cast<int>(fidgetClass)];
}

std::string_view IdleFidgets::NameOf(FidgetKind kind) {
    static constexpr std::string_view names[] = {"Turn", "MagCheck", "Chamber", "Breech", "Touch",
                                                 "Flip", "Thumb",    "Toss",    "Hands",  "Pluck"};
    return names[static_cast<int>(kind)];
}

}  // namespace OstrelKethra::Client
