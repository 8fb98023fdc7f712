// The grab measurements of a run: every interaction the third-person avatars and the first-person arms perform is
// measured at its grab, how far each hand is from the point it reaches for, and at its end, how close the head and
// the chest came to the door and the walls. The texts collect until a script asks for the summary.
#pragma once

#include <string>
#include <vector>

#include "base/Event.h"
#include "platform/scene/Routine.h"
#include "settings/Namespaces.h"

namespace OstrelKethra::Client {

class InteractPlan;
class PlayerAvatar;
class Stage;

class GrabLog {
public:
    explicit GrabLog(const Stage& stage) : _stage(stage) {}

    // The first call subscribes the measurements; later ones do nothing.
    void Subscribe();
    // The list and the worst miss since the last summary, which then start again.
    std::string Summary(const std::string& name);

    // A hand's miss of its grab point, in metres; a negative one is a hand the plan leaves alone.
    static std::string HandText(float miss);

private:
    void Add(std::string text, float miss);
    void OnGrab(const PlayerAvatar& avatar, const InteractPlan& plan, float rightMiss, float leftMiss);
    void OnClearance(const PlayerAvatar& avatar, const InteractPlan& plan, float head, float chest);
    // Measured once the frame of the grab has been drawn, so that the arms stand where the player sees them.
    Routine FirstPersonGrab(InteractPlan plan);
    bool IsBot(const PlayerAvatar& avatar) const;
    bool IsPlayer(const PlayerAvatar& avatar) const;

    const Stage& _stage;
    Subscriptions _subscriptions;
    std::vector<std::string> _grabs;
    float _worst = 0.0f;
};

}  // namespace OstrelKethra::Client
