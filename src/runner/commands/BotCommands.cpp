#include "runner/commands/BotCommands.h"

#include "avatar/driver/PlayerAvatar.h"
#include "avatar/gear/AvatarEquipment.h"
#include "net/client/GameClient.h"
#include "platform/scene/Time.h"
#include "runner/stage/Finders.h"
#include "runner/stage/PlayerActions.h"
#include "shared/vehicles/VehicleDefs.h"
#include "worldview/WorldView.h"

namespace OstrelKethra::Client {
namespace {

constexpr float BoardingReach = 1.8f, BoardingSeconds = 30.0f;
// Metres between a car's side and where the bot stands to get in; and beyond its corners, where the bot walks round
// it when it stands at the other side. Walking straight at the seat, the bot would stop against the car.
constexpr float DoorClearance = 0.5f, CornerClearance = 1.5f;
// How far past the side or an end the bot must be to count as out there.
constexpr float PastEdge = 0.3f;
// A request sent before the bot is in the world is dropped, so the words after "bot" wait for it this long.
constexpr float JoinSeconds = 30.0f;
constexpr float GiveSeconds = 3.0f;
constexpr float KnockSeconds = 4.0f;  // The longest wait for the bot to go down, unless the line says.

struct BoardingStep {
    Vec3 Point;
    bool Door = false;  // Whether the bot may get in from there.
};

// Where the bot walks next to take that seat, in the car's own frame: to the door when it stands on the door's side,
// else round the nearer end. A vehicle with no box round it is boarded from under the seat.
BoardingStep NextStepLocal(const VehicleDef& def, Vec3 seat, Vector3 bot) {
    if (!def.HasBox()) return {seat, true};
    const float side = seat.X < 0.0f ? -1.0f : 1.0f;
    const float edgeX = def.BoxHalfW + CornerClearance;
    const float endZ =
        bot.Z > (def.BoxFront + def.BoxBack) / 2.0f ? def.BoxFront + CornerClearance : def.BoxBack - CornerClearance;
    if (bot.X * side > def.BoxHalfW + PastEdge) return {{side * (def.BoxHalfW + DoorClearance), 0.0f, seat.Z}, true};
    const bool pastEnd = bot.Z > def.BoxFront + PastEdge || bot.Z < def.BoxBack - PastEdge;
    return {{pastEnd ? side * edgeX : -side * edgeX, 0.0f, endZ}};
}

BoardingStep NextStep(const ClientVehicle& vehicle, int seat, Vector3 bot) {
    const VehicleDef& def = vehicle.Def();
    const Vector3 centre = ToVector3(vehicle.State.Pos), right = ToVector3(vehicle.State.Rot.Rotate({1, 0, 0})),
                  ahead = ToVector3(vehicle.State.Rot.Rotate({0, 0, 1}));
    const Vector3 local(Vector3::Dot(bot - centre, right), 0.0f, Vector3::Dot(bot - centre, ahead));
    const BoardingStep step =
        NextStepLocal(def, def.Seats[Clamp(seat, 0, static_cast<int>(def.Seats.size()) - 1)], local);
    return {vehicle.State.Pos + vehicle.State.Rot.Rotate({step.Point.X, 0.0f, step.Point.Z}), step.Door};
}

}  // namespace

BotCommands::BotCommands(Stage& stage, CommandTable& table) : CommandFamily(stage) {
    table.Add("bot", this, &BotCommands::Join);
    table.Add("botheld", [this](const ScriptLine&) { LogHeld(); });
    AddSettings(table);
    AddRequests(table);
    table.Add("botequip", this, &BotCommands::Equip);
    table.Add("botgive", this, &BotCommands::Give);
    table.Add("botburst", this, &BotCommands::Burst);
    table.Add("botvehicle", this, &BotCommands::Board);
    table.Add("botknocked", this, &BotCommands::WaitKnocked);
}

void BotCommands::Update() {
    _stage.Bot.Update();
}

void BotCommands::AddSettings(CommandTable& table) {
    TestBot& bot = _stage.Bot;
    table.Add("botauto", [&bot](const ScriptLine& line) { bot.AutoRespawn = line.Flag(1); });
    table.Add("botface", [&bot](const ScriptLine& line) { bot.Face = line.Number(1); });
    table.Add("botstay", [&bot](const ScriptLine& line) { bot.Stay = line.Flag(1); });
    table.Add("botcrouch", [&bot](const ScriptLine& line) { bot.Crouch = line.Flag(1); });
    table.Add("botgoal off", [&bot](const ScriptLine&) { bot.SetGoal(std::nullopt); });
    table.Add("botgoal",
              [&bot](const ScriptLine& line) { bot.SetGoal(Vector3(line.Number(1), 0.0f, line.Number(2))); });
    table.Add("botsea", [this](const ScriptLine& line) {
        _stage.Bot.SetGoal(_stage.DeepWater(line.Number(1, 4.0f)) + Vector3::Right * line.Number(2, 0.0f));
    });
}

void BotCommands::AddRequests(CommandTable& table) {
    TestBot& bot = _stage.Bot;
    table.Add("botdie", [&bot](const ScriptLine&) {
        bot.AutoRespawn = false;
        if (bot.Link()) bot.Link()->SendAdmin(AdminOp::Die);
    });
    table.Add("bothp", [this, &bot](const ScriptLine&) {
        if (!bot.Link()) return _stage.Log("bot hp: no bot");
        _stage.Log("bot hp: {:.0f}, dead {}", bot.Link()->Hp, FormatBool(bot.Link()->Dead));
    });
    // Switches between a bot that nothing can hurt and one that can be hurt again.
    table.Add("botgod", [&bot](const ScriptLine&) {
        if (bot.Link()) bot.Link()->SendAdmin(AdminOp::ToggleGod);
    });
    table.Add("botrespawn", [&bot](const ScriptLine&) {
        if (bot.Link()) bot.Link()->SendRespawn(false);
    });
    table.Add("botslot", [&bot](const ScriptLine& line) {
        bot.Slot = line.Integer(1);
        if (bot.Link()) bot.Link()->SendEquip(bot.Slot);
    });
    table.Add("botmove", [&bot](const ScriptLine& line) {
        if (bot.Link())
            bot.Link()->SendMoveItem(Protocol::SelfContainer, line.Integer(1), Protocol::SelfContainer,
                                     line.Integer(2));
    });
    table.Add("botfire", [&bot](const ScriptLine& line) {
        if (bot.Link()) bot.Link()->SendAction(line.Integer(1, bot.Slot));
    });
    table.Add("botreload", [&bot](const ScriptLine&) {
        if (bot.Link()) bot.Link()->SendReload(bot.Slot);
    });
    table.Add("botexit", [&bot](const ScriptLine&) {
        bot.Seated = false;
        if (bot.Link()) bot.Link()->SendExitVehicle();
    });
}

Routine BotCommands::Join(const ScriptLine& line) {
    TestBot& bot = _stage.Bot;
    bot.Start(line.Number(1, 60.0f));
    for (float spent = 0.0f; spent < JoinSeconds && !bot.Link()->InWorld(); spent += Time::DeltaTime())
        co_await NextFrame();
    if (!bot.Link()->InWorld()) throw ScriptError("the bot could not join: " + bot.Link()->Error);
}

void BotCommands::LogHeld() const {
    const RemotePlayer* seen = _stage.Bot.AsSeen();
    const PlayerAvatar* avatar = seen ? _stage.View().AvatarOf(seen->Id) : nullptr;
    if (!avatar) return _stage.Log("bot held: no avatar of the bot");
    const Node* held = avatar->Gear() ? avatar->Gear()->HeldObject() : nullptr;
    std::string worn;
    for (const ItemId item : seen->Wear) {
        if (item != ItemId::None) worn += fmt::format(" {}", NameOf(item));
    }
    _stage.Log("bot held: holds {} (sent {}), object {}, wears{}", NameOf(avatar->HeldItem()), NameOf(seen->Held),
               !held                       ? "none"
               : held->ActiveInHierarchy() ? "active"
                                           : "inactive",
               worn.empty() ? " nothing" : worn);
}

void BotCommands::Equip(const ScriptLine& line) {
    GameClient* link = _stage.Bot.Link();
    if (!link) return;
    const int from = Find::Slot(link->Inv, line.Member<ItemId>(1)), to = _stage.Bot.Slot;
    if (from >= 0 && from != to) link->SendMoveItem(Protocol::SelfContainer, from, Protocol::SelfContainer, to);
    link->SendEquip(to);
}

Routine BotCommands::Give(const ScriptLine& line) {
    const auto item = line.Member<ItemId>(1);
    GameClient* link = _stage.Bot.Link();
    if (const int slot = link ? PlayerActions::SlotToFree(link->Inv) : -1; slot >= 0)
        link->SendDropItem(Protocol::SelfContainer, slot);
    co_await WaitSeconds(0.4f);
    if (!link) co_return;
    const int before = link->Inv.CountOf(item);
    link->SendAdminGive(item, line.Integer(2, 1));
    // The words after this one move or use what was given, so they wait until the bot's inventory shows it.
    for (float spent = 0.0f; spent < GiveSeconds && link->Inv.CountOf(item) <= before; spent += Time::DeltaTime())
        co_await NextFrame();
    if (link->Inv.CountOf(item) <= before) _stage.Log("botgive {}: not in the bot's inventory", NameOf(item));
}

Routine BotCommands::Burst(const ScriptLine& line) {
    const float end = Time::Now() + line.Number(1);
    while (_stage.Bot.Link() && Time::Now() < end) {
        _stage.Bot.Link()->SendAction(0);
        co_await WaitSeconds(0.1f);
    }
}

// Until the player sees the bot knocked down, so that a run that misses it says so.
Routine BotCommands::WaitKnocked(const ScriptLine& line) {
    const auto knocked = [this] {
        const RemotePlayer* seen = _stage.Bot.AsSeen();
        return seen && seen->Knocked;
    };
    const float end = Time::Now() + line.Number(1, KnockSeconds);
    while (!knocked() && Time::Now() < end) co_await NextFrame();
    _stage.Log("bot knocked down: {}", knocked() ? "yes" : "no");
}

int BotCommands::VehicleToBoard(const ScriptLine& line) const {
    const GameClient& player = _stage.Player();
    if (line.Is(3, "mine")) return player.MyVehicleId;
    for (const ClientVehicle* vehicle :
         Find::Vehicles(player, ToVector3(_stage.Bot.Link()->RenderPos()), VehicleKindOf(line.Word(1)))) {
        if (vehicle->SeatOf(player.MyId) < 0) return vehicle->Id;
    }
    return 0;
}

Routine BotCommands::Board(const ScriptLine& line) {
    TestBot& bot = _stage.Bot;
    if (!bot.Link()) co_return;
    const int id = VehicleToBoard(line);
    if (id == 0) co_return _stage.Log("no {} for the bot", NameOf(VehicleKindOf(line.Word(1))));

    for (float spent = 0.0f; spent < BoardingSeconds; spent += Time::DeltaTime()) {
        const ClientVehicle* vehicle = _stage.Player().FindVehicle(id);
        if (!vehicle) break;
        const Vector3 at = ToVector3(bot.Link()->RenderPos());
        const BoardingStep step = NextStep(*vehicle, line.Integer(2, -1), at);
        const Vector3 point = ToVector3(step.Point);
        if (step.Door && (point - at).Flat().Length() < BoardingReach) break;
        bot.SetGoal(point);
        co_await NextFrame();
    }
    bot.SetGoal(std::nullopt);
    bot.Seated = true;
    bot.Link()->SendEnterVehicle(id, line.Integer(2, -1));
    co_await WaitSeconds(0.5f);
    const ClientVehicle* vehicle = _stage.Player().FindVehicle(id);
    const int seat = vehicle ? vehicle->SeatOf(bot.Link()->MyId) : -1;
    _stage.Log("bot seat: {}", seat >= 0 ? fmt::format("in seat {}", seat) : "not seated");
}

}  // namespace OstrelKethra::Client
