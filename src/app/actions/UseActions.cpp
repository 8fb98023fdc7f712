/*
 * Decides what the use action does and which hand motion to show for it meanwhile. UseNow lets the
 * screens take the press first and falls back to Interact. Interact starts the motion from
 * PredictUse, then sends a pickup, opens a screen or sends a general interact request. PredictUse
 * changes nothing, and it tests stuck projectiles before the world, as Interact does, so that
 * motion and action agree.
 */
#include "app/actions/UseActions.h"

#include "app/GameScreens.h"
#include "app/actions/AimTargets.h"
#include "app/actions/AimedSolid.h"
#include "shared/combat/Ranged.h"
#include "shared/core/Interaction.h"
#include "shared/world/building/StructureDefs.h"
#include "shared/world/wrecks/Wrecks.h"
#include "worldview/WorldView.h"

namespace OstrelKethra::Client {
namespace {

constexpr float ShaftGrip = 0.72f;  // Where the hand takes a stuck arrow, as a share of its length behind the tip.

InteractInfo ForStructure(const GameClient& client, const Structure& piece, const InteractActor& actor, Vec3 hit) {
    // Order matters: doors also need to know whether this client may pass, and wreck parts depend
    // on where they were hit. The rest go by their kind's motion, and a kind without one gives an
    // empty result.
    if (StructureDefs::IsDoor(piece.Kind)) return Interaction::ForDoor(piece, actor, client.MayPassDoor(piece));
    if (Wrecks::Toggles(piece.Kind) || piece.Kind == StructureKind::WreckHood) {
        return Interaction::ForWreck(piece, actor, hit);
    }
    const InteractMotion motion = Interaction::MotionFor(piece.Kind);
    return motion != InteractMotion::None ? Interaction::ForBox(piece, motion, actor, hit) : InteractInfo{};
}

}  // namespace

void UseActions::UseNow() {
    if (_play.InGame() && !_play.Screens->TryUseChoice()) Interact();
}

void UseActions::Interact() {
    if (!_play.InGame()) return;
    GameClient& client = *_play.Client;
    if (const InteractInfo motion = PredictUse(); motion.Valid()) _play.View->PredictInteract(motion);

    // A stuck projectile takes the whole press, so a door or workbench behind it is left alone. In
    // build mode it is passed over.
    if (const StuckPick stuck = client.StuckUnderAim(); stuck && !_play.BuildMode()) {
        return client.SendPickupStuck(stuck.Id);
    }
    if (_aim.AimedWorkbench) OpenWorkbench(client.ResearchRecipe >= 0);
    // Without the right to pass, the keypad asks for a code and no interact is sent. A workbench
    // opened above still goes on to this choice.
    if (_aim.AimedDoor && !client.MayPassDoor(*_aim.AimedDoor)) {
        _play.Screens->OpenKeypad(_aim.AimedDoor->Id, KeypadMode::Enter);
    } else {
        client.SendInteract();
    }
}

void UseActions::OpenWorkbench(bool research) {
    _play.Screens->OpenWorkbench(research);
}

InteractInfo UseActions::PredictUse() const {
    if (!_play.InGame() || _play.BuildMode()) return {};
    const GameClient& client = *_play.Client;
    if (client.Dead || client.InVehicle()) return {};
    const InteractActor actor{{client.RenderX, client.RenderZ}, client.Yaw, _play.HeldForUse()};

    if (const StuckPick pick = client.StuckUnderAim()) {
        const StuckInfo& stuck = client.Stuck.at(pick.Id);
        // Steps back from the tip against the flight direction: a shaft of length 1 is gripped
        // 0.72 behind its tip.
        const Vec3 grip = stuck.Position() - stuck.Direction() * (ShaftGrip * Ranged::Length(stuck.Launcher));
        return Interaction::PickUpAt(InteractMotion::PickUp, 0, actor, grip);
    }
    const AimRay ray = _play.Aim();
    const auto hit =
        client.World->Raycast(ray.Origin, ray.Direction, GameConfig::InteractRange, RayFilter::TouchOpenDoors);
    // A bush is picked at the hit point, before any structure is looked up. No bush and no
    // structure gives an empty result, for which Interact plays no motion.
    if (HitsBush(client, hit)) return Interaction::PickUpAt(InteractMotion::PickUp, 0, actor, hit->Point());
    const StructurePtr piece = StructureHit(client, hit);
    return piece ? ForStructure(client, *piece, actor, hit->Point()) : InteractInfo{};
}

}  // namespace OstrelKethra::Client
