/*
 * Assembles anchor sets from bare points. `Model` completes a set with its name, sights and parts,
 * while the part helpers derive pivots from a gun's points or its magazine well. Those that take a
 * `Set` read it at the time of the call, so a gun's points have to be final before its parts are
 * made.
 */
#include "shared/combat/anchors/AnchorSets.h"

#include "shared/combat/GunSights.h"

namespace OstrelKethra::Shared::WeaponAnchors {
namespace {

constexpr Vec3 FingerToTriggerPivot{0.0f, 0.0105f, -0.013f};

Point ToPoint(Vec3 vector) {
    return {vector.X, vector.Y, vector.Z};
}

// A gun without a case gets an empty point, so a new one needs its well here before `MagazineOf`
// is used for it.
Point MagazineWell(ItemId gun) {
    switch (gun) {
        case ItemId::Pistol: return {0.0f, -0.02754f, -0.03009f};
        case ItemId::Smg:
        case ItemId::DrumSmg: return {0.0f, -0.01f, 0.072f};
        case ItemId::AssaultRifle: return {0.0f, -0.035f, 0.062f};
        case ItemId::MachineGun: return {-0.008f, -0.05f, 0.232f};
        default: return {};
    }
}

}  // namespace

Point Unit(float x, float y, float z) {
    return ToPoint(Vec3(x, y, z).Normalized());
}

// A support at the origin counts as no second hand, and its axis then stays empty too.
Set ToolPoints(Point strike, Point support) {
    return {.GripAxis = Forwards,
            .Support = support,
            .SupportAxis = support.IsZero() ? Point{} : Forwards,
            .Strike = strike};
}

Set Model(std::string_view folder, ItemId item, int tris, int trisLod1, Set points, const std::vector<Part>& parts) {
    Set set = std::move(points);
    set.Item = item;
    set.Folder = folder;
    set.Model = (set.IsReal() ? "real_" : "diy_") + std::string(NameOf(item));
    set.Tris = tris;
    set.TrisLod1 = trisLod1;
    // The same test picks the name's prefix and the sight table, so the two agree. Sights already
    // in `points` are overwritten.
    const SightLine sights = set.IsReal() ? GunSights::GetReal(item) : GunSights::GetDiy(item);
    set.SightRear = {sights.X, sights.RearY, sights.RearZ};
    set.SightFront = {sights.X, sights.FrontY, sights.FrontZ};
    // Starts the list afresh, so parts that came with `points` are dropped and the body is first.
    set.Parts = {PartOf(Body, BodyRole, {})};
    set.Parts.insert(set.Parts.end(), parts.begin(), parts.end());
    return set;
}

Part PartOf(std::string_view name, std::string_view role, Point pivot) {
    return {std::string(name), role, pivot};
}

// The pipe gun's finger place {0, -0.0437, 0.0279} gives a pivot at {0, -0.0332, 0.0149}.
Part TriggerOf(const Set& gun) {
    return PartOf(Trigger, BodyRole, ToPoint(Vec3(gun.Trigger) + FingerToTriggerPivot));
}

Part MagazineOf(ItemId gun) {
    return PartOf(Mag, MagRole, MagazineWell(gun));
}

// Leaves out the port's sideways offset, which keeps the bolt on the gun's centre line.
Part BoltOf(const Set& gun) {
    return PartOf(Bolt, SlideRole, {0.0f, gun.Eject.Y, gun.Eject.Z});
}

}  // namespace OstrelKethra::Shared::WeaponAnchors
