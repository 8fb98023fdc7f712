/*
 * Sends each monument feature to the builder of its kind, and supplies the repeatable variation
 * with which builders make copies look less alike. The builders add their shapes to the kit they
 * are given, and nothing is kept here between calls. Variation depends on its two arguments alone,
 * so the order in which features are built does not change how they look.
 */
#include "worldview/monuments/features/Features.h"

#include "shared/world/terrain/GroundCover.h"

namespace OstrelKethra::Client::MonumentFeatures {

// Only the roof needs the layout, for the place of the hall's walls. There is no default case, so
// that compilers which check switches over enums can point out a kind that has no entry.
void Feature(MonumentKit& kit, const MonumentLayout& layout, const MonFeature& feature) {
    using Kind = MonFeatureKind;
    switch (feature.Kind) {
        case Kind::Stairs: return Stairs(kit, feature);
        case Kind::Rack: return Rack(kit, feature);
        case Kind::Container: return Container(kit, feature);
        case Kind::Railing: return Railing(kit, feature);
        case Kind::Fence: return Fence(kit, feature);
        case Kind::Lamp: return Lamp(kit, feature);
        case Kind::Forklift: return Forklift(kit, feature);
        case Kind::PalletStack: return PalletStack(kit, feature);
        case Kind::Barrels: return Barrels(kit, feature);
        case Kind::Spool: return Spool(kit, feature);
        case Kind::Barrier: return Barrier(kit, feature);
        case Kind::Trailer: return Trailer(kit, feature);
        case Kind::Desk: return Desk(kit, feature);
        case Kind::Locker: return Locker(kit, feature);
        case Kind::Roof: return Roof(kit, layout.Place, feature);
        case Kind::RollerDoor: return RollerDoor(kit, feature);
        case Kind::Tower: return Tower(kit, feature);
        case Kind::Window: return Window(kit, feature);
        case Kind::HangLamp: return HangLamp(kit, feature);
        case Kind::Tires: return Tires(kit, feature);
        case Kind::Bumper: return kit.Box(kit.Rubber, feature);
        case Kind::Gate: return Gate(kit, feature);
        case Kind::Debris: return Debris(kit, feature);
        case Kind::BoxPile: return BoxPile(kit, feature);
        case Kind::WallLamp: return WallLamp(kit, feature);
        // Sandbags are drawn from the layout's hidden boxes, and vehicles only on the map.
        case Kind::Sandbags:
        case Kind::Car:
        case Kind::Truck: return;
    }
}

float Variation(int seed, int salt) {
    // The wrapping arithmetic keeps large seeds from overflowing a signed integer, which would be
    // undefined. Seed 2 and salt 3 hash the pair 283 and 91.
    return GroundCover::Hash01(WrapAdd(WrapMul(seed, 131), WrapMul(salt, 7)), WrapSub(WrapMul(salt, 31), seed));
}

}  // namespace OstrelKethra::Client::MonumentFeatures
