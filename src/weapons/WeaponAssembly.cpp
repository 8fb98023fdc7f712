// From an item to its model: runs its builder, then lays its part model over the result.

#include <array>

#include <fmt/format.h>

#include "settings/Convert.h"
#include "shared/combat/Weapons.h"
#include "weapons/WeaponBuilders.h"
#include "weapons/parts/DiyWeapons.h"

namespace OstrelKethra::Client::WeaponBuilders {
namespace {

using WeaponAnchors::Point;

constexpr int LargestBodyVertices = 10000;
// Where the finger rests on a gun that has no trigger blade, from the grip.
constexpr float FingerAlongGrip = 0.045f;
constexpr Vector3 FingerReach{0, 0, 0.055f};

void Draw(ItemId item, WeaponDraft& draft) {
    switch (ModelAlias::Fallback(item)) {
        case ItemId::Pistol: return Pistol(draft);
        case ItemId::HeavyPistol: return HeavyPistol(draft);
        case ItemId::Smg: return Smg(draft);
        case ItemId::AssaultRifle: return AssaultRifle(draft);
        case ItemId::MachineGun: return MachineGun(draft);
        case ItemId::Rifle: return Carbine(draft);
        case ItemId::PipeGun: return PipeGun(draft);
        case ItemId::RocketLauncher: return Launcher(draft);
        case ItemId::FlareGun: return FlareGun(draft);
        case ItemId::Bow: return BowBody(draft);
        case ItemId::Crossbow: return Crossbow(draft);
        case ItemId::Machete: return Machete(draft.Body);
        case ItemId::Katana: return Katana(draft.Body);
        case ItemId::Sword: return Sword(draft.Body);
        case ItemId::Club: return Club(draft.Body);
        case ItemId::BoneClub: return BoneClub(draft.Body);
        case ItemId::BoneKnife: return BoneKnife(draft.Body);
        case ItemId::Hammer: return Mallet(draft.Body);
        case ItemId::StoneHatchet: return StoneHatchet(draft.Body);
        case ItemId::IronSpear: return IronSpear(draft.Body);
        case ItemId::Spear: return WoodSpear(draft.Body);
        default: return;
    }
}

// The two guns that start from another's rig.
void TuneVariant(WeaponRig& rig) {
    if (rig.Id == ItemId::DrumSmg) {
        rig.Kick *= 1.2f;
        rig.Rise *= 1.15f;
    } else if (rig.Id == ItemId::PipeShotgun) {
        rig.Style = ReloadStyle::Breech;
        rig.Kick = 0.08f;
        rig.Rise = 18;
        rig.Flash = 0.26f;
    }
}

bool HasTrigger(ItemId item) {
    return WeaponModels::Has(item) && !WeaponModels::IsMelee(item) && item != ItemId::Bow && item != ItemId::Hammer &&
           item != ItemId::StoneHatchet;
}

void CompleteRig(WeaponRig& rig) {
    // A zero point means that the builder set none. With the grip at (0, -0.05, 0) and an axis
    // straight up, the finger lands at (0, -0.005, 0.055).
    if (rig.TriggerPoint == Vector3::Zero && HasTrigger(rig.Id))
        rig.TriggerPoint = rig.Grip + rig.GripAxis.Normalized() * FingerAlongGrip + FingerReach;
    // A valid line replaces the builder's sights, and one X serves both ends. Without one the
    // builder's values stay.
    const SightLine line = GunSights::Get(rig.Id);
    if (!line.Valid()) return;
    rig.SightRear = {line.X, line.RearY, line.RearZ};
    rig.SightFront = {line.X, line.FrontY, line.FrontZ};
    rig.EyeRelief = line.EyeRelief;
}

void TakeIfGiven(Vector3& target, Point point) {
    if (!point.IsZero()) target = ToVector3(point);
}

// The zero test comes before normalizing, because a zero vector has no direction.
void TakeDirectionIfGiven(Vector3& target, Point direction) {
    if (!direction.IsZero()) target = ToVector3(direction).Normalized();
}

// A point may well be the origin, so it is its axis that tells whether it is given.
void ApplyHands(const WeaponAnchors::Set& set, WeaponRig& rig) {
    if (!set.GripAxis.IsZero()) rig.Grip = ToVector3(set.Grip);
    // A support point alone is enough here; its axis then stays as the builder left it.
    if (!set.Support.IsZero() || !set.SupportAxis.IsZero()) rig.Support = ToVector3(set.Support);
    TakeDirectionIfGiven(rig.GripAxis, set.GripAxis);
    TakeDirectionIfGiven(rig.SupportAxis, set.SupportAxis);
    TakeIfGiven(rig.Muzzle, set.Muzzle);
    TakeIfGiven(rig.TriggerPoint, set.Trigger);
}

void ApplyMechanism(const WeaponAnchors::Set& set, WeaponRig& rig) {
    // These four are copied even when zero, so a set that leaves them out clears what the builder
    // chose. The values further down replace the builder's only when given.
    rig.Eject = ToVector3(set.Eject);
    rig.EjectDir = ToVector3(set.EjectDir);
    rig.SlideTravel = ToVector3(set.SlideTravel);
    rig.LocksOpen = set.LocksOpen;
    TakeDirectionIfGiven(rig.MagOut, set.MagOut);
    TakeIfGiven(rig.Hinge, set.Hinge);
    // The rear sight decides for both, so the pair comes from one source. EyeRelief stays as
    // CompleteRig left it.
    if (!set.SightRear.IsZero()) {
        rig.SightRear = ToVector3(set.SightRear);
        rig.SightFront = ToVector3(set.SightFront);
    }
    if (rig.Id == ItemId::Crossbow && !set.StringTipUp.IsZero()) {
        rig.StringTipL = ToVector3(set.StringTipUp);
        rig.StringTipR = ToVector3(set.StringTipDown);
    }
    if (rig.Id == ItemId::RocketLauncher) rig.TwistTurns = set.TwistTurns;
}

// Runs after the anchors are applied, so the DrumSmg's support moves 0.025 back along the axis in
// force by then, and the Hip values here replace the builder's.
void ApplyImportedHold(WeaponRig& rig) {
    if (rig.Id == ItemId::MachineGun) {
        rig.HingeOpen = 75;
        rig.Hip = {0.17f, -0.15f, 0.37f};
        rig.HipEuler = {2, -5, -6};
    } else if (rig.Id == ItemId::DrumSmg) {
        rig.Support -= rig.SupportAxis * 0.025f;
    } else if (rig.Id == ItemId::RocketLauncher) {
        rig.Hip = {0.24f, -0.13f, 0.16f};
        rig.HipEuler = {2, -3, -4};
    }
}

void ApplyDiy(const WeaponAnchors::Set& set, WeaponRig& rig) {
    ApplyHands(set, rig);
    // An item without an entry in Weapons takes only the hands from its anchors. The crossbow goes
    // on to the mechanism either way.
    if (!Weapons::Get(rig.Id) && rig.Id != ItemId::Crossbow) return;
    ApplyMechanism(set, rig);
    if (set.IsReal()) ApplyImportedHold(rig);
}

// The code-built parts fit a part-assembled model, but not an imported one.
SlottedMesh MovingPart(const DiyWeapons::Model* diy, std::string_view role, Vector3 origin, const WeaponMesh& drawn,
                       std::string name) {
    // The part model's own piece comes first, then the drawn one. An empty result has a null mesh
    // and so tests as false.
    if (diy && diy->HasRole(role)) return DiyWeapons::Combine(*diy, std::array{role}, origin, std::move(name));
    if ((diy && diy->Anchors->IsReal()) || drawn.Triangles() == 0) return {};
    return SlottedMesh::From(drawn, std::move(name));
}

}  // namespace

WeaponModel Assemble(ItemId item) {
    const DiyWeapons::Model* diy = DiyWeapons::Get(item);
    WeaponDraft draft;
    draft.Body.Reserve(LargestBodyVertices);
    Draw(item, draft);
    draft.Rig.Id = item;
    TuneVariant(draft.Rig);
    CompleteRig(draft.Rig);
    // Comes last, so that given anchors win over both the builder's values and those from
    // CompleteRig.
    if (diy) ApplyDiy(*diy->Anchors, draft.Rig);

    const auto named = [item](std::string_view prefix) { return fmt::format("{} {}", prefix, NameOf(item)); };
    // Built only once the rig is final: the extra part is combined about Rig.Hinge, which the
    // anchors may have moved.
    WeaponModel model{
        .Mag = MovingPart(diy, WeaponAnchors::MagRole, {}, draft.Mag, named("gun mag")),
        .Slide = MovingPart(diy, WeaponAnchors::SlideRole, {}, draft.Slide, named("gun slide")),
        .Extra = MovingPart(diy, WeaponAnchors::ExtraRole, draft.Rig.Hinge, draft.Extra, named("gun extra")),
        .Rig = draft.Rig,
        .Triangles =
            diy ? diy->Triangles
                : draft.Body.Triangles() + draft.Mag.Triangles() + draft.Slide.Triangles() + draft.Extra.Triangles(),
        .Diy = diy,
    };
    if (diy) model.Body = DiyWeapons::Combine(*diy, std::array{WeaponAnchors::BodyRole}, {}, named("gun"));
    // The drawn body steps in when there is no part model, or when combining its body role gives
    // no mesh. Unlike the moving parts, this holds for an imported model too.
    if (!model.Body) model.Body = SlottedMesh::From(draft.Body, named("gun"));
    return model;
}

}  // namespace OstrelKethra::Client::WeaponBuilders
