// Waits until the hands hold the item: in first person each hand that the view model puts on it to be fitted to its
// surface, in third person each hand of the player's own body that grips it once the body's swing, throw or use has
// let the arms back onto the hold and the palms have slid back onto their seats, with its fingers fitted there and no
// new answer for them to ease onto for a little while. A check of the hands that follows then measures the hold itself,
// not the first grip arriving, however long a busy machine takes over the solves.
//
// The wait is counted in frames, as many as the seconds given hold at the 60 a second that the game is played at: the
// hands come to hold over frames, each answer arriving some frames after it was asked for and the fingers easing at
// most a few degrees a frame. On a busy machine, whose frames are fewer and longer, a wait on the clock gave them a
// fraction of those frames and failed while they still closed.
#pragma once

#include <string>

#include "platform/scene/Routine.h"
#include "settings/Namespaces.h"

namespace OstrelKethra::Client {

class PlayerAvatar;
class Stage;
class ViewModel;

class GripWait {
public:
    // How long each hand must have gone without a new answer, with none being solved or lacking, before the wait ends:
    // long enough for the fingers to ease onto the last, and for a hand that has come to rest to be solved again there.
    static constexpr int RestFrames = 10;
    static constexpr float RestSeconds = 0.25f;

    // Reports a failure when the hands still wait after that many seconds' worth of frames.
    static Routine Run(const Stage& stage, float seconds);

private:
    // What the hands still wait for; empty once they hold the item.
    static std::string Waiting(const ViewModel* view);
    // The support hand's reach is kept from frame to frame to see it still easing back onto the item.
    static std::string BodyWaiting(const PlayerAvatar* avatar, float& supportWeight);
};

}  // namespace OstrelKethra::Client
