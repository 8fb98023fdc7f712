// Writes one hand's keys of a built clip, holding the hand's orientation from key to key.
#pragma once

#include <vector>

#include "weapons/clips/ReloadClip.h"

namespace OstrelKethra::Client {

struct HandTurn {
    Vector3 Thumb;
    Vector3 Elbow;
};

// How a hand takes hold of the things that both reloads and racks work.
namespace HandTurns {
inline constexpr HandTurn AlongBarrel{ReloadClip::Fwd, ReloadClip::ElbowL};
inline constexpr HandTurn OnSlide{{0, 0, -1}, {-0.7f, -0.3f, -0.5f}};
inline constexpr HandTurn OnChargingHandle{{0, 1, -0.2f}, ReloadClip::ElbowL};
inline constexpr HandTurn OnCover{{0, 0.2f, 1}, ReloadClip::ElbowL};
inline constexpr HandTurn OnBoltKnob{{0, 0.3f, -1}, ReloadClip::ElbowR};
}  // namespace HandTurns

class HandKeys {
public:
    // The hand starts in its hold.
    explicit HandKeys(std::vector<ReloadClip::Key>& keys, float restUntil = 0) : _keys(keys) { Rest(restUntil); }

    HandKeys& Turn(HandTurn turn) {
        _turn = turn;
        return *this;
    }
    HandKeys& To(float share, ReloadClip::At anchor, float curl, Vector3 offset = {}) {
        _keys.push_back({share, anchor, offset, _turn.Thumb, _turn.Elbow, curl});
        return *this;
    }
    HandKeys& ToBoltKnob(float share) {
        return Turn(HandTurns::OnBoltKnob).To(share, ReloadClip::At::Slide, 0.75f, {0.006f, 0.004f, 0});
    }
    void Rest(float share) { _keys.push_back({.T = share}); }

private:
    std::vector<ReloadClip::Key>& _keys;
    HandTurn _turn = HandTurns::AlongBarrel;
};

}  // namespace OstrelKethra::Client
