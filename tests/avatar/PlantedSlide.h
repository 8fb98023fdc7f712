// How far a planted foot slides over the ground, as a body's toes are seen frame by frame.
#pragma once

#include <array>
#include <limits>
#include <optional>
#include <vector>

#include "avatar/driver/PlayerAvatar.h"
#include "avatar/pose/FeetOnGround.h"
#include "shared/world/collision/CollisionWorld.h"

namespace OstrelKethra::Testing {

// A toe counts as planted from the frame on which it comes down within 2 cm of the lowest it reaches over the ground
// in the watch, slowly enough to be set down there, until it lifts again: the leg alignment counts a toe within 2 cm
// of its standing height as planted. Its slide is the furthest it moves across the ground from where it was set down.
class PlantedSlide {
public:
    static constexpr float Limit = 0.01f;    // Metres.
    static constexpr float Band = 0.02f;     // Metres over the lowest.
    static constexpr float Settling = 1.2f;  // m/s over the ground, at most, for a toe to be set down.

    // Seen every `frame` seconds over `ground`: the terrain, or a rock where one lies under a toe.
    PlantedSlide(const Shared::CollisionWorld& ground, float frame) : _ground(ground), _frame(frame) {}

    void Sample(const Client::PlayerAvatar& avatar) {
        const Client::AvatarRig& rig = avatar.Rig();
        const Platform::Node* toes[]{rig.ToeL, rig.ToeR};
        for (std::size_t toe = 0; toe < std::size(toes); ++toe) {
            if (toes[toe]) _tracks[toe].push_back(toes[toe]->Position());
        }
    }

    // The worst slide of either toe over the watch, in metres.
    float Worst() const {
        float worst = 0.0f;
        for (const std::vector<Platform::Vector3>& track : _tracks) worst = Max(worst, WorstOf(track));
        return worst;
    }

private:
    float Height(Platform::Vector3 point) const { return point.Y - Client::FeetOnGround::SupportUnder(_ground, point); }

    float WorstOf(const std::vector<Platform::Vector3>& track) const {
        float lowest = std::numeric_limits<float>::max();
        for (const Platform::Vector3& point : track) lowest = Min(lowest, Height(point));
        float worst = 0.0f;
        std::optional<Platform::Vector3> setDown;
        for (std::size_t frame = 1; frame < track.size(); ++frame) {
            const Platform::Vector3& point = track[frame];
            if (Height(point) > lowest + Band) {
                setDown.reset();
                continue;
            }
            const float speed = (point - track[frame - 1]).Flat().Length() / _frame;
            if (!setDown && speed <= Settling) setDown = point;
            if (setDown) worst = Max(worst, (point - *setDown).Flat().Length());
        }
        return worst;
    }

    const Shared::CollisionWorld& _ground;
    float _frame;
    std::array<std::vector<Platform::Vector3>, 2> _tracks;
};

}  // namespace OstrelKethra::Testing
