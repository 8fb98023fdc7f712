// How far each knee turns about its leg's line from the hip to the ankle from one frame to the next. Seen along a line
// that passes near the way the body faces, as the line to a foot raised ahead toward hip height on a steep slope does,
// that way is short and swings from one side of the body to the other as the foot passes in front of the hip, and every
// rule that points a knee along it turns the knee after it. A turn faster than the legs can show is carried over the
// frames that follow.
#pragma once

#include <array>
#include <optional>

#include "platform/scene/Node.h"
#include "settings/Namespaces.h"

namespace OstrelKethra::Client {

struct AvatarRig;

class KneeTurn {
public:
    // Degrees a frame at 60 frames a second. On flat ground no clip turns a knee about its line by more than 7.
    // Crouched aside across the steepest slope, the uphill foot sweeps in front of the hip at hip height, and the knee,
    // turned toward the walking direction on either side of that sweep, has to turn half round its line within the
    // frames in which the line lies within 37 degrees of the body's forward, where the leg check does not judge a knee:
    // about four. This spreads the half turn over them; turned at once, the knee leapt half a metre in a frame.
    static constexpr float MaxTurn = 45.0f;

    // Turns each thigh back about its leg's line where its knee turned further than `MaxTurn` since the last call.
    // The feet keep their places and turns.
    void Limit(const AvatarRig& rig, const Node& model, float dt);
    // The next call takes the knees as they are.
    void Reset() { _last = {}; }

private:
    // Each knee's offset from its leg's line, in the model's space: left, right.
    std::array<std::optional<Vector3>, 2> _last;
};

}  // namespace OstrelKethra::Client
