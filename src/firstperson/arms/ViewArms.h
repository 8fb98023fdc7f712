// The first-person arms: the player's own character with all but its arms hidden, posed in code so that the hands hold
// the item where the view model wants it.
//
// Each frame, set Aim, ElbowHintNeutral and Tighten, ask for each hand's fit, then call SetHands or SetHandsShaped.
// "The view" is the frame of the node that the arms hang under. Main thread only.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "firstperson/arms/character/ArmGoals.h"
#include "hands/rig/HandRig.h"
#include "hands/surface/GripTarget.h"
#include "platform/scene/Component.h"

namespace OstrelKethra::Client {

class ArmLook;
class CharacterArm;

// In the view.
struct ArmJoints {
    Vector3 Shoulder;
    Vector3 Elbow;
    Vector3 Wrist;
};

struct ArmReach {
    Vector3 Shoulder;  // At rest, in the world.
    float Length = 0.0f;
};

// Degrees that the hand is twisted about the forearm, before and after the forearm took its share.
struct ArmRolls {
    float Total = 0.0f;
    float Wrist = 0.0f;
};

// Degrees.
struct WristAngles {
    float Bend = 0.0f;  // Between the forearm and the hand.
    float Flexion = 0.0f;
    float Deviation = 0.0f;
};

struct ArmLengths {
    float Upper = 0.0f;
    float Lower = 0.0f;
    float Palm = 0.0f;
};

class ViewArms final : public Component, public ViewArmsSwitches {
public:
    float Aim = 0.0f;  // 0 at the hip, 1 aimed.
    // From 0 up, how far an arm with an elbow hint follows its hand instead; negative leaves that to the solver.
    float ElbowHintNeutral = -1.0f;
    float Tighten = 0.0f;  // Extra squeeze of the right hand, 0..1.

    // Null when the player has no character. Throws, and leaves nothing behind, when the model lacks an arm's bones.
    static ViewArms* Create(int playerId, Node* parent, int layer);

    ViewArms(std::unique_ptr<ArmLook> look, std::unique_ptr<CharacterArm> right, std::unique_ptr<CharacterArm> left);
    ~ViewArms() override;

    // Moves the model so that the point between its shoulders lies there in the view.
    void FitShoulders(Vector3 shoulderCentre);
    void UseViewModelProjection();
    void SetGloves(ItemId item);
    ItemId Gloves() const;

    // Posing

    static Pose GripPose(Vector3 point, Vector3 thumbAxis, Vector3 elbow);
    static float CurlFor(float radius, bool fist);
    // How far the solver moves the hand from its grip for that radius and slide, in the grip's frame.
    Vector3 GripOffset(bool left, float radius, float slide) const;

    // Both last for one solve.
    void SetFit(bool left, const ShapeFitRequest& fit);
    void SetMeshFit(bool left, const MeshFitRequest& fit);

    void SetHands(const PlainArmGoal& right, const PlainArmGoal& left);
    void SetHandsShaped(const ArmGoal& right, const ArmGoal& left);

    // The pose that was reached

    ArmJoints Joints(bool left) const;
    // The grip's rotation in the world, if the last solve fitted the hand.
    std::optional<Quaternion> LastSolved(bool left) const;
    // The hand's grip point, in the world.
    Vector3 PalmOf(bool left) const;
    ArmReach Reach(bool left) const;
    // Positive when the point is out of reach.
    float OverReach(bool left, Vector3 gripWorld) const;
    // Metres between where the grip was wanted and where it is.
    float GripError(bool left) const;

    const HandRig& RigOf(bool left) const;
    GripTarget& TargetOf(bool left);
    // The one of the two blended requests that counts for more.
    const GripRequest& RequestOf(bool left) const;
    float BlendOf(bool left) const;
    // Whether the last solve asked for the hand's fingers to be fitted to the item's surface, and whether they were.
    bool MeshFitAsked(bool left) const;
    bool MeshFitted(bool left) const;
    // The fingers show their grip's answer: none is being solved and the answer has stayed the same so long.
    bool FingersHold(bool left, int frames, float seconds) const;
    const PerJoint<float>& FlexOf(bool left) const;

    ArmRolls Rolls(bool left) const;
    WristAngles WristBend(bool left) const;
    ArmLengths Measure() const;
    std::string Diag(bool left) const;
    std::string Report() const;

private:
    CharacterArm& ArmOf(bool left) const { return left ? *_left : *_right; }
    void Solve(const ArmGoal& right, const ArmGoal& left);

    std::unique_ptr<ArmLook> _look;
    std::unique_ptr<CharacterArm> _right;
    std::unique_ptr<CharacterArm> _left;
};

}  // namespace OstrelKethra::Client
