// The contents of the anchor tables, and the few helpers they are written with.
//
// A gun's points are those of its code-built model unless its resource model is known to differ. Whoever supplies a
// resource model measures its points on it and enters its credit.
#pragma once

#include <vector>

#include "shared/combat/WeaponAnchors.h"

namespace OstrelKethra::Shared::WeaponAnchors {

std::vector<Set> DiySets();
std::vector<Set> RealSets();
Set QuiverSet();

inline constexpr Point Across{1.0f, 0.0f, 0.0f};
inline constexpr Point Upwards{0.0f, 1.0f, 0.0f};
inline constexpr Point Downwards{0.0f, -1.0f, 0.0f};
inline constexpr Point Forwards{0.0f, 0.0f, 1.0f};

Point Unit(float x, float y, float z);

// The points of a code-built gun, without a name, sights or parts. Guns that borrow another's model get that one's.
Set GunPoints(ItemId gun);
// The points of a tool or blade that lies along +Z, with the support hand's place if it takes two.
Set ToolPoints(Point strike, Point support = {});

// Names a set after its item, takes its sights from `GunSights` and gives it its body part, followed by `parts`.
Set Model(std::string_view folder, ItemId item, int tris, int trisLod1, Set points,
          const std::vector<Part>& parts = {});

Part PartOf(std::string_view name, std::string_view role, Point pivot);
// The trigger of a gun, which pivots just behind and above the finger's place.
Part TriggerOf(const Set& gun);
// The magazine of a gun, which pivots at the mouth of its well.
Part MagazineOf(ItemId gun);
// The bolt of a gun, at its ejection port.
Part BoltOf(const Set& gun);

}  // namespace OstrelKethra::Shared::WeaponAnchors
