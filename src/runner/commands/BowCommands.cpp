/*
 * Adds the script words for the bow and keeps the state of the test bot's bow. Some words for the
 * player write shared settings or poses, others hand back a check as a routine. The bot's aim and
 * walk are kept in fields, which a hook on the bot's input step reads to replace what the bot
 * chose. BotBow has to succeed first, because draw and release need the slot it finds. GoHill
 * stores the uphill yaw that BotBowMove later turns into a walking direction.
 */
#include "runner/commands/BowCommands.h"

#include <algorithm>

#include "app/GameRoot.h"
#include "firstperson/arms/ViewPoses.h"
#include "firstperson/bow/BowNocking.h"
#include "net/client/GameClient.h"
#include "net/protocol/Operations.h"
#include "platform/math/Scalar.h"
#include "platform/scene/Time.h"
#include "runner/checks/BowCheck.h"
#include "runner/checks/Hunt.h"
#include "runner/stage/Finders.h"
#include "runner/stage/HillFinder.h"
#include "runner/stage/Stage.h"
#include "settings/ScriptHooks.h"
#include "shared/world/collision/Aim.h"

namespace OstrelKethra::Client {
namespace {

constexpr std::uint8_t FullDraw = 255;
constexpr float PollSeconds = 0.1f, MovePollSeconds = 0.05f;
// Counts of polls, so the waits end even without an answer: at most 100 x 0.1 = 10 s to enter the
// world, 30 x 0.1 = 3 s for the bow to arrive and 30 x 0.05 = 1.5 s for the move.
constexpr int EnterPolls = 100, GivePolls = 30, MovePolls = 30;
constexpr int GivenArrows = 60;
constexpr float BotAhead = 4.0f;  // Metres before the player where the armed bot stands.

Vector3 Numbers(const ScriptLine& line, int first) {
    return {line.Number(first), line.Number(first + 1), line.Number(first + 2)};
}

bool FirstSlotHoldsBow(const GameClient& bot) {
    return bot.Inv.Size() > 0 && bot.Inv.Slots[0].Holds(ItemId::Bow);
}

}  // namespace

BowCommands::BowCommands(Stage& stage, CommandTable& table) : CommandFamily(stage) {
    table.Add("firehold", [](const ScriptLine& line) { Script.FireHeld = line.Flag(1); });
    table.Add("nockat", [this](const ScriptLine& line) { _stage.Root.NockOverride = line.NumberOrOff(1); });
    table.Add("hunt", [this](const ScriptLine& line) {
        return Hunt::Run(_stage, line.Word(1), line.Number(2), line.Name(3, "body"));
    });
    table.Add("bowcheck", [this](const ScriptLine& line) {
        return BowCheck::Run(_stage, line.Word(1), line.Number(2), line.Name(3, "self"));
    });
    table.Add("gohill", [this](const ScriptLine& line) { GoHill(line.Number(1), line.Name(2, "up")); });
    AddPoseWords(table);
    AddBotWords(table);
    _stage.Bot.AfterInput = [this](GameClient& bot) { BotBowInput(bot); };
}

void BowCommands::AddPoseWords(CommandTable& table) {
    table.Add("bowfp", [this](const ScriptLine& line) {
        BowNocking::FpAnchor = Numbers(line, 1);
        BowNocking::FpStart = Numbers(line, 4);
        BowNocking::FpCant = line.Number(7);
        BowNocking::FpDrawScale = line.Number(8);
        _stage.Log("bowfp anchor {} start {} cant {} scale {}", PointText(BowNocking::FpAnchor),
                   PointText(BowNocking::FpStart), BowNocking::FpCant, BowNocking::FpDrawScale);
    });
    table.Add("bowhip", [](const ScriptLine& line) {
        ViewPoses::HoldPose& pose = ViewPoses::BowPose();
        pose.Grip = Numbers(line, 1);
        pose.Fwd = Numbers(line, 4);
        pose.Up = Numbers(line, 7);
    });
}

void BowCommands::AddBotWords(CommandTable& table) {
    table.Add("botbow", [this](const ScriptLine&) { return BotBow(); });
    table.Add("botaim", this, &BowCommands::BotAim);
    table.Add("botloose", [this](const ScriptLine&) { BotLoose(); });
    table.Add("botbowmove", this, &BowCommands::BotBowMove);
    table.Add("botpitch", [this](const ScriptLine& line) { _botPitch = line.Number(1); });
}

void BowCommands::BotAim(const ScriptLine& line) {
    GameClient* bot = _stage.Bot.Link();
    const bool drawing = line.Flag(1);
    // The slot stays -1 until BotBow has found a bow, so a draw before that is refused here.
    if (!bot || _botBowSlot < 0) return _stage.Log("botaim: no bot with a bow");
    _botBowAim = drawing;
    if (drawing) return bot->SendAction(_botBowSlot, ActionFlags::DrawStart, FullDraw);
    bot->SendAction(_botBowSlot, 0, 0);
}

void BowCommands::BotLoose() {
    GameClient* bot = _stage.Bot.Link();
    if (!bot || _botBowSlot < 0) return;
    // Full draw is sent however long ago the draw began, and clearing the aim flag makes the hook
    // drop the aim at the bot's next input.
    bot->SendAction(_botBowSlot, ActionFlags::Aiming, FullDraw);
    _botBowAim = false;
}

void BowCommands::BotBowMove(const ScriptLine& line) {
    const float forward = line.Number(1);
    const std::string& heading = line.Word(2);
    // The hill words use the yaw stored by GoHill, which is 0 until a hill is found; other text is
    // read as degrees. With 30 stored, downhill gives 210.
    _botBowYaw = heading == "uphill" || heading == "hill" ? _hillYaw
                 : heading == "downhill"                  ? _hillYaw + 180.0f
                                                          : line.Number(2);
    _botBowFwd = forward;
}

void BowCommands::BotBowInput(GameClient& bot) const {
    if (!_botBow) return;
    // Forward input is capped at 1 and anything above that only turns sprinting on: 1.5 gives full
    // forward with sprint, 1 the same without it, 0 stands.
    bot.SetInput(0.0f, std::min(_botBowFwd, 1.0f), _botBowYaw, _botPitch, false, _botBowFwd > 1.0f, false, false);
    bot.AimInput = _botBowAim;
}

void BowCommands::GoHill(float slope, const std::string& face) {
    GameClient& player = _stage.Player();
    const std::optional<Hill> hill = FindHill(*player.Field, player.Nodes, _stage.Feet(), slope);
    if (!hill) return _stage.Log("gohill: no slope of {} found", Fixed(slope, 2));
    _hillYaw = hill->UphillYaw();
    player.SendAdminTeleport(hill->Point.X, hill->Point.Z);
    const float turn = face == "down" ? 180.0f : face == "side" ? 90.0f : 0.0f;
    // Wrapped so that the yaw stays below 360: uphill 300 with "side" gives 390, stored as 30.
    _stage.Root.Controls.Yaw = Repeat(_hillYaw + turn, 360.0f);
    const float steepness = hill->Gradient.Length();
    // The gradient's length is the rise per metre, so its arctangent is the angle: 0.5 is logged
    // as 27°.
    _stage.Log("gohill: {} {}, slope {} ({}°), {} m away, uphill yaw {}, facing {}", Fixed(hill->Point.X, 1),
               Fixed(hill->Point.Z, 1), Fixed(steepness, 2), Fixed(Atan2Deg(steepness, 1.0f), 0),
               Fixed(hill->Distance, 0), Fixed(_hillYaw, 0), face);
}

Routine BowCommands::BotBow() {
    GameClient* bot = _stage.Bot.Link();
    if (!bot) co_return _stage.Log("botbow: no bot");
    for (int poll = 0; poll < EnterPolls && !bot->InWorld(); ++poll) co_await WaitSeconds(PollSeconds);
    bot->SendAdminGive(ItemId::Bow, 1);
    bot->SendAdminGive(ItemId::Arrow, GivenArrows);
    // Running out of polls is not an error by itself; the slot lookup below decides whether the
    // bow came.
    for (int poll = 0; poll < GivePolls && Find::Slot(bot->Inv, ItemId::Bow) < 0; ++poll)
        co_await WaitSeconds(PollSeconds);

    int slot = Find::Slot(bot->Inv, ItemId::Bow);
    if (slot < 0) co_return _stage.Log("botbow: the bot got no bow");
    if (slot >= Inventory::HotbarSlots) {
        bot->SendMoveItem(Protocol::SelfContainer, slot, Protocol::SelfContainer, 0);
        for (int poll = 0; poll < MovePolls && !FirstSlotHoldsBow(*bot); ++poll) co_await WaitSeconds(MovePollSeconds);
        slot = 0;
    }
    bot->SendEquip(slot);
    const GameClient& player = _stage.Player();
    // From here the hook replaces the bot's own input. The bot starts out standing still and
    // facing as the player does, while pitch and aim keep what earlier words set.
    _botBow = true;
    _botBowSlot = slot;
    _botBowYaw = player.Yaw;
    _botBowFwd = 0.0f;
    const Vector3 ahead = _stage.Feet() + ToVector3(Aim::Direction(player.Yaw, 0.0f)).Flat() * BotAhead;
    bot->SendAdminTeleport(ahead.X, ahead.Z);
    co_await WaitSeconds(1.0f);
    _stage.Log("botbow: bow in slot {}, {} arrows", slot, bot->Inv.CountOf(ItemId::Arrow));
}

}  // namespace OstrelKethra::Client
