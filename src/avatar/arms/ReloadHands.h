// The hands of a body that reloads or racks a gun follow the same clips as the first-person view: each key of a hand's
// track is anchored to a place on the weapon, and sampling the track gives a world goal for that hand. Without a
// weapon model or a clip, the support hand simply goes to the magazine and back.
#pragma once

#include <optional>
#include <vector>

#include "avatar/arms/HoldBones.h"
#include "avatar/arms/HoldState.h"
#include "hands/hold/HoldSpec.h"

namespace OstrelKethra::Client {

struct ClipGoal {
    Vector3 Pos;     // World.
    Quaternion Rot;  // Of the grip frame, world.
    float Weight = 0.0f;
    float Curl = -1.0f;  // Of the fingers; -1 without a goal.
};

class ReloadHands {
public:
    static constexpr float RoundTurnDegrees = 120.0f;
    static constexpr float RocketWiggle = 38.0f;  // Degrees the hand turns to and fro while screwing a rocket in.

    explicit ReloadHands(const HoldBones& bones) : _bones(bones) {}

    // How far the gun tilts over the reload, 0..1.
    static float ReloadTilt(const HoldState& st);
    // A goal from a hand's track, or none.
    std::optional<ClipGoal> ClipHand(const HoldState& st, const HoldSpec& spec, Node& holder,
                                     const std::vector<ReloadClip::Key>& keys) const;
    // Moves the support hand's goal, point and rotation, towards where the reload wants it. Returns the goal's curl,
    // or -1 when the hand follows no clip.
    float ReloadHand(const HoldState& st, const HoldSpec& spec, Node& holder, Vector3& point, Quaternion& rotation);
    // Screws a launcher's round in: three turns of a third each over the window `u` 0..1.
    void TwistRound(Node& holder, float u);

private:
    Vector3 PouchInRig(const HoldState& st, const Node& holder, Vector3 rigGrip) const;

    const HoldBones& _bones;
    Handle<Node> _round;
    Handle<Node> _roundOf;
    bool _roundLooked = false;
    Quaternion _roundBase;
};

}  // namespace OstrelKethra::Client
