/*
 * Points the runner's camera at things in the player's world. The word after "cam" picks a row of
 * a table, and that row's method usually finds a target and hands the camera a point and a
 * framing. A target that cannot be found is logged and the camera is not placed anew, though
 * following has already stopped by then. Only the animal view goes on moving: Update carries it
 * along until another "cam" ends it.
 */
#include "runner/commands/CameraCommands.h"

#include "shared/world/monuments/MonumentLayout.h"

#include "avatar/views/ThirdPersonView.h"
#include "platform/scene/Time.h"
#include "runner/stage/Finders.h"
#include "runner/stage/Stage.h"
#include "shared/core/Crafting.h"
#include "shared/world/building/StructureTable.h"
#include "shared/world/ruins/Ruin.h"
#include "shared/world/terrain/HeightField.h"
#include "worldview/WorldView.h"

namespace OstrelKethra::Client {
namespace {

Framing FramingAt(const ScriptLine& line, int first) {
    return {line.Number(first), line.Number(first + 1), line.Number(first + 2)};
}

Vector3 Above(Vector3 point, float height) {
    return point + Vector3::Up * height;
}

// The bearing that looks a structure in the face.
float FrontOf(const Structure& structure) {
    // Each step of Facing is a quarter turn: 0 gives 180, 1 gives 270 and 3 gives 450, the same
    // bearing as 90.
    return 180.0f + static_cast<float>(structure.Facing()) * 90.0f;
}

void FrameVehicle(const Stage& stage, const ClientVehicle& vehicle, Framing framing) {
    // Turned by the vehicle's own yaw, so the same numbers show the same side of it whichever way
    // it points.
    stage.Camera.Frame(Above(PositionOf(vehicle), 0.3f), framing.Turned(vehicle.State.Rot.Yaw()));
}

}  // namespace

CameraCommands::CameraCommands(Stage& stage, CommandTable& table) : CommandFamily(stage) {
    table.Add("cam", this, &CameraCommands::Camera);
    table.Add("time", [this](const ScriptLine& line) { _stage.View().DayTimeOverride = line.Number(1); });
    table.Add("tp", [](const ScriptLine& line) {
        ThirdPersonView::On = line.Flag(1);
        ThirdPersonView::OrbitYaw = line.Number(2, ThirdPersonView::OrbitYaw);
        ThirdPersonView::Distance = line.Number(3, ThirdPersonView::Distance);
    });
}

void CameraCommands::Update() {
    _stage.Camera.Follow(Time::UnscaledDeltaTime());
}

void CameraCommands::Camera(const ScriptLine& line) {
    using Self = CameraCommands;
    // A new mode needs a row here and a method of this signature. An unknown name matches no row
    // and is passed over without a log line.
    static constexpr std::pair<std::string_view, void (Self::*)(const ScriptLine&)> Modes[] = {
        {"self", &Self::FromOwnEyes},   {"abs", &Self::Absolute},        {"over", &Self::Overhead},
        {"base", &Self::OnBase},        {"tribase", &Self::OnLastBuilt}, {"bench", &Self::OnWorkbench},
        {"struct", &Self::OnStructure}, {"node", &Self::OnNode},         {"animal", &Self::OnAnimal},
        {"vehicle", &Self::OnVehicle},  {"bot", &Self::OnBot},           {"botveh", &Self::OnBotVehicle},
        {"site", &Self::OnSite},        {"lake", &Self::OnLake},         {"monument", &Self::OnMonument},
    };
    _stage.Camera.StopFollowing();
    for (const auto& [name, place] : Modes) {
        if (name == line.Word(1)) (this->*place)(line);
    }
}

void CameraCommands::FromOwnEyes(const ScriptLine&) {
    _stage.View().CameraOverride = _stage.View().HideHeld = false;
}

void CameraCommands::Absolute(const ScriptLine& line) {
    // Yaw comes before pitch in the script, while Euler takes pitch first, hence word 6 before
    // word 5.
    _stage.Camera.Aim({line.Number(2), line.Number(3), line.Number(4)},
                      Quaternion::Euler(line.Number(6), line.Number(5), 0.0f));
}

void CameraCommands::Overhead(const ScriptLine& line) {
    const float height = line.Number(2);
    // Inland means towards the world's origin. A player at X 200, Z 0 gets the camera at X 220,
    // looking back over them; at height 50 the line of sight drops 40 m in 120, about 18 degrees.
    const Vector3 inland = (-_stage.Feet()).Normalized().Flat();
    _stage.Camera.Aim(Above(_stage.Feet() - inland * 20.0f, height),
                      Quaternion::LookRotation(Above(inland * 120.0f, -0.8f * height)));
}

void CameraCommands::OnBase(const ScriptLine& line) {
    const auto& all = _stage.Player().Structures->All;
    if (all.empty()) return _stage.Log("no structures");
    Vector3 sum;
    for (const auto& [id, structure] : all) sum += PositionOf(*structure);
    // The mean of all structures the player's client holds, whoever owns them: two at X 10 and 20
    // are framed at 15. The empty test above also keeps the division from being by zero.
    _stage.Camera.Frame(Above(sum / static_cast<float>(all.size()), 1.5f), FramingAt(line, 2));
}

void CameraCommands::OnLastBuilt(const ScriptLine& line) {
    // Needs a "wall" or "tribase" word first, as those write the stage's Wall.
    _stage.Camera.Frame(Above(_stage.Wall, 1.5f), FramingAt(line, 2));
}

void CameraCommands::OnWorkbench(const ScriptLine& line) {
    const auto isBench = [](const Structure& structure) { return Crafting::IsWorkbench(structure.Kind); };
    const Structure* bench = Find::Nth(Find::Structures(_stage.Player(), _stage.Feet(), isBench));
    if (!bench) return _stage.Log("no workbench");
    _stage.Camera.Frame(Above(PositionOf(*bench), 0.9f), FramingAt(line, 2).Turned(FrontOf(*bench)));
}

void CameraCommands::OnStructure(const ScriptLine& line) {
    const auto kind = line.Member<StructureKind>(2);
    const Structure* structure = Find::Nth(Find::Structures(_stage.Player(), _stage.Feet(), kind), line.Integer(3));
    if (!structure) return _stage.Log("no structure {}", NameOf(kind));
    _stage.Camera.Frame(Above(PositionOf(*structure), line.Number(7, 0.5f)),
                        FramingAt(line, 4).Turned(FrontOf(*structure)));
}

void CameraCommands::OnNode(const ScriptLine& line) {
    const auto kind = line.Member<NodeKind>(2);
    const NodeSpawn* node = Find::Nth(Find::LivingNodes(_stage.Player(), _stage.Feet(), kind), line.Integer(3));
    if (!node) return _stage.Log("no node {}", NameOf(kind));
    _stage.Camera.Frame(Above(PositionOf(*node), kind == NodeKind::Tree ? 3.5f : 0.8f), FramingAt(line, 4));
}

void CameraCommands::OnAnimal(const ScriptLine& line) {
    const auto kind = line.Member<AnimalKind>(2);
    const RemoteAnimal* animal = Find::Nth(Find::VisibleAnimals(_stage.Player(), _stage.Feet(), kind), line.Integer(3));
    if (!animal) return _stage.Log("no animal {}", NameOf(kind));
    _stage.Log("follow {} {} state {}", NameOf(kind), animal->Id, NameOf(animal->State));
    // The id is handed on rather than the pointer, so following does not rest on this animal
    // object staying in place.
    _stage.Camera.StartFollowing(animal->Id, FramingAt(line, 4));
}

void CameraCommands::OnVehicle(const ScriptLine& line) {
    const VehicleKind kind = VehicleKindOf(line.Word(2));
    const ClientVehicle* vehicle = Find::Nth(Find::Vehicles(_stage.Player(), _stage.Feet(), kind));
    if (!vehicle) return _stage.Log("no vehicle {}", NameOf(kind));
    FrameVehicle(_stage, *vehicle, FramingAt(line, 3));
}

void CameraCommands::OnBot(const ScriptLine& line) {
    // This is the bot as the player sees it, not its own link, so it must be visible to the player
    // to be framed.
    const RemotePlayer* bot = _stage.Bot.AsSeen();
    if (!bot || !bot->Visible) return _stage.Log("bot not in view");
    _stage.Camera.Frame(Above(PositionOf(*bot), 1.2f), FramingAt(line, 2).Turned(bot->Yaw));
}

void CameraCommands::OnBotVehicle(const ScriptLine& line) {
    const GameClient* bot = _stage.Bot.Link();
    for (const auto& [id, vehicle] : _stage.Player().Vehicles) {
        // The bot's id comes from its own link, but the vehicles searched are those of the
        // player's client. A negative seat means the bot is not aboard.
        if (bot && bot->InWorld() && vehicle->SeatOf(bot->MyId) >= 0)
            return FrameVehicle(_stage, *vehicle, FramingAt(line, 2));
    }
    _stage.Log("bot not in a vehicle");
}

void CameraCommands::OnSite(const ScriptLine& line) {
    const std::vector<Ruin>& ruins = _stage.Player().Field->Ruins();
    if (ruins.empty()) return _stage.Log("no sites");
    // Numbers out of range go to the nearest end: of 3 ruins, 7 picks the last and -1 the first.
    // The empty test has to come before this, or the upper bound would be -1.
    const Ruin& ruin = ruins[Clamp(line.Integer(2), 0, static_cast<int>(ruins.size()) - 1)];
    _stage.Log("site {} {} at {},{}", ruin.Id, ruin.Name(), Fixed(ruin.X, 0), Fixed(ruin.Z, 0));
    _stage.Camera.Frame({ruin.X, ruin.Y + 1.0f, ruin.Z}, FramingAt(line, 3));
}

void CameraCommands::OnMonument(const ScriptLine& line) {
    const std::vector<MonumentLayout>& monuments = _stage.Player().Monuments;
    if (monuments.empty()) return _stage.Log("no monuments");
    const MonumentLayout& monument = monuments[Clamp(line.Integer(2), 0, static_cast<int>(monuments.size()) - 1)];
    const MonumentPlacement& place = monument.Place;
    _stage.Log("monument {} at {},{}", NameOf(place.Kind), Fixed(place.X, 0), Fixed(place.Z, 0));
    _stage.Camera.Frame({place.X, place.Y + 1.0f, place.Z}, FramingAt(line, 3));
}

void CameraCommands::OnLake(const ScriptLine& line) {
    const std::vector<Pond>& ponds = _stage.Player().Field->Ponds;
    if (ponds.empty()) return _stage.Log("no lakes");
    const Pond& pond = ponds[Clamp(line.Integer(2), 0, static_cast<int>(ponds.size()) - 1)];
    _stage.Log("lake at {},{} level {}", Fixed(pond.X, 0), Fixed(pond.Z, 0), Fixed(pond.Level, 1));
    // Aimed at the pond's level itself, without the extra metre that sites and monuments get.
    _stage.Camera.Frame({pond.X, pond.Level, pond.Z}, FramingAt(line, 3));
}

}  // namespace OstrelKethra::Client
