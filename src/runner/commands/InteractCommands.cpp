/*
 * Carries out script words that make the player or the test bot stand at structures, use them,
 * work a keypad and save runs of screenshots. A leading "bot" word picks the actor in StandAt and
 * DoUse, and Actor and ActorPos turn that choice into a client and a place. The state shared
 * between the words is `_botAim`: StandAt sets it for the bot, the bot driver reads it through
 * HeldAim, DoUse sends it before an interaction, and "ibotaim" and Through clear it. For a bot,
 * "iat" therefore comes before "ido" when the look matters.
 */
#include "runner/commands/InteractCommands.h"

#include "app/GameRoot.h"
#include "net/client/GameClient.h"
#include "platform/scene/Time.h"
#include "platform/system/Application.h"
#include "runner/stage/Finders.h"
#include "runner/stage/GrabSpot.h"
#include "runner/stage/Stage.h"
#include "shared/loot/Loot.h"
#include "shared/world/building/StructureDefs.h"
#include "shared/world/building/StructureTable.h"
#include "worldview/WorldView.h"

namespace OstrelKethra::Client {
namespace {

// Forty polls of 0.05 s bound the wait for an arrival at about 2 s.
constexpr float ArrivePollSeconds = 0.05f;
constexpr int ArrivePolls = 40;
constexpr float ArrivedWithin = 0.08f;
constexpr float SettleSeconds = 0.4f, AimedSeconds = 0.6f;
constexpr float EyeOverFeet = 1.6f;
constexpr int DefaultCode = 1234;
constexpr float DigitSeconds = 0.3f, LastDigitSeconds = 0.2f, DoorHoldSeconds = 0.7f;

// The yaw and pitch of a look from `eye` at `point`, in degrees.
Vector2 AnglesOfLook(Vector3 eye, Vector3 point) {
    // The sign is turned so that looking down is positive: a point 1 m below the eye and 1 m away
    // on the ground gives atan2(-1, 1) = -45, returned as a pitch of 45.
    const Vector3 line = point - eye;
    return {line.Yaw(), -Atan2Deg(line.Y, line.Flat().Length())};
}

const Structure* Nearest(const GameClient& client, Vector3 from, const std::function<bool(const Structure&)>& wanted) {
    return Find::Nth(Find::Structures(client, from, wanted));
}

}  // namespace

InteractCommands::InteractCommands(Stage& stage, CommandTable& table) : CommandFamily(stage), _log(stage) {
    table.Add("ilog", [this](const ScriptLine&) { _log.Subscribe(); });
    table.Add("icheck", [this](const ScriptLine& line) {
        std::string summary = _log.Summary(line.Name(1));
        summary.pop_back();  // The report ends each entry itself.
        _stage.Log("{}", summary);
    });
    table.Add("iat", this, &InteractCommands::StandAt);
    table.Add("ido", this, &InteractCommands::DoUse);
    table.Add("ipress", this, &InteractCommands::PressDigit);
    table.Add("seq",
              [this](const ScriptLine& line) { return Sequence(line.Word(1), line.Integer(2), line.Number(3)); });
    AddBotWords(table);
    // The callback reads `_botAim` anew on each call, so a later "iat" or "ibotaim" takes effect
    // without setting it again. It holds `this`, so this object has to outlive its use.
    _stage.Bot.HeldAim = [this] { return _botAim; };
}

void InteractCommands::AddBotWords(CommandTable& table) {
    table.Add("ibotaim", [this](const ScriptLine&) {
        _botAim.reset();
        _stage.Bot.SetGoal(std::nullopt);
    });
    table.Add("ibotcrouch", [this](const ScriptLine& line) { _stage.Bot.Crouch = line.Flag(1); });
    table.Add("ithrough", this, &InteractCommands::Through);
}

Vector3 InteractCommands::ActorPos(bool bot) const {
    return ToVector3(Actor(bot)->RenderPos());
}

// Without a linked bot this falls back to the player, so a caller that must have the bot checks
// Link() first.
GameClient* InteractCommands::Actor(bool bot) const {
    return bot && _stage.Bot.Link() ? _stage.Bot.Link() : &_stage.Player();
}

const Structure* InteractCommands::NearestOf(StructureKind kind, Vector3 from, int index) const {
    // The player's client is searched even when `from` is the bot's place. A negative index, or
    // one equal to the number found, gives null.
    const std::vector<const Structure*> found = Find::Structures(_stage.Player(), from, kind);
    return index >= 0 && index < static_cast<int>(found.size()) ? found[static_cast<std::size_t>(index)] : nullptr;
}

// The bot walks through the structure to a point that far beyond its middle, and stops there.
void InteractCommands::Through(const ScriptLine& line) {
    const StructureKind kind = line.Member<StructureKind>(1);
    const float distance = line.Number(2);
    if (!_stage.Bot.Link()) return;
    const Vector3 from = ActorPos(true);
    const Structure* structure = NearestOf(kind, from, 0);
    if (!structure) return;
    // Height is dropped before normalizing, so the distance is measured along the ground: with the
    // bot at x = 0, the structure at x = 5 and a distance of 2, the goal is x = 7.
    const Vector3 across = (PositionOf(*structure) - from).Flat().Normalized();
    _botAim.reset();
    _stage.Bot.Stay = true;
    _stage.Bot.SetGoal(PositionOf(*structure).Flat() + across * distance);
}

Routine InteractCommands::StandAt(const ScriptLine& line) {
    const bool bot = line.Is(1, "bot");
    const StructureKind kind = line.Member<StructureKind>(2);
    // The index is optional and shifts the words after it. With a number as word 3, the side is
    // word 4 and the distance word 5; without one they are words 3 and 4, and the nearest
    // structure is taken.
    const std::optional<int> index = ParseInt(line.Word(3));
    const int first = index ? 4 : 3;
    const std::string& side = line.Word(first);
    const float distance = line.Number(first + 1);
    const float sideways = line.Number(first + 2, 0.0f);
    if (bot && !_stage.Bot.Link()) co_return _stage.Log("iat: no bot");
    // The search starts from the player even for the bot, so the same index means the same
    // structure for both while the player stays put.
    const Structure* structure = NearestOf(kind, ActorPos(false), index.value_or(0));
    if (!structure) co_return _stage.Log("iat: no {}", NameOf(kind));
    // The id is kept because the structure may change or go during the waits below; the pointer is
    // not used after the first of them.
    const int id = structure->Id;

    // The spot depends on where the actor stands now, so it is worked out before the teleport
    // moves it.
    const GrabSpot spot = GrabSpotOf(*structure, side, ActorPos(bot));
    const Vector3 stand = spot.Grab + spot.Out * distance + spot.Side * sideways;
    // A goal left over from an earlier word would walk the bot away from the spot it is about to
    // be put on.
    if (bot) _stage.Bot.SetGoal(std::nullopt);
    Actor(bot)->SendAdminTeleport(stand.X, stand.Z);
    // Height is left out of the comparison, since the teleport only gives X and Z. When the polls
    // run out the routine goes on all the same, and the logged distance shows where the actor
    // really ended up.
    for (int poll = 0; poll < ArrivePolls && (ActorPos(bot) - stand).Flat().Length() >= ArrivedWithin; ++poll)
        co_await WaitSeconds(ArrivePollSeconds);

    co_await WaitSeconds(SettleSeconds);
    // The angles come from the place actually reached, not from `stand`, so a small miss on
    // arrival does not spoil the aim.
    const Vector2 look = AnglesOfLook(ActorPos(bot) + Vector3::Up * EyeOverFeet, spot.Grab);
    if (bot) {
        _botAim = look;
    } else {
        _stage.Look(look.X, look.Y);
        _stage.View().CameraOverride = false;
    }
    co_await WaitSeconds(AimedSeconds);
    // Looked up again by id to read the state after the waits; a structure that has gone is
    // reported as not open.
    const auto& all = _stage.Player().Structures->All;
    const auto now = all.find(id);
    const bool open = now != all.end() && now->second->Open;
    // The first distance is the one asked for, the second the measured one. The measured one
    // includes height: a grab point 0.5 m away on the ground and 1.2 m up reads 1.30.
    _stage.Log("iat {} {} {} {} {}: stands {} m from the grab point at {}, open {}", bot ? "bot" : "self", NameOf(kind),
               id, side, Fixed(distance, 2), Fixed((ActorPos(bot) - spot.Grab).Length(), 2), PointText(spot.Grab),
               FormatBool(open));
}

Routine InteractCommands::DoUse(const ScriptLine& line) {
    const bool bot = line.Is(1, "bot");
    const std::string action = line.Name(2, "use");
    if (bot && !_stage.Bot.Link()) co_return _stage.Log("ido: no bot");
    GameClient& client = *Actor(bot);
    const Vector3 me = ActorPos(bot);
    // The bag is sought through the acting client and from its own place; with no bag found,
    // nothing is sent.
    if (action == "takeall" || action == "openbag") {
        const Structure* bag = Nearest(client, me, [](const Structure& s) { return Loot::IsDropBag(s.Kind); });
        if (bag && action == "takeall") client.SendTakeAll(bag->Id);
        if (bag && action == "openbag") client.SendOpenBag(bag->Id);
    } else if (action == "hammer") {
        client.SendHammer(HammerOp::PickUp, BuildGrade::Straw);
    } else if (action == "keypad") {
        co_await PressKeypad(bot, line);
    } else if (bot) {
        // The held look goes out first, with no movement, so that it is in place when the
        // interaction is asked for.
        if (_botAim) client.SetInput(0.0f, 0.0f, _botAim->X, _botAim->Y, false, false, _stage.Bot.Crouch, false);
        client.SendInteract();
    } else {
        _stage.Root.Interact();
    }
    co_await NextFrame();
}

// The player presses the four digits on the keypad before the door is held; the bot only holds it.
Routine InteractCommands::PressKeypad(bool bot, const ScriptLine& line) {
    GameClient& client = *Actor(bot);
    const Structure* door =
        Nearest(client, ActorPos(bot), [](const Structure& s) { return StructureDefs::IsDoor(s.Kind); });
    if (!door) co_return;
    const int id = door->Id;
    // Word 0 is the command itself, so a code in word 3 means at least four words.
    const int code = line.Count() >= 4 ? line.Integer(3) : DefaultCode;
    if (!bot) {
        // Takes the digits from the left: 1234 gives 1234 / 1000 % 10 = 1, then 12 % 10 = 2, 123 %
        // 10 = 3 and 4. A shorter code gets leading zeros, so 42 is pressed as 0, 0, 4, 2.
        for (int place = 1000; place >= 1; place /= 10) {
            _stage.View().KeypadPress(id, code / place % 10);
            co_await WaitSeconds(place > 1 ? DigitSeconds : LastDigitSeconds);
        }
    }
    // Start and Finish carry the same id and code, with the hold time between them.
    client.SendDoorHold(id, DoorHoldPhase::Start, code);
    co_await WaitSeconds(DoorHoldSeconds);
    client.SendDoorHold(id, DoorHoldPhase::Finish, code);
}

// One digit on the nearest door's keypad, pressed by the player's own hand; the script goes on at once, so that a
// picture can catch the finger on the key.
void InteractCommands::PressDigit(const ScriptLine& line) {
    const Structure* door =
        Nearest(_stage.Player(), ActorPos(false), [](const Structure& s) { return StructureDefs::IsDoor(s.Kind); });
    if (!door) return _stage.Log("ipress: no door");
    // Clamped to a real key: 12 presses 9 and -1 presses 0.
    _stage.View().KeypadPress(door->Id, Clamp(line.Integer(1), 0, 9));
}

// The name is taken by value, so the routine owns its copy across the waits.
Routine InteractCommands::Sequence(std::string name, int count, float interval) {
    for (int frame = 0; frame < count; ++frame) {
        // The picture is taken once the frame has been drawn, so it shows a finished image.
        co_await EndOfFrame();
        Application::SaveScreen(_stage.Output.PathOf(fmt::format("{}_{:02}.png", name, frame)));
        // The interval counts from after the save and is checked once a frame, so the real gap is
        // somewhat longer than asked. The last picture is followed by the same wait.
        const float taken = Time::Now();
        while (Time::Now() - taken < interval) co_await NextFrame();
    }
    _stage.Log("seq {}: {} frames {} s apart", name, count, Fixed(interval, 2));
}

}  // namespace OstrelKethra::Client
