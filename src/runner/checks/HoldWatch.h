// Watches how a third-person avatar holds its item while the script goes on: the main fist off the grip, the second
// hand off its hold and how far it slid back along a long gun's fore end, the item sunk into the own body and poked
// into walls; each worst with a label of when it happened, and the second hand's worst per step of the script.
#pragma once

#include <span>
#include <string>
#include <utility>
#include <vector>

#include "platform/math/Vector3.h"
#include "platform/scene/Routine.h"
#include "settings/Namespaces.h"

namespace OstrelKethra::Client {

class PlayerAvatar;
class Stage;

class HoldWatch {
public:
    // What the script tells running watches: whether to go on, and the step it is at.
    struct Cue {
        bool Watching = false;
        std::string Mark;
    };

    // Samples every frame while the cue says so, then writes the report.
    static Routine Run(const Stage& stage, const Cue& cue, std::string name, std::string who);

    HoldWatch(std::string name, std::string who) : _name(std::move(name)), _who(std::move(who)) {}

    // Metres any hand or item may be off before the watch fails.
    static constexpr float OffLimit = 0.01f;

    struct Worst {
        float Value = 0.0f;
        std::string Label;
        bool Take(float value, const std::string& label);
    };
    // The worsts that the report judges against `OffLimit`.
    struct Worsts {
        Worst Grip, Second, Body, Wall;
    };

    void Sample(const PlayerAvatar* avatar, const std::string& mark);
    std::string Report() const;
    Worsts Figures() const { return {_grip, _second, _body, _wall}; }

private:
    std::string Label(const PlayerAvatar& avatar, const std::string& mark) const;
    void MeasureSecondHand(const PlayerAvatar& avatar, const std::string& mark, const std::string& label);
    void MeasureWalls(const PlayerAvatar& avatar, std::span<const Vector3> points, const std::string& label);

    std::string _name, _who;
    Worst _grip, _second, _body, _wall, _slide;
    float _slideLimit = 0.0f;
    int _frames = 0, _due = 0, _holding = 0;
    int _lastPostPoses = -1;
    std::vector<std::pair<std::string, float>> _byStep;  // In the order the marks were first seen.
};

}  // namespace OstrelKethra::Client
