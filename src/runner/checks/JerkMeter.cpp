/*
 * Each call to Add takes a bone's rotation relative to the root and differences it against the
 * track's last rotation, velocity and acceleration, so no history beyond one frame is stored.
 * Report only reads the running sums and may be called at any point.
 */
#include "runner/checks/JerkMeter.h"

#include <cmath>

#include "runner/checks/RigLimits.h"
#include "runner/checks/WatchedAvatar.h"
#include "runner/script/Report.h"

namespace OstrelKethra::Client {
namespace {

// The turn from `previous` to `now` as an axis scaled by degrees per 60 fps frame.
Vector3 TurnRate(Quaternion previous, Quaternion now, float dt) {
    float degrees = 0.0f;
    Vector3 axis;
    (now * previous.Inverse()).ToAngleAxis(degrees, axis);
    // Takes the short way round: a turn of 350° becomes -10° about the same axis.
    if (degrees > 180.0f) degrees -= 360.0f;
    if (!std::isfinite(axis.X) || !std::isfinite(axis.Y) || !std::isfinite(axis.Z)) return {};
    return axis * (degrees * RigLimits::FrameSeconds / dt);
}

}  // namespace

JerkMeter::JerkMeter(const PlayerAvatar& avatar, Node& root, std::span<const Platform::HumanBone> bones)
    : _root(&root) {
    for (const Platform::HumanBone bone : bones) _tracks.push_back({.Bone = BoneOf(avatar, bone), .Name = bone});
}

void JerkMeter::Add(float dt) {
    if (!_root) return;
    const Quaternion toRoot = _root->Rotation().Inverse();
    for (Track& track : _tracks) {
        if (!track.Bone) continue;
        const Quaternion now = toRoot * track.Bone->Rotation();
        if (_frames >= 1) {
            const Vector3 velocity = TurnRate(track.Previous, now, dt);
            const Vector3 acceleration = velocity - track.Velocity;
            // The second call measures its velocity against a zero one, so the third gives the
            // first true acceleration and the fourth the first true jerk. Earlier values would
            // count the start of the measurement as a jerk.
            if (_frames > 2) {
                const float jerk = (acceleration - track.Acceleration).Length();
                track.SquaredSum += static_cast<double>(jerk) * jerk;
                track.Peak = std::max(track.Peak, jerk);
            }
            track.Acceleration = acceleration;
            track.Velocity = velocity;
        }
        track.Previous = now;
    }
    ++_frames;
}

std::string JerkMeter::Report() const {
    std::string text;
    // Matches the calls that Add leaves out: 63 frames give 60 jerks. At least 1, so that a short
    // run does not divide by zero.
    const double counted = std::max(_frames - 3, 1);
    for (const Track& track : _tracks) {
        if (!track.Bone) continue;
        text += fmt::format(" {} {}/{}", NameOf(track.Name), Fixed(std::sqrt(track.SquaredSum / counted), 2),
                            Fixed(track.Peak, 1));
    }
    return text;
}

}  // namespace OstrelKethra::Client
