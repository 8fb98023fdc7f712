/*
 * Points the player's view by angles, at a resource node, at loot, at a named structure or at the
 * bot. The words that look for a target take the nearest match from the player's feet, choose a
 * height on it and pass the point to the stage; if nothing is found they log that and leave the
 * view alone. LookLoot and LookStruct share LookAndReport, which also logs the distance from the
 * eye.
 */
#include "runner/commands/LookCommands.h"

#include "app/GameRoot.h"
#include "runner/stage/Finders.h"
#include "runner/stage/Stage.h"
#include "shared/loot/Loot.h"
#include "shared/world/collision/Aim.h"
#include "worldview/WorldView.h"

namespace OstrelKethra::Client {
namespace {

constexpr float BesideSpot = 0.6f, LowSpot = 1.2f;
// Comes to 2.86 m.
constexpr float TeleportDistance = 1.3f * 2.2f;

}  // namespace

LookCommands::LookCommands(Stage& stage, CommandTable& table) : CommandFamily(stage) {
    table.Add("look", [this](const ScriptLine& line) { _stage.Look(line.Number(1), line.Number(2)); });
    // The second word of a two-word command counts as word 1, so its own values start at word 2.
    table.Add("look abs", [this](const ScriptLine& line) { _stage.Look(line.Number(2), line.Number(3)); });
    table.Add("look centre",
              [this](const ScriptLine& line) { _stage.Look(_stage.YawTo(Vector3::Zero), line.Number(2)); });
    table.Add("look node", this, &LookCommands::LookAtNode);
    table.Add("lookloot", this, &LookCommands::LookLoot);
    table.Add("lookstruct", this, &LookCommands::LookStruct);
    table.Add("lookat",
              [this](const ScriptLine& line) { _stage.LookAt(_stage.Wall + Vector3::Up * line.Number(2, 1.5f)); });
    table.Add("aimbot", this, &LookCommands::AimAtBot);
    table.Add("turn", [this](const ScriptLine& line) {
        // Adds to the present angles, unlike "look", which sets them.
        const Controls& input = _stage.Root.Controls;
        _stage.Look(input.Yaw + line.Number(1), input.Pitch + line.Number(2));
    });
}

void LookCommands::LookAtNode(const ScriptLine& line) {
    const auto kind = line.Member<NodeKind>(2);
    const auto nodes = Find::LivingNodes(_stage.Player(), _stage.Feet(), kind);
    // An index past the last living node is logged here, before the result below is dereferenced.
    if (line.Integer(3) >= std::ssize(nodes) || nodes.empty()) return _stage.Log("no node {}", NameOf(kind));
    const NodeSpawn& node = *Find::Nth(nodes, line.Integer(3));

    Vector3 point = PositionOf(node);
    if (line.Is(4, "trunk")) {
        point.Y += line.Number(5, 1.1f);
    } else if (const auto spot = _stage.Player().WeakSpotOf(node.Id)) {
        point = ToVector3(spot->Pos);
        // "plain" aims 0.6 m beside the weak spot, to miss it on purpose while staying on the
        // node. A spot 1.0 m above the base moves up to 1.6 m; one at 1.5 m moves down to 0.9 m.
        if (line.Is(4, "plain")) point.Y += point.Y - node.Y <= LowSpot ? BesideSpot : -BesideSpot;
    } else {
        return _stage.Log("no weak spot");
    }
    _stage.LookFrom(_stage.Feet() + Vector3::Up * GameConfig::EyeHeight, point);
    _stage.View().CameraOverride = false;
    _stage.Camera.StopFollowing();
}

void LookCommands::LookLoot(const ScriptLine& line) {
    const auto wanted = [&](const Structure& loot) {
        // Without a word any kind of world loot will do; with one, the kind's name must match.
        return Loot::IsWorldLoot(loot.Kind) && (!line.Has(1) || line.Is(1, NameOf(loot.Kind)));
    };
    const Structure* loot = Find::Nth(Find::Structures(_stage.Player(), _stage.Feet(), wanted));
    if (!loot) return _stage.Log("no loot near");
    // Aims at 60 percent of the loot's height, so a piece 1 m tall is looked at 0.6 m up.
    LookAndReport(*loot, 0.6f * Loot::Size(loot->Kind).Height);
}

Routine LookCommands::LookStruct(const ScriptLine& line) {
    const auto named = [&](const Structure& structure) { return NameOf(structure.Kind) == line.Word(1); };
    const auto nearest = [&] { return Find::Nth(Find::Structures(_stage.Player(), _stage.Feet(), named)); };
    if (!nearest()) co_return _stage.Log("no {} near", line.Word(1));

    // A copy and not a pointer, because the structure may be gone after the wait below.
    const Structure first = *nearest();
    if (line.Is(2, "tp")) {
        // Facing counts quarter turns, so 3 means 270 degrees. The player is put in front of the
        // structure, on the side it faces.
        const Vec3 front =
            first.Position() + Aim::Direction(static_cast<float>(first.Facing()) * 90.0f, 0.0f) * TeleportDistance;
        _stage.Player().SendAdminTeleport(front.X, front.Z);
        co_await WaitSeconds(1.5f);
    }
    // Searched again from where the player now stands, which may find a nearer one of the same
    // name. If none is left, the copy is used.
    const Structure* now = nearest();
    LookAndReport(now ? *now : first, 0.5f);
}

void LookCommands::LookAndReport(const Structure& structure, float height) {
    const Vector3 point = PositionOf(structure) + Vector3::Up * height;
    _stage.LookAt(point);
    _stage.Log("look at {} {} m", NameOf(structure.Kind), Fixed((point - _stage.Eye()).Length(), 1));
}

void LookCommands::AimAtBot(const ScriptLine& line) {
    // Uses the bot as the player's side sees it, so the aim matches what is on screen; this is
    // null while the bot is not seen.
    const RemotePlayer* bot = _stage.Bot.AsSeen();
    if (!bot) return _stage.Log("no bot to aim at");
    _stage.LookAt(PositionOf(*bot) + Vector3::Up * line.Number(1, 1.3f));
}

}  // namespace OstrelKethra::Client
