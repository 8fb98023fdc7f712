// One of the character's arms in first person. A solve places the hand, then closes its fingers in the best way it can:
// on the item's surface, on a simple shape, or by plain curls.
#pragma once

#include <optional>

#include "firstperson/arms/character/ArmGoals.h"
#include "firstperson/arms/character/ArmIk.h"
#include "firstperson/arms/character/ArmSkeleton.h"
#include "firstperson/arms/character/PalmSeat.h"
#include "hands/solver/HandGrip.h"

namespace OstrelKethra::Client {

class CharacterArm {
public:
    // What one solve needs to know of the whole body.
    struct Context {
        float Aim = 0.0f;
        float ElbowHintNeutral = -1.0f;
        float Tighten = 0.0f;
        const HandRig* OtherHand = nullptr;  // The one that this hand may wrap.
    };

    // The model must be in its bind pose.
    CharacterArm(const Animator& character, bool left);
    CharacterArm(const CharacterArm&) = delete;

    void SetFit(const ShapeFitRequest& fit);
    void SetMeshFit(const MeshFitRequest& fit);
    void Solve(const ArmGoal& goal, const Context& context);

    // In the grip's frame.
    Vector3 GripOffset(float radius, float slide) const;

    const ArmSkeleton& Skeleton() const { return _arm; }
    const ArmIk& Ik() const { return _ik; }
    const HandGrip& Contact() const { return _contact; }
    GripTarget& Target() { return _target; }
    const MeshFitRequest& LastMeshFit() const { return _meshFit; }
    float SeatShown() const { return _seat.Shown(); }
    Vector3 Want() const { return _want; }
    std::optional<Quaternion> Solved() const { return _solved; }
    bool MeshFitAsked() const { return _meshFitAsked; }
    bool MeshFitted() const { return _meshFitted; }

private:
    ArmManner MannerFor(const ArmGoal& goal, const Context& context) const;
    Pose PlaceHand(const Pose& grip, const ArmGoal& goal, const ArmManner& manner);
    Quaternion AlignedWithForearm(Quaternion grip, float share) const;
    bool FitToMesh(const Pose& grip, const ArmManner& manner, const Context& context);

    ArmSkeleton _arm;
    ArmIk _ik;
    HandGrip _contact;
    GripTarget _target;
    PalmSeat _seat;

    // Asked for the next solve.
    std::optional<ShapeFitRequest> _shapeFit;
    MeshFitRequest _meshFit;
    bool _wantsMeshFit = false;
    const GripSurface* _lastSurface = nullptr;  // What the last solve fitted the hand to.

    // Of the last one.
    Vector3 _want;  // In the view.
    std::optional<Quaternion> _solved;
    bool _meshFitAsked = false;
    bool _meshFitted = false;
};

}  // namespace OstrelKethra::Client
