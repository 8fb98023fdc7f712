// The swimming check of the player's own avatar: how high the shoulders and the head stand over the water while it
// swims, how the trunk is inclined, and how far the hips jump between two frames.
#pragma once

#include <string>

#include "base/Math.h"
#include "platform/scene/Handle.h"
#include "platform/scene/Node.h"
#include "platform/scene/Routine.h"
#include "settings/Namespaces.h"

namespace OstrelKethra::Shared {
class HeightField;
}

namespace OstrelKethra::Client {

class PlayerAvatar;
class Stage;

class Waterline {
public:
    static Routine Run(const Stage& stage, std::string name, float seconds);

    Waterline(PlayerAvatar& avatar, std::string name);

    // False once the avatar or one of its measured bones is gone.
    bool Sample(const HeightField& field);
    std::string Report() const;

private:
    Handle<PlayerAvatar> _avatar;
    Handle<Node> _hips, _head, _leftArm, _rightArm, _neck;
    std::string _name;
    int _frames = 0, _floating = 0, _under = 0;
    float _shouldersMin = 9.0f, _shouldersMax = -9.0f, _shouldersSum = 0.0f;
    float _headMin = 9.0f, _headSum = 0.0f, _inclineSum = 0.0f;
    float _pop = 0.0f, _previousHips = NaN;
    std::string _samples;
};

}  // namespace OstrelKethra::Client
