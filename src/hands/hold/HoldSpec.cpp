/*
 * Works out where each hand takes an item, along which axis and with the knuckles which way. The
 * choice goes from guns that have a model, through the tools and weapons named one by one, to a
 * fallback on the item's use. The hold for a body starts from that shared result and lays the
 * body's own shifts and turns over it, so a change to a shared hold moves both.
 */
#include "hands/hold/HoldSpec.h"

#include "hands/hold/GripDefs.h"
#include "hands/hold/GripFit.h"
#include "platform/math/Quaternion.h"
#include "platform/render/Mesh.h"
#include "settings/Convert.h"
#include "shared/combat/WeaponAnchors.h"
#include "shared/combat/Weapons.h"
#include "shared/core/Items.h"
#include "weapons/WeaponModels.h"

namespace OstrelKethra::Client {
namespace {

constexpr float Lengthwise = 0.7f;  // A handle whose axis has more z than this runs along the item.
constexpr float ShortestAxisSq = 1e-6f;

constexpr float LongestStock = 0.27f;  // Behind the grip.
constexpr float ShortestStock = 0.06f;
constexpr float ButtBelowBore = 0.035f;
constexpr Vector3 LauncherShoulderRest{0.0f, 0.14f, -0.12f};
constexpr Vector3 HandgunMag{0.0f, -0.06f, 0.0f};
constexpr float HandBeforeMag = 0.09f;

// Measured from the rig's grip. The launcher's fixed rest wins, then a butt given by the anchors,
// and only then an estimate from the mesh.
Vector3 ButtOf(ItemId item, const WeaponModel& model) {
    if (item == ItemId::RocketLauncher) return LauncherShoulderRest;
    const Vector3 grip = model.Rig.Grip;
    const WeaponAnchors::Set* anchors = WeaponAnchors::Get(item);
    if (anchors && !anchors->StockButt.IsZero()) return ToVector3(anchors->StockButt) - grip;

    const float rearmost = model.Body ? model.Body.Mesh->LocalBounds().Min().Z : grip.Z - 0.05f;
    // The estimate lies 1.5 cm inside the rear end, but at least 6 cm behind the grip and, by the
    // cap below, at most 27 cm. With the grip at z 0, a mesh ending at -0.40 gives -0.385 and is
    // capped to -0.27; one ending at -0.05 gives -0.06.
    const Vector3 butt =
        Vector3(0.0f, model.Rig.Muzzle.Y - ButtBelowBore, Min(rearmost + 0.015f, grip.Z - ShortestStock)) - grip;
    return butt.WithZ(Max(butt.Z, -LongestStock));
}

// Reads the item and the main axis from the spec, so both must be filled in before the call.
void CupTheGrip(HoldSpec& spec) {
    spec.Class = HoldClass::Handgun;
    spec.SupportPoint = GripDefs::PistolSupportOf(spec.Item);
    // The cant is a weight on forward, not an angle: with an upright main axis, 6 tips the result
    // about 80 degrees towards the barrel.
    spec.SupportAxis = (spec.Axis + Vector3::Forward * GripDefs::PistolSupportCant).Normalized();
    spec.SupportKnuckle = GripDefs::PistolSupportKnuckle;
    spec.Mag = HandgunMag;
}

void HoldTheForeEnd(HoldSpec& spec, const WeaponRig& rig) {
    spec.Class = HoldClass::LongGun;
    spec.SupportPoint = rig.Support - rig.Grip;
    // A rig with no support axis is taken to have a fore-end along the barrel.
    spec.SupportAxis = rig.SupportAxis.LengthSq() > ShortestAxisSq ? rig.SupportAxis.Normalized() : Vector3::Forward;
    const bool foreEnd = std::abs(spec.SupportAxis.Z) > Lengthwise;
    spec.SupportKnuckle = foreEnd ? GripDefs::ForeEndKnuckle : Vector3::Forward;
    // A hand may slide back along a fore-end, but off a handle across or upright it would hold nothing.
    spec.SupportSlideMax = foreEnd ? GripDefs::SupportSlide(spec.Item) : 0.0f;
    // Cancels the grip's own sideways offset, so that the point falls on the gun's x = 0 plane.
    spec.Mag = {-rig.Grip.X, 0.02f, 0.1f};

    const WeaponAnchors::Set* anchors = WeaponAnchors::Get(spec.Item);
    const WeaponAnchors::Part* magazine = anchors ? anchors->Find(WeaponAnchors::Mag) : nullptr;
    // Slides the hand back until it is 9 cm ahead of the magazine's pivot. A support at z 0.30 and
    // a pivot at 0.15 give 0.06; a support already nearer than 9 cm gives zero rather than a slide
    // forward.
    if (magazine && spec.Item != ItemId::MachineGun)
        spec.SupportSlide = Max(0.0f, rig.Support.Z - (magazine->Pivot.Z + HandBeforeMag));
}

HoldSpec GunHold(ItemId item) {
    const WeaponModel& model = WeaponModels::Get(item);
    HoldSpec spec{.Item = item,
                  .Grip = GripDefs::MainShift(item),
                  .Axis = GripDefs::MainAxis(item, model.Rig.GripAxis.Normalized()),
                  .Knuckle = Vector3::Forward,
                  .Support = true,
                  .Strike = Vector3::Forward,
                  .Butt = ButtOf(item, model)};
    GripFit::IsHandgun(model.Rig) ? CupTheGrip(spec) : HoldTheForeEnd(spec, model.Rig);
    return spec;
}

// The support point is filled in even for a one-handed tool; the flag alone tells whether the
// second hand is used. Without a support anchor, that point stays 9.2 cm behind the main hand.
HoldSpec ToolHold(ItemId item, bool bothHands) {
    HoldSpec spec{.Item = item,
                  .Class = HoldClass::TwoHandTool,
                  .Support = bothHands,
                  .SupportPoint{0.0f, 0.0f, -0.092f},
                  .SupportAxis = Vector3::Forward,
                  .SupportKnuckle = Vector3::Up};
    const WeaponAnchors::Set* anchors = WeaponAnchors::Get(item);
    if (!anchors || anchors->Support.IsZero()) return spec;

    spec.SupportPoint = ToVector3(anchors->Support) - ToVector3(anchors->Grip);
    const Vector3 axis = ToVector3(anchors->SupportAxis);
    if (axis.LengthSq() > ShortestAxisSq) spec.SupportAxis = axis.Normalized();
    // On an upright handle the default knuckle direction, up, would run along the axis itself and
    // leave the hand's turn about it open.
    if (std::abs(spec.SupportAxis.Z) < Lengthwise) spec.SupportKnuckle = Vector3::Forward;
    return spec;
}

HoldSpec SpearHold(ItemId item) {
    return {.Item = item,
            .Class = HoldClass::Spear,
            .Support = true,
            .SupportPoint{0.0f, 0.0f, 0.3f},
            .SupportAxis = Vector3::Forward,
            .SupportKnuckle = Vector3::Right,
            .Strike = Vector3::Forward};
}

// The support point is where the other hand takes the string.
HoldSpec BowHold() {
    return {.Item = ItemId::Bow,
            .Class = HoldClass::Bow,
            .LeftMain = true,
            .Axis = Vector3::Up,
            .Knuckle = Vector3::Forward,
            .SupportPoint{0.0f, 0.0f, -0.21f},
            .SupportAxis = Vector3::Up,
            .SupportKnuckle = Vector3::Forward,
            .Strike = Vector3::Forward};
}

// The edge gives both the knuckles' direction and the strike's, so the two stay together: up for
// clubs, down for the blades named below.
HoldSpec OneHandHold(ItemId item, Vector3 edge) {
    return {.Item = item,
            .Class = HoldClass::OneHand,
            .Grip = GripDefs::OneHandGrip(item),
            .Knuckle = edge,
            .Strike = edge};
}

HoldSpec HoldByUse(ItemId item) {
    const ItemUse use = Items::Get(item).Use;
    if (use == ItemUse::Melee) return OneHandHold(item, Vector3::Up);
    return {.Item = item,
            .Class = use == ItemUse::Explosive ? HoldClass::Throwable : HoldClass::Item,
            .Grip = GripDefs::OneHandGrip(item),
            .Strike = Vector3::Forward};
}

}  // namespace

HoldSpec HoldSpec::For(ItemId item) {
    if (item == ItemId::None || item >= ItemId::Count) return {.Item = item};
    // Building a gun's hold reads its model, so a gun without one goes on to the choices below.
    if ((item == ItemId::Crossbow || Weapons::IsFirearm(item)) && WeaponModels::Has(item)) return GunHold(item);

    switch (item) {
        case ItemId::Hatchet:
        case ItemId::MetalHatchet:
        case ItemId::StoneHatchet: return ToolHold(item, false);
        case ItemId::Pickaxe:
        case ItemId::MetalPickaxe:
        case ItemId::Hammer:
        case ItemId::HeavyAxe:
        case ItemId::StoneCrusher:
        case ItemId::Chainsaw: return ToolHold(item, true);
        case ItemId::Spear:
        case ItemId::IronSpear: return SpearHold(item);
        case ItemId::Bow: return BowHold();
        case ItemId::Club:
        case ItemId::BoneClub: return OneHandHold(item, Vector3::Up);
        case ItemId::Machete:
        case ItemId::BoneKnife:
        case ItemId::Katana:
        case ItemId::Sword: return OneHandHold(item, Vector3::Down);
        default: return HoldByUse(item);
    }
}

HoldSpec HoldSpec::ForBody(ItemId item) {
    HoldSpec spec = For(item);
    const GripDefs::BodyHand main = GripDefs::BodyMain(item);
    const Quaternion mainTurn = Quaternion::Euler(main.Turn);
    spec.Grip += main.Shift;
    // The axis and the knuckles take the same turn, which keeps the angle between them. The shift
    // above is not turned with them: it stays in the item's axes.
    spec.Axis = mainTurn * spec.Axis;
    spec.Knuckle = mainTurn * spec.Knuckle;
    // The support hand of a tool, spear or bow keeps the shared hold; only its main hand is
    // corrected.
    if (!IsGun(spec.Class)) return spec;
    if (spec.Class == HoldClass::LongGun) {
        spec.SupportPoint += GripDefs::BodyForeEnd(item);
        return spec;
    }
    // The second hand cups the first: it rises up the grip and turns about it by the cup's measures, as the view's
    // arms do, so that its lower fingers close on the first hand rather than below the grip's end, and then by the
    // body's own.
    const GripDefs::Cup cup = GripDefs::PistolCup(item);
    const GripDefs::BodyHand own = GripDefs::BodyCup(item);
    // The cup's yaw is applied first and the body's own turn after it; swapping the factors would
    // change the result. The support axis was derived before the main hand's turn, so it does not
    // carry that turn.
    const Quaternion cupTurn = Quaternion::Euler(own.Turn) * Quaternion::AngleAxis(-cup.Yaw, Vector3::Up);
    // A negative drop raises the hand: the shared -0.03 moves it 3 cm up.
    spec.SupportPoint += Vector3::Down * cup.Drop + own.Shift;
    spec.SupportAxis = cupTurn * spec.SupportAxis;
    spec.SupportKnuckle = cupTurn * spec.SupportKnuckle;
    return spec;
}

}  // namespace OstrelKethra::Client
