// Whose third-person body a rig check watches: the test bot's when asked for and there is one, else the player's.
#pragma once

#include <string_view>

#include "platform/anim/HumanBone.h"
#include "platform/scene/Node.h"
#include "settings/Namespaces.h"

namespace OstrelKethra::Client {

class PlayerAvatar;
class Stage;

// Null when that client has no avatar in the player's world.
PlayerAvatar* WatchedAvatar(const Stage& stage, std::string_view who);

// The avatar's bone, or null when its rig lacks it.
Node* BoneOf(const PlayerAvatar& avatar, Platform::HumanBone bone);

// A number of frames or seconds that a mean divides by: never below one (or a hundredth of a second).
inline float AtLeastOne(float count) {
    return count < 1.0f ? 1.0f : count;
}

}  // namespace OstrelKethra::Client
