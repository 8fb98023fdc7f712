/*
 * Moves the player by script, either by setting the walking state and controls directly or by
 * running routines that last over many frames. SetWalking is the shared step for plain walking,
 * and it writes the global Script state that stays in force until another word changes it. The
 * routines for rocks, nodes, vehicles and the bot find a target, hand it to GoTo or WalkTo, and
 * then log or settle before the script goes on. Targets are copied or looked up again, so that no
 * pointer from a search is needed after a wait.
 */
#include "runner/commands/MoveCommands.h"

#include <cmath>

#include "app/GameRoot.h"
#include "platform/scene/Time.h"
#include "runner/stage/Finders.h"
#include "runner/stage/PlayerActions.h"
#include "settings/ScriptHooks.h"
#include "shared/vehicles/VehicleDefs.h"
#include "shared/world/nodes/NodeShape.h"

namespace OstrelKethra::Client {
namespace {

constexpr float SettleSeconds = 0.4f;
constexpr float StandTolerance = 0.01f;  // Metres a walk to a node may end off the distance asked for.
// Bounds the wait for a teleport to show in the player's position, so that one that has no effect
// cannot hold up the script.
constexpr float MostTeleportSeconds = 1.5f;
constexpr float DoorOffset = -1.8f;  // Left of a vehicle's middle.

}  // namespace

using PlayerActions::GoTo;
using PlayerActions::WalkTo;

MoveCommands::MoveCommands(Stage& stage, CommandTable& table) : CommandFamily(stage) {
    // One flag sets both walking and sprinting, so turning "run" off also stops the walk.
    table.Add("run", [this](const ScriptLine& line) { SetWalking(line.Flag(1), line.Flag(1)); });
    table.Add("fwd", [this](const ScriptLine& line) { SetWalking(line.Flag(1), false); });
    table.Add("forward", this, &MoveCommands::Forward);
    table.Add("swimup", [](const ScriptLine& line) { Script.SwimUp = line.Flag(1); });
    table.Add("crouch", [this](const ScriptLine& line) { _stage.Root.Controls.CrouchToggled = line.Flag(1); });
    table.Add("jump", [this](const ScriptLine&) { _stage.Root.Controls.JumpPressed = true; });
    table.Add("teleport",
              [this](const ScriptLine& line) { _stage.Player().SendAdminTeleport(line.Number(1), line.Number(2)); });
    table.Add("goto", [this](const ScriptLine& line) {
        return GoTo(_stage, {line.Number(1), 0.0f, line.Number(2)}, line.Number(3, 60.0f));
    });
    table.Add("gosea",
              [this](const ScriptLine& line) { return GoTo(_stage, _stage.DeepWater(line.Number(1, 4.0f)), 120.0f); });
    table.Add("gorock", this, &MoveCommands::GoToRock);
    table.Add("walk", [this](const ScriptLine& line) {
        // The node form needs all four words, "walk node KIND INDEX REACH"; any other line goes to
        // WalkToVehicle, which reads word 1 as a vehicle kind.
        return line.Is(1, "node") && line.Has(4) ? WalkToNode(line) : WalkToVehicle(line);
    });
    table.Add("walkbot", this, &MoveCommands::WalkToBot);
}

// Copies the view's yaw at the moment of the call, so a later turn of the view reaches WalkYaw
// through another call.
void MoveCommands::SetWalking(bool walking, bool sprinting) {
    Script.Walking = walking;
    Script.Sprinting = sprinting;
    Script.WalkYaw = _stage.Root.Controls.Yaw;
}

Routine MoveCommands::Forward(const ScriptLine& line) {
    const float end = Time::Now() + line.Number(1);
    while (Time::Now() < end) {
        // Repeated each frame so that the heading follows the view while the walk lasts. Passing
        // the present sprint state back in keeps a sprint that an earlier word began.
        SetWalking(true, Script.Sprinting);
        co_await NextFrame();
    }
    Script.Walking = false;
}

Routine MoveCommands::GoToRock(const ScriptLine& line) {
    const NodeSpawn* found =
        Find::Nth(Find::LivingNodes(_stage.Player(), _stage.Feet(), NodeKind::Stone), line.Integer(1));
    if (!found) co_return _stage.Log("no rocks");
    // Copied before the walk, because the steps after it still need the rock's place and number.
    const NodeSpawn rock = *found;
    // Points from the rock to the player on the flat, so the walk ends on the side the player
    // comes from. With the rock at x 10 and the player at x 0 on the same z, the default 2.4 m
    // gives a goal at x 7.6. Forward stands in when the player is right over the rock and there is
    // no direction.
    const Vector3 away = (_stage.Feet() - PositionOf(rock)).Flat().NormalizedOr(Vector3::Forward);
    co_await GoTo(_stage, PositionOf(rock) + away * line.Number(2, 2.4f), 60.0f);
    _stage.Root.Controls.Yaw = _stage.YawTo(PositionOf(rock));
    const NodeShape::RockSize size = NodeShape::Rock(rock);
    _stage.Log("rock {} at {} {} {}, radius {}, top {}", rock.Id, Fixed(rock.X, 1), Fixed(rock.Y, 1), Fixed(rock.Z, 1),
               Fixed(size.Radius, 2), Fixed(size.Top, 2));
}

Routine MoveCommands::WalkToNode(const ScriptLine& line) {
    const auto kind = line.Member<NodeKind>(2);
    const auto nodes = Find::LivingNodes(_stage.Player(), _stage.Feet(), kind);
    const bool exists = !nodes.empty() && line.Integer(3) < std::ssize(nodes);
    const NodeSpawn node = exists ? *Find::Nth(nodes, line.Integer(3)) : NodeSpawn{};
    const auto target = [&] { return PositionOf(node); };
    const float reach = line.Number(4);
    if (exists) {
        co_await WalkTo(_stage, target, reach, 40.0f);
        // The player coasts on for a few centimetres once the walk lets go; the last of it is set exactly, so that
        // pictures taken from there are the same from run to run.
        const Vector3 centre = PositionOf(node);
        // With a reach of 2 m, a walk that ends at 2.05 m is 0.05 off, more than the 0.01 allowed,
        // and is corrected along the same line from the centre.
        if (std::abs(_stage.DistanceTo(centre) - reach) > StandTolerance) {
            const Vector3 stand = centre + (_stage.Feet() - centre).Flat().NormalizedOr(Vector3::Forward) * reach;
            _stage.Player().SendAdminTeleport(stand.X, stand.Z);
            const auto off = [&] { return std::abs(_stage.DistanceTo(centre) - reach) > StandTolerance; };
            // The teleport is a request that may take some frames to show, so this waits until the
            // distance fits or the time is spent.
            for (float spent = 0.0f; spent < MostTeleportSeconds && off(); spent += Time::DeltaTime())
                co_await NextFrame();
        }
    }
    co_await WaitSeconds(SettleSeconds);
    _stage.Log("walked to {} {}: {} m", NameOf(kind), node.Id, Fixed(_stage.DistanceTo(PositionOf(node)), 2));
}

Routine MoveCommands::WalkToVehicle(const ScriptLine& line) {
    // Looks the vehicle up afresh at each call, so a vehicle that has moved gives its new door,
    // and one that is gone gives no target.
    const auto door = [&]() -> std::optional<Vector3> {
        const ClientVehicle* vehicle =
            Find::Nth(Find::Vehicles(_stage.Player(), _stage.Feet(), VehicleKindOf(line.Word(1))));
        if (!vehicle) return std::nullopt;
        // The offset is in the vehicle's own axes and turns with it. An unturned vehicle at x 10,
        // z 5 with its front seat at 0.4 has its door point at x 8.2, z 5.4. The vehicle's
        // definition must have at least one seat.
        return ToVector3(vehicle->State.Pos +
                         vehicle->State.Rot.Rotate({DoorOffset, 0.0f, vehicle->Def().Seats.front().Z}));
    };
    co_await WalkTo(_stage, door, 0.5f, 25.0f);
    co_await WaitSeconds(SettleSeconds);
}

Routine MoveCommands::WalkToBot(const ScriptLine& line) {
    const auto bot = [this]() -> std::optional<Vector3> {
        const GameClient* link = _stage.Bot.Link();
        return link ? std::optional(ToVector3(link->RenderPos())) : std::nullopt;
    };
    co_await WalkTo(_stage, bot, line.Number(1, 6.0f), 60.0f);
    // The bot is asked for again, since its link may have gone during the walk.
    _stage.Log("walkbot: {}", bot() ? Fixed(_stage.DistanceTo(*bot()), 1) + " m" : "no bot");
    co_await WaitSeconds(SettleSeconds);
}

}  // namespace OstrelKethra::Client
