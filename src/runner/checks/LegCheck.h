// The leg check of a third-person avatar over a walk: per leg the knee's and the foot's direction against the lower
// body, the knee's wobble, the foot's pitch on the ground and in the air, and feet crossing the centre line; judged
// against stricter limits walking straight or standing than walking diagonally or sideways.
#pragma once

#include <array>
#include <string>

#include "base/Math.h"
#include "platform/anim/HumanBone.h"
#include "platform/math/Vector3.h"
#include "platform/scene/Handle.h"
#include "platform/scene/Routine.h"
#include "runner/checks/LegStats.h"
#include "settings/Namespaces.h"

namespace OstrelKethra::Platform {
class Node;
}  // namespace OstrelKethra::Platform

namespace OstrelKethra::Client {

class PlayerAvatar;
class Stage;

class LegCheck {
public:
    // Metres of the toes over their rest height over the ground within which a foot counts as on the ground.
    static constexpr float FootOnGround = 0.03f;

    static Routine Run(const Stage& stage, std::string name, float seconds, std::string who);

    LegCheck(PlayerAvatar& avatar, std::string name, std::string who);

    // False once the avatar is gone.
    bool Sample(float dt);
    std::string Report() const;

    // "still", "straight", "diagonal" or "strafe".
    static std::string_view Gait(float meanSpeed, float meanAngleOffAim);

    // The worst of both legs, as the report judges them.
    struct Worst {
        std::string_view Gait;
        float KneeLimit, FootLimit;
        float Knee, Foot, Pitch, Swing, Turns, ToesUp, Across;
    };
    Worst Worsts() const;

private:
    struct Leg {
        Platform::HumanBone Hip, Knee, Foot, Toes;
        bool Left;
    };
    void MeasureLeg(const Leg& leg, LegStats& stats, Vector3 forward, Vector3 velocity, float dt);
    // `side` is -1 for the left leg and 1 for the right.
    void MeasureKnee(const Node& hip, const Node& knee, const Node& foot, float side, LegStats& stats, Vector3 forward,
                     float dt);
    void MeasureFootPitch(bool left, LegStats& stats) const;
    static void MeasureToes(const Node& foot, const Node& toes, float side, LegStats& stats, Vector3 forward,
                            Vector3 velocity);
    std::string LegLine(const LegStats& stats, std::string_view label) const;
    std::string FailLines() const;

    Handle<PlayerAvatar> _avatar;
    std::string _name, _who;
    std::array<LegStats, 2> _legs;
    float _elapsed = 0.0f, _speedSum = 0.0f, _relSum = 0.0f, _hipSum = 0.0f, _hipChangeSum = 0.0f;
    int _frames = 0, _relCount = 0;
    float _previousHipYaw = NaN;
};

}  // namespace OstrelKethra::Client
