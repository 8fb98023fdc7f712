/*
 * Runs a second game client beside the player's and plays it by simple rules. Start connects it;
 * each Update then handles a due respawn, steers if both clients are in the world, and updates the
 * bot's client. Steering takes the first that applies: a held aim, a goal, sitting, following,
 * standing. The goal, the arrival and the time of death are kept between updates.
 */
#include "runner/stage/TestBot.h"

#include <cstdlib>

#include "app/GameRoot.h"
#include "base/SecureRandom.h"
#include "net/client/GameClient.h"
#include "platform/scene/Time.h"
#include "runner/script/ScriptLine.h"
#include "runner/stage/Stage.h"
#include "settings/Convert.h"
#include "settings/ServerList.h"

namespace OstrelKethra::Client {
namespace {

constexpr float RespawnSeconds = 4.0f;
constexpr float FollowDistance = 5.0f;
constexpr float GoalRadius = 1.0f;
constexpr float StrollInput = 0.7f;
constexpr std::size_t TokenBytes = 13;

// A secret, so it is never logged.
std::string BotToken() {
    // An empty variable counts as unset.
    const char* token = std::getenv("OSTREL_BOT_TOKEN");
    return token && *token ? token : SecureRandomHex(TokenBytes);
}

}  // namespace

TestBot::TestBot(Stage& stage) : _stage(stage) {}
// Defined here because the header only declares GameClient, and unique_ptr needs the whole type to
// delete it.
TestBot::~TestBot() = default;

void TestBot::Start(float followSeconds) {
    const std::string address = _stage.Root.Address.empty() ? std::string(ServerList::Loopback) : _stage.Root.Address;
    const std::size_t colon = address.find(':');
    // "host:7000" gives port 7000 and "host" the default one. A bad port throws before the old
    // client is replaced.
    const std::optional<int> port =
        colon == std::string::npos ? GameConfig::DefaultPort : ParseInt(address.substr(colon + 1));
    if (!port) throw ScriptError("the server's port is not a number");
    _client = std::make_unique<GameClient>();
    _client->IsBot = true;
    _client->Connect(address.substr(0, colon), *port, BotToken(), "Bot");
    _followsUntil = Time::Now() + followSeconds;
}

const RemotePlayer* TestBot::AsSeen() const {
    return _client && _stage.Root.InGame() ? _stage.Player().FindPlayer(_client->MyId) : nullptr;
}

void TestBot::SetGoal(std::optional<Vector3> goal) {
    _goal = goal;
    // Otherwise the bot would stroll on from the old goal and not turn to the new one.
    _arrived = false;
}

void TestBot::Update() {
    if (!_client) return;
    RespawnWhenDue();
    if (_stage.Root.InGame() && _client->InWorld()) {
        const BotInput input = Steer();
        _client->SetInput(0.0f, input.Forward, input.Yaw, input.Pitch, false, input.Sprint, input.Crouch, false);
        // Runs after SetInput, so it can replace what Steer chose.
        if (AfterInput) AfterInput(*_client);
    }
    // Outside the condition, so the client is updated before it is in the world too.
    _client->Update(Time::DeltaTime());
}

// A death first seen at 10 s sends the respawn in the first update after 14 s. Clearing the time
// then makes a bot that is still dead wait anew before it asks again.
void TestBot::RespawnWhenDue() {
    if (!_client->InWorld() || !_client->Dead || !AutoRespawn) return _deadSince.reset();
    if (!_deadSince) _deadSince = Time::Now();
    if (Time::Now() - *_deadSince <= RespawnSeconds) return;
    _deadSince.reset();
    _client->SendRespawn(false);
    _stage.Log("bot respawned");
}

BotInput TestBot::Steer() {
    if (const std::optional<Vector2> aim = HeldAim ? HeldAim() : std::nullopt)
        return {.Yaw = aim->X, .Pitch = aim->Y, .Crouch = Crouch};
    if (_goal) return SeekGoal();
    const Vector3 toPlayer = (_stage.Feet() - ToVector3(_client->RenderPos())).Flat();
    if (Seated) return {.Yaw = toPlayer.Yaw()};
    const bool follows = !Stay && toPlayer.Length() > FollowDistance && Time::Now() < _followsUntil;
    if (!follows) return {.Yaw = toPlayer.Yaw() + Face, .Crouch = Crouch};
    return {.Forward = 1.0f, .Yaw = toPlayer.Yaw(), .Sprint = !Crouch, .Crouch = Crouch};
}

BotInput TestBot::SeekGoal() {
    const Vector3 toGoal = (*_goal - ToVector3(_client->RenderPos())).Flat();
    // Arrival latches: past the goal the bot keeps its last yaw and does not turn back.
    _arrived = _arrived || toGoal.Length() < GoalRadius;
    if (_arrived) return {.Forward = Stay ? 0.0f : StrollInput, .Yaw = _goalYaw, .Crouch = Crouch};
    _goalYaw = toGoal.Yaw();
    return {.Forward = 1.0f, .Yaw = _goalYaw, .Crouch = Crouch};
}

}  // namespace OstrelKethra::Client
