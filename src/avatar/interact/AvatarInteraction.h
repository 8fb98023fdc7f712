// A third-person body acting out an interaction plan: it steps toward the target, crouches and leans, turns its upper
// body, reaches each used hand to its contact along the plan's timeline with the contact's finger pose, braces the
// free hand of a one-handed pick-up on its thigh, looks at the contact and keeps its feet planted. It also measures
// how close each hand came to its contact at the moment of the grab, for the scenario checks.
#pragma once

#include <optional>

#include "avatar/interact/InteractFeet.h"
#include "avatar/interact/InteractPlan.h"

namespace OstrelKethra::Client {

class PlayerAvatar;
class HandFrame;

class AvatarInteraction {
public:
    explicit AvatarInteraction(PlayerAvatar& avatar) : _avatar(avatar), _feet(avatar) {}

    // Replaces any plan; ignored while dead, seated or swimming.
    void OnInteract(const InteractPlan& plan);
    // Once a frame from the drive.
    void Update(float dt);
    // Sitting down ends the plan at once.
    void EndPlan();

    BodyFrame PlanFrame() const;
    // 1 standing or walking slowly, 0 in the air or from 1.6 m/s.
    float PlanBodyShare() const;

    // The steps of the pose pass: the body after the gesture pose, the arms last in the standing body, and the
    // measures after the finger curls.
    void InteractBody(float dt);
    void InteractArms();
    void InteractAfterFingers();
    // The head's wanted direction, turned toward the contact while the plan looks at it.
    Vector3 InteractLook(Vector3 aim) const;
    // Where the hand actually touches: the index fingertip for a pointing contact, else the grip frame.
    Vector3 ContactPoint(bool right) const;
    // A plan runs that still uses that hand.
    bool PlanHas(bool left) const;

    const InteractPlan* Plan() const { return _plan ? &*_plan : nullptr; }
    const InteractFeet& Feet() const { return _feet; }

    float GrabErrorR = -1.0f;  // Metres, at the last measured grab.
    float GrabErrorL = -1.0f;
    InteractMotion GrabMotion = InteractMotion::None;
    int Grabs = 0;

private:
    bool Stopped() const;
    void Solve(const BodyFrame& body);
    void TurnBody(const BodyFrame& body, Vector3 shift, float weight, float turn, float hipShare);
    void ReachHand(bool right, const BodyFrame& body);
    void CorrectReach(Vector3 target, const HandFrame& chain, float weight);
    void BraceOnThigh(const BodyFrame& body);
    void MeasureGrab();
    float TurnAngle(const BodyFrame& body) const;

    PlayerAvatar& _avatar;
    std::optional<InteractPlan> _plan;
    bool _planSolved = false;
    bool _planGrab = false;
    Vector3 _reachFix;  // Metres: pulls the body after a hand that falls short.
    Vector3 _tipLocal;  // The pointing fingertip in the grip frame.
    InteractFeet _feet;
};

}  // namespace OstrelKethra::Client
