/*
 * Sets up the in-world overlay from script words: it asks the server for a door, opens the keypad
 * on one, or shows a hit from a chosen bearing. The door and keypad words both rely on Nearest,
 * which searches the structures the client knows of, and they stop with a ScriptError when nothing
 * fits. The hurt word touches local display state and sends nothing itself.
 */
#include "runner/commands/OverlayCommands.h"

#include "app/GameRoot.h"
#include "net/client/GameClient.h"
#include "runner/stage/Stage.h"
#include "screens/Hud.h"
#include "screens/overlay/WorldOverlay.h"
#include "shared/world/building/StructureDefs.h"
#include "shared/world/building/StructureTable.h"

namespace OstrelKethra::Client {
namespace {

constexpr float DoorRise = 1.1f;  // From a doorway's base to where its door is aimed at.

KeypadMode ModeArg(std::string_view word) {
    if (word == "set") return KeypadMode::Set;
    if (word == "manage") return KeypadMode::Manage;
    if (word == "enter") return KeypadMode::Enter;
    throw ScriptError("keypad takes set, enter or manage");
}

bool IsDoorway(StructureKind kind) {
    return kind == StructureKind::Doorway;
}

// Compares squared distances from the client's rendered position, which gives the same order
// without a square root. On a tie the piece met first stays, and null means that nothing matched.
// The piece still belongs to the client's table, so look it up again after a wait, as FitDoor
// does.
const Structure* Nearest(const GameClient& client, bool (*matches)(StructureKind)) {
    const Structure* nearest = nullptr;
    const auto distance = [&](const Structure& piece) { return (piece.Position() - client.RenderPos()).LengthSq(); };
    for (const auto& [id, piece] : client.Structures->All) {
        if (matches(piece->Kind) && (!nearest || distance(*piece) < distance(*nearest))) nearest = piece.get();
    }
    return nearest;
}

}  // namespace

OverlayCommands::OverlayCommands(Stage& stage, CommandTable& table) : CommandFamily(stage) {
    table.Add("door", [this](const ScriptLine&) { return FitDoor(); });
    table.Add("keypad", [this](const ScriptLine& line) { OpenKeypad(line); });
    table.Add("hurt", [this](const ScriptLine& line) { Hurt(line); });
}

// "door": a wooden door in the nearest doorway; the server then offers its lock.
Routine OverlayCommands::FitDoor() {
    GameClient& client = *_stage.Root.Client;
    const Structure* doorway = Nearest(client, IsDoorway);
    if (!doorway) throw ScriptError("door: there is no doorway");
    // The aim point is raised from the doorway's base: a base at height 2.0 gives 3.1.
    client.SendBuild(StructureKind::Door, doorway->Position() + Vec3::Up * DoorRise);
    // The build is a request, so the result is looked for after a pause that gives the server time
    // to answer.
    co_await WaitSeconds(0.5f);
    _stage.Log("door: {}", Nearest(client, StructureDefs::IsDoor)
                               ? "fitted"
                               : "not fitted, " + std::string(_stage.Root.CurrentToast()));
}

// "keypad set/enter/manage": on the nearest door.
void OverlayCommands::OpenKeypad(const ScriptLine& line) {
    const KeypadMode mode = ModeArg(line.Word(1));
    const Structure* nearest = Nearest(*_stage.Root.Client, StructureDefs::IsDoor);
    if (!nearest) throw ScriptError("keypad: there is no door");
    _stage.Hud().OpenKeypad(nearest->Id, mode);
}

// "hurt STRENGTH BEARING": the damage flash, and an arc toward a source 5 m away at that bearing from the view.
void OverlayCommands::Hurt(const ScriptLine& line) {
    // Strengths outside 0 to 1 are cut to the range, so 1.7 flashes as 1.
    _stage.Root.DamageFlash = Clamp01(line.Number(1));
    const GameClient& client = *_stage.Root.Client;
    const float bearing = client.Yaw + line.Number(2, 0.0f);
    // The bearing is added to the view's yaw: at yaw 0, "hurt 1 90" puts the source 5 m along x
    // and 1.2 m up from the player.
    const Vec3 source = client.RenderPos() + Vec3(SinDeg(bearing), 0.0f, CosDeg(bearing)) * 5.0f + Vec3::Up * 1.2f;
    // Without a feedback object the flash is still set, but no arc is added.
    if (auto& feedback = _stage.Hud().Overlay->Feedback) feedback->AddDir(source);
}

}  // namespace OstrelKethra::Client
