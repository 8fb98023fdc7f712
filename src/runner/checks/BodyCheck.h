// The whole-body check of a third-person avatar: bones that snap back and forth or step too fast, knees that point
// sideways, feet that turn out, the support hand off the item's grip, wrung wrists, one spine joint doing all the
// bending, a swimmer's head under water, a pose pass that skipped frames, and how smoothly the upper body turns.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "platform/scene/Handle.h"
#include "platform/scene/Node.h"
#include "platform/scene/Routine.h"
#include "runner/checks/JerkMeter.h"
#include "settings/Namespaces.h"

namespace OstrelKethra::Client {

class PlayerAvatar;
class Stage;

class BodyCheck {
public:
    // Watches the avatar of `who` ("bot" or the player) for that long, then writes its report.
    static Routine Run(const Stage& stage, std::string name, float seconds, std::string who);

    BodyCheck(PlayerAvatar& avatar, std::string name, std::string who);

    // False once the avatar is gone.
    bool Sample(float dt);
    std::string Report() const;

    // The knees bent over 30° and the flat feet, against the body's forward.
    struct LegFigures {
        float KneeMean, KneeWorst;
        int KneeOver, KneeFrames;
        float FootMean, FootWorst;
    };
    LegFigures Legs() const;

    // The support hand's grip frame against the point it was sent to, in metres; no frames while it held nothing.
    struct SupportFigures {
        float Mean, Worst;
        int Over, Frames;
    };
    SupportFigures Support() const;

    // Back-and-forth snaps per second of the bone that snaps most.
    float Jitter() const;
    // The furthest that one of the tracked bones moved against the body in a frame of 60 a second, in metres; 0 for a
    // bone that is not tracked.
    float WorstStep(Platform::HumanBone bone) const;

private:
    struct BoneTrack {
        Handle<Node> Bone;
        Platform::HumanBone Name{};
        std::optional<Vector3> Last;
        std::optional<Vector3> LastStep;
        float WorstStep = 0.0f;
        int Snaps = 0;
    };
    // A running mean and worst of one measure, with the frames over its limit.
    struct Tally {
        int Frames = 0, Over = 0;
        float Sum = 0.0f, Worst = 0.0f;
        void Add(float value, float limit);
        float Mean() const;
    };

    void TrackBones(float dt);
    void MeasureLegs();
    void MeasureLeg(Platform::HumanBone hip, Platform::HumanBone knee, Platform::HumanBone foot,
                    Platform::HumanBone toes);
    void MeasureHands();
    std::string HeaderLines() const;
    std::string Summary() const;
    std::string JitterLine() const;
    std::string LegLines() const;
    std::string HandLines() const;
    std::string SpineLines() const;
    std::string SwimLine() const;
    std::string FailLines(float boneJitter) const;

    Handle<PlayerAvatar> _avatar;
    std::string _name, _who;
    std::array<BoneTrack, 12> _bones;
    JerkMeter _jerk;
    int _frames = 0;
    float _elapsed = 0.0f, _speedSum = 0.0f;
    Vector3 _lastRoot;
    Tally _knees, _feet, _support;
    int _lateStart = 0, _postStart = 0;
    float _worstJointRoll = 0.0f, _worstForearmRoll = 0.0f, _worstFreeBend = 0.0f;
    float _headSum = 0.0f, _lowestHead = 9.0f;
    int _swimFrames = 0;
};

}  // namespace OstrelKethra::Client
