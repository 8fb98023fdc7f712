/*
 * Drives the player's movement and look from script words, moves the player and bot to chosen
 * places, switches pose corrections and starts the body checks. Spin, Sweep and the hold watch are
 * started as separate routines, so the script goes on while they run; the leg check and, without
 * "bg", the waterline check are returned for the script to wait on. `_clear` and `_home` carry a
 * place from one word to a later one, so "clearing" comes before "toclearing" and "remember"
 * before "goback".
 */
#include "runner/commands/LegsCommands.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "app/GameRoot.h"
#include "avatar/arms/AvatarHold.h"
#include "avatar/arms/HandFrame.h"
#include "avatar/body/AvatarBody.h"
#include "avatar/body/ForearmTwist.h"
#include "avatar/driver/AvatarSwitches.h"
#include "net/client/GameClient.h"
#include "platform/math/Scalar.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Time.h"
#include "runner/checks/LegCheck.h"
#include "runner/checks/Waterline.h"
#include "runner/stage/Clearing.h"
#include "runner/stage/PlayerActions.h"
#include "runner/stage/Stage.h"
#include "settings/ScriptHooks.h"

namespace OstrelKethra::Client {
namespace {

struct Correction {
    std::string_view Word;
    // May be null, which Toggle skips.
    bool* Value;
};

const std::array<Correction, 11>& Corrections() {
    // Built on the first call and kept, so each switch is looked up by name just once.
    static const std::array<Correction, 11> corrections{{
        {"aimhead", AvatarSwitches::Find("AimHead")},
        {"stance", AvatarSwitches::Find("Stance")},
        {"footpitch", AvatarSwitches::Find("FootPitchFix")},
        {"swimline", AvatarSwitches::Find("SwimAtLine")},
        {"flex", AvatarSwitches::Find("Flex")},
        {"hips", AvatarSwitches::Find("HipsToMove")},
        {"wall", &AvatarHold::WallAvoid},
        {"shrug", &HandFrame::ShrugOn},
        {"minroll", &HandFrame::MinRoll},
        {"skin", &AvatarBody::UseSkin},
        {"twist", &ForearmTwist::Enabled},
    }};
    return corrections;
}

constexpr float PitchLimit = 80.0f;

float Wrapped360(float degrees) {
    // Subtracts whole turns, rounding down so that negatives work too: -30 becomes -30 + 360 =
    // 330, and 725 becomes 5. The clamp catches rounding at the two ends.
    return std::clamp(degrees - std::floor(degrees / 360.0f) * 360.0f, 0.0f, 360.0f);
}

}  // namespace

void LegsCommands::Toggle(std::string_view name, bool on) {
    for (const Correction& correction : Corrections()) {
        // "all" sets the whole table; a name that matches no entry changes nothing.
        if ((name == "all" || name == correction.Word) && correction.Value) *correction.Value = on;
    }
}

LegsCommands::LegsCommands(Stage& stage, CommandTable& table) : CommandFamily(stage) {
    table.Add("move", [this](const ScriptLine& line) { SetMove(line); });
    table.Add("spin", [this](const ScriptLine& line) { Scene::StartRoutine(Spin(line.Number(1), line.Number(2))); });
    table.Add("sweep", [this](const ScriptLine& line) {
        Scene::StartRoutine(Sweep(line.Number(1), line.Number(2), line.Number(3, 0.0f)));
    });
    table.Add("legs", [this](const ScriptLine& line) {
        return LegCheck::Run(_stage, line.Word(1), line.Number(2), line.Name(3, "self"));
    });
    table.Add("waterline", [this](const ScriptLine& line) {
        Routine check = Waterline::Run(_stage, line.Word(1), line.Number(2));
        // With "bg" the check is started on its own and an empty routine is returned, so the
        // script does not wait for it.
        if (!line.Is(3, "bg")) return check;
        Scene::StartRoutine(std::move(check));
        return Routine();
    });
    table.Add("holdwatch", [this](const ScriptLine& line) {
        // The flag is set before the watch starts. "stop" only clears it and starts nothing.
        _watch.Watching = !line.Is(1, "stop");
        if (_watch.Watching) Scene::StartRoutine(HoldWatch::Run(_stage, _watch, line.Word(1), line.Name(2, "self")));
    });
    table.Add("mark", [this](const ScriptLine& line) { _watch.Mark = line.Word(1); });
    table.Add("anim3", [](const ScriptLine& line) { Toggle(line.Word(1), line.Is(2, "1")); });
    AddPlaceWords(table);
}

void LegsCommands::AddPlaceWords(CommandTable& table) {
    table.Add("clearing", [this](const ScriptLine& line) {
        _clear = FindClearing(_stage, line.Number(1, 12.0f));
        _stage.Player().SendAdminTeleport(_clear.X, _clear.Z);
    });
    table.Add("toclearing", [this](const ScriptLine&) { _stage.Player().SendAdminTeleport(_clear.X, _clear.Z); });
    table.Add("remember", [this](const ScriptLine&) {
        _home = {_stage.Player().RenderX, 0.0f, _stage.Player().RenderZ};
    });
    table.Add("goback",
              [this](const ScriptLine& line) { return PlayerActions::GoTo(_stage, _home, line.Number(1, 30.0f)); });
    table.Add("facesea", [this](const ScriptLine& line) { FaceSea(line); });
    table.Add("nearsea", [this](const ScriptLine& line) { NearSea(line); });
    table.Add("bottp", [this](const ScriptLine& line) {
        GameClient* bot = _stage.Bot.Link();
        const GameClient& player = _stage.Player();
        // The offsets run along the world axes, not along the player's view, and default to 2 m on
        // each, which keeps the bot off the player's own spot.
        if (bot) bot->SendAdminTeleport(player.RenderX + line.Number(1, 2.0f), player.RenderZ + line.Number(2, 2.0f));
    });
}

void LegsCommands::SetMove(const ScriptLine& line) const {
    if (line.Is(1, "off")) {
        Script.Move.reset();
    } else {
        Script.Move = Vector2(line.Number(1), line.Number(2));
    }
    // Sprinting needs a stick input, so "move off" ends it as well.
    Script.Sprinting = Script.Move && line.Is(3, "sprint");
}

void LegsCommands::FaceSea(const ScriptLine& line) const {
    const Vector3 spot = _stage.DeepWater(line.Number(1, 3.0f));
    const GameClient& player = _stage.Player();
    // Yaw is measured from +Z towards +X: water straight along +Z gives 0, along +X gives 90. The
    // pitch is left alone.
    _stage.Root.Controls.Yaw = Atan2Deg(spot.X - player.RenderX, spot.Z - player.RenderZ);
    const float distance = std::hypot(spot.X - player.RenderX, spot.Z - player.RenderZ);
    _stage.Log("facing deep water {} m away", Fixed(distance, 0));
}

void LegsCommands::NearSea(const ScriptLine& line) const {
    const Vector3 spot = _stage.DeepWater(3.0f);
    GameClient& player = _stage.Player();
    const Vector3 toSea = Vector3(spot.X - player.RenderX, 0.0f, spot.Z - player.RenderZ);
    // A player already on the spot has no direction to normalize; the zero vector then makes
    // `stand` the spot itself.
    const Vector3 direction = toSea.Length() < 0.00001f ? Vector3() : toSea.Normalized();
    // Steps back from the water towards the player: at 40 m away and the default 15, the player
    // moves 25 m forward. From only 10 m away the player is put 5 m further back.
    const Vector3 stand = spot - direction * line.Number(1, 15.0f);
    player.SendAdminTeleport(stand.X, stand.Z);
    // Uses the direction worked out above, because the rendered position may not have followed the
    // teleport yet.
    _stage.Root.Controls.Yaw = Atan2Deg(direction.X, direction.Z);
}

// Out to one side and back, through the middle to the other side and back; the pitch twice as fast.
Routine LegsCommands::Sweep(float yaw, float seconds, float pitch) const {
    Controls& controls = _stage.Root.Controls;
    const float startYaw = controls.Yaw, startPitch = controls.Pitch;
    for (float t = 0.0f; t < seconds;) {
        t += Time::DeltaTime();
        // `u` runs from 0 to Pi. With a yaw of 30 over 4 s, the look is 30 to one side at 1 s,
        // back in the middle at 2 s, 30 to the other side at 3 s and in the middle again at 4 s. A
        // duration of 0 skips the loop, so nothing is divided by it.
        const float u = std::clamp(t / seconds, 0.0f, 1.0f) * Pi;
        controls.Yaw = startYaw + yaw * std::sin(2.0f * u);
        controls.Pitch = std::clamp(startPitch + pitch * std::sin(4.0f * u), -PitchLimit, PitchLimit);
        co_await NextFrame();
    }
    // Puts back the exact starting look, since the last sine is only close to zero. Any look input
    // given during the sweep is lost.
    controls.Yaw = startYaw;
    controls.Pitch = startPitch;
}

Routine LegsCommands::Spin(float rate, float seconds) const {
    Controls& controls = _stage.Root.Controls;
    for (float t = 0.0f; t < seconds;) {
        // Adds to the current yaw, so other look input still counts. A rate of 90 for 4 s makes
        // about one full turn, running over by at most part of a frame.
        controls.Yaw = Wrapped360(controls.Yaw + rate * Time::DeltaTime());
        co_await NextFrame();
        t += Time::DeltaTime();
    }
}

}  // namespace OstrelKethra::Client
