/*
 * Holds the table behind the build picker and answers lookups in it. All flattens the categories
 * once, on first use, and Step walks that flat list, so the order of the table is also the
 * stepping order. The returned spans refer to static storage.
 */
#include "shared/world/building/BuildMenu.h"

#include <algorithm>

namespace OstrelKethra::Shared::BuildMenu {
namespace {

std::vector<StructureKind> Flatten() {
    std::vector<StructureKind> kinds;
    for (const Category& category : Categories())
        kinds.insert(kinds.end(), category.Kinds.begin(), category.Kinds.end());
    return kinds;
}

}  // namespace

std::span<const Category> Categories() {
    using enum StructureKind;
    // Each kind should appear once: Step finds the first occurrence, so a second copy would send
    // it back to the earlier place.
    static const Category categories[] = {
        {"Фундаменты", "Фунд.", {Foundation, TriFoundation}},
        {"Стены", "Стены", {Wall, Doorway, WindowWall, LowWall, DoubleDoorway, GarageFrame, GableWall}},
        {"Полы и крыши", "Полы", {Floor, TriFloor, Roof, TriRoof, RoofPitch, RoofHip}},
        {"Лестницы", "Лестн.", {Stairs}},
        {"Двери", "Двери", {Door, MetalDoor, ArmoredDoor, DoubleDoor, DoubleMetalDoor, GarageDoor}},
        {"Окна", "Окна", {WindowBars, Embrasure, Shutters}},
        {"Прочее", "Прочее", {Box, LargeBox, Bag, Cupboard, Furnace, Workbench1, Turret}},
    };
    return categories;
}

std::span<const StructureKind> All() {
    static const std::vector<StructureKind> kinds = Flatten();
    return kinds;
}

int CategoryOf(StructureKind kind) {
    int index = 0;
    for (const Category& category : Categories()) {
        if (std::ranges::find(category.Kinds, kind) != category.Kinds.end()) return index;
        ++index;
    }
    return -1;
}

StructureKind Step(StructureKind kind, int step) {
    const std::span<const StructureKind> kinds = All();
    const auto found = std::ranges::find(kinds, kind);
    if (found == kinds.end()) return kinds.front();
    const std::ptrdiff_t count = std::ssize(kinds);
    // The second remainder handles steps backwards: with 32 kinds, -1 from the first entry gives
    // -1, then 31, the last entry.
    return kinds.begin()[((found - kinds.begin() + step) % count + count) % count];
}

}  // namespace OstrelKethra::Shared::BuildMenu
