/*
 * Ties one-shot base states to the clips they play and tells how long a clip lasts. ClipLengths
 * copies the lengths of one controller into a table that all avatars share, and Len reads that
 * table, so ClipLengths has to run first or Len returns only fallbacks. The base layer chains the
 * two lookups, from state to clip name to seconds.
 */
#include "avatar/driver/AvatarStates.h"

#include <map>
#include <string>

namespace OstrelKethra::Client::AvatarStates {
namespace {

struct StateClipName {
    std::string_view State;
    std::string_view Clip;
};

constexpr std::array<StateClipName, 27> StateClips{{
    {"TurnLeft", "turn_x"},
    {"TurnRight", "turn_x"},
    {"CrouchTurnLeft", "crouch_turn_right"},
    {"CrouchTurnRight", "crouch_turn_right"},
    {"JumpUp", "jump_up"},
    {"LandSoft", "land_soft"},
    {"LandHard", "land_hard"},
    {"RunStop", "run_stop"},
    {"WalkStart", "walk_start"},
    {"IdleLook", "idle_look"},
    {"GetUpBack", "getup_back"},
    {"GetUpStomach", "getup_stomach"},
    {"StaggerFront", "stagger_front"},
    {"StaggerBack", "stagger_back"},
    {"StaggerLeft", "stagger_left"},
    {"StaggerRight", "stagger_left"},
    {"PickUp", "pickup"},
    {"PullPlant", "pull_plant"},
    {"LootKneel", "kneel_inspect"},
    {"KnockForward", "fall_flat_face"},
    {"KnockBackward", "knocked_over"},
    {"DeathForward", "death_forward"},
    {"DeathBackward", "death_backward"},
    {"DeathKnees", "death_knees"},
    {"DeathCrouch", "death_crouch"},
    {"DeathLeft", "death_react_left"},
    {"DeathRight", "death_react_left"},
}};

// Shared by every avatar; filled on the main thread when a different controller is set up.
std::map<std::string, float, std::less<>> _lengths;
// Only compared, never dereferenced.
const Platform::AnimatorController* _lengthsOf = nullptr;

}  // namespace

std::string_view StateClip(int state) {
    for (const StateClipName& entry : StateClips) {
        if (H(entry.State) == state) return entry.Clip;
    }
    return {};
}

void ClipLengths(const Platform::AnimatorControllerPtr& controller) {
    if (!controller || controller.get() == _lengthsOf) return;
    _lengthsOf = controller.get();
    // Lengths of the previous controller must go, since a clip that the new one lacks has to give
    // the fallback.
    _lengths.clear();
    for (const Platform::AnimationClipPtr& clip : controller->Clips()) {
        if (clip) _lengths[clip->Name] = clip->Length;
    }
}

float Len(std::string_view clip, float fallback) {
    // The map's transparent comparator takes the string_view as it is, without building a string.
    const auto found = _lengths.find(clip);
    return found == _lengths.end() ? fallback : found->second;
}

}  // namespace OstrelKethra::Client::AvatarStates
