// A second, headless client in this process, which scripts use as a partner and a target.
#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "settings/Namespaces.h"

namespace OstrelKethra::Shared {
class GameClient;
struct RemotePlayer;
}  // namespace OstrelKethra::Shared

namespace OstrelKethra::Client {

class Stage;

struct BotInput {
    float Forward = 0.0f;
    float Yaw = 0.0f, Pitch = 0.0f;
    bool Sprint = false, Crouch = false;
};

class TestBot {
public:
    explicit TestBot(Stage& stage);
    ~TestBot();

    // It follows the player for that long.
    void Start(float followSeconds);
    // Null without a bot.
    GameClient* Link() const { return _client.get(); }
    // The bot in the player's world, visible or not. Null when it is not known there.
    const RemotePlayer* AsSeen() const;
    void SetGoal(std::optional<Vector3> goal);
    void Update();

    int Slot = 0;
    bool Crouch = false;
    bool Stay = false;    // Neither follows nor walks on past its goal.
    bool Seated = false;  // Only turns towards the player.
    bool AutoRespawn = true;
    float Face = 100.0f;  // Of a standing bot, in degrees from the direction to the player.

    // Other families may steer: the first gives a yaw and a pitch to stand and hold, the second has the last word.
    std::function<std::optional<Vector2>()> HeldAim;
    std::function<void(GameClient&)> AfterInput;

private:
    void RespawnWhenDue();
    BotInput Steer();
    BotInput SeekGoal();

    Stage& _stage;
    std::unique_ptr<GameClient> _client;
    float _followsUntil = 0.0f;
    std::optional<float> _deadSince;
    std::optional<Vector3> _goal;
    float _goalYaw = 0.0f;
    bool _arrived = false;
};

}  // namespace OstrelKethra::Client
