// The bow hold check: for a while it watches what the avatar's hold solver and the first-person view publish about
// a bow, the string off the drawing fingers, the drawn arrow off the look, an arm through the torso, the bow hand
// off the grip and the crosshair against the bow, and reports means, worst values and failures. It changes nothing.
#pragma once

#include <optional>
#include <string>

#include "platform/scene/Routine.h"
#include "settings/Namespaces.h"

namespace OstrelKethra::Client {

class PlayerAvatar;
class Stage;
class ViewModel;

class BowCheck {
public:
    // What the avatar's bow solver published this frame; a negative distance or angle did not apply.
    struct ThirdPerson {
        float Draw = 0.0f;
        float StringOff = -1.0f, ArrowOff = -1.0f;
        float ArmInTorso = 0.0f, RightInTorso = 0.0f, LeftInTorso = 0.0f;
        float RightInTorsoAt = -1.0f, LeftInTorsoAt = -1.0f;  // 0 shoulder, 0.4 elbow, 0.8 wrist, 1 fist.
        float BowSeq = -1.0f, BowAim = 0.0f;
        std::string State;
    };
    // What the first-person view published; negative while the bow is not shown.
    struct FirstPerson {
        float StringOff = -1.0f, ArrowOff = -1.0f, GripOff = -1.0f, CrosshairClear = -1.0f;
        float TipRight = 0.0f, TipUp = 0.0f;
    };

    // `who` "bot" watches the test bot's avatar when there is one; "self" also watches the first-person view.
    static Routine Run(const Stage& stage, std::string name, float seconds, std::string who);

    BowCheck(std::string name, std::string who) : _name(std::move(name)), _who(std::move(who)) {}

    void CountFrame() { ++_frames; }
    void Sample(const ThirdPerson& bow);
    void Sample(const FirstPerson& bow);
    // `holder` names the avatar's character and hold class while it is still there at the end; without it the
    // third-person lines are left out.
    std::string Report(const std::optional<std::string>& holder, bool firstPerson) const;

private:
    struct Measure {
        int Count = 0, Bad = 0;
        float Sum = 0.0f, Worst = 0.0f;
        void Add(float value, float limit);
        float Mean() const { return Sum / static_cast<float>(Count); }
    };

    std::string ThirdPersonLines() const;
    std::string FirstPersonLines() const;

    std::string _name, _who;
    int _frames = 0;
    Measure _string, _arrow, _fpString, _fpArrow;
    int _torsoBad = 0;
    float _torsoWorst = 0.0f;
    std::string _torsoWhere;
    float _drawMax = 0.0f;
    int _gripCount = 0;
    float _gripWorst = 0.0f;
    int _clearCount = 0;
    float _clearMin = 180.0f, _tipRightSum = 0.0f, _tipUpSum = 0.0f;
};

}  // namespace OstrelKethra::Client
