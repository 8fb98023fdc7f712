// Turns a body's head towards where its player looks: the chest limits the direction, the turn is shared between
// chest, neck and head, and the head's roll is taken out so that the face stays upright.
#pragma once

#include "avatar/arms/HoldBones.h"

namespace OstrelKethra::Client {

class HeadLook {
public:
    // Degrees the look may leave the chest.
    static constexpr float LookYaw = 70.0f;
    static constexpr float LookUp = 60.0f;
    static constexpr float LookDown = 55.0f;
    static constexpr float MostRoll = 25.0f;
    // Of the way from where the face points to the look, what a look shared with the chest turns the chest by.
    static constexpr float ChestShare = 0.2f;

    explicit HeadLook(const HoldBones& bones) : _bones(bones) {}

    // Where the face points now, in the world.
    Vector3 Face() const;
    // `spread` shares the turn with the chest. Returns the direction looked in.
    Vector3 Look(Vector3 wanted, bool spread) const;

private:
    Vector3 WithinChest(Vector3 wanted) const;
    float RollOff(Vector3 look) const;
    void TurnToward(Node& bone, Vector3 look, float share) const;

    const HoldBones& _bones;
};

}  // namespace OstrelKethra::Client
