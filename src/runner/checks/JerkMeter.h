// How smoothly a set of bones turns: per bone the change of angular acceleration from frame to frame, relative to the
// body's root, as its RMS and its peak over the frames seen.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "platform/anim/HumanBone.h"
#include "platform/math/Quaternion.h"
#include "platform/scene/Handle.h"
#include "platform/scene/Node.h"
#include "settings/Namespaces.h"

namespace OstrelKethra::Client {

class PlayerAvatar;

class JerkMeter {
public:
    JerkMeter(const PlayerAvatar& avatar, Node& root, std::span<const Platform::HumanBone> bones);

    // One frame of that length.
    void Add(float dt);
    // " Name rms/peak" for each bone the rig has.
    std::string Report() const;

private:
    struct Track {
        Handle<Node> Bone;
        Platform::HumanBone Name{};
        Quaternion Previous;
        Vector3 Velocity;      // Degrees per 60 fps frame.
        Vector3 Acceleration;  // The last change of the velocity.
        double SquaredSum = 0.0;
        float Peak = 0.0f;
    };

    Handle<Node> _root;
    std::vector<Track> _tracks;
    int _frames = 0;
};

}  // namespace OstrelKethra::Client
