// A bow in a body's hands: where the bow and the bow hand go between a relaxed low ready and the drawn aim, how far the
// string is drawn, and the drawing hand's way through the arrow cycle (off the string after a loose, back to the
// quiver, up with an arrow, onto the string and back to the cheek). Late in the pass the string is bent to the
// drawing fingers. The bow hand is the left, the drawing hand the right.
#pragma once

#include "avatar/arms/HeldArms.h"
#include "avatar/arms/HoldResults.h"
#include "avatar/arms/HoldState.h"
#include "avatar/arms/TorsoProbes.h"

namespace OstrelKethra::Platform {
class Animator;
}

namespace OstrelKethra::Client {

// The two finger bones of a hand that hold a string.
struct StringFingers {
    Handle<Node> Index;
    Handle<Node> Middle;

    bool Valid() const { return Index && Middle; }
    Vector3 Point() const { return (Index->Position() + Middle->Position()) * 0.5f; }
    // The distal bones, or the middle ones where a distal bone is missing.
    static StringFingers Of(const Animator& skeleton, bool left);
};

struct BowPlacement {
    Vector3 Grip;  // Where the bow's origin goes.
    Quaternion ItemRot;
    Vector3 PoleL;  // Of the bow arm's elbow.
};

class BowHold {
public:
    // Marks of the arrow cycle, 0..1.
    static constexpr float BowReach = 0.22f;   // Back at the quiver.
    static constexpr float BowPull = 0.36f;    // The arrow is up out of it.
    static constexpr float BowNockAt = 0.6f;   // On the string.
    static constexpr float BowReady = 0.62f;   // Drawing may begin.
    static constexpr float BowSet = 0.66f;     // The pull itself begins.
    static constexpr float RaisedDraw = 0.2f;  // Reached by raising a ready bow to aim.
    // Degrees.
    static constexpr float CantDrawn = -10.0f;
    static constexpr float CantLow = 32.0f;
    static constexpr float LowDown = 30.0f;
    static constexpr float LowIn = -30.0f;

    BowHold(HeldArms& arms, const HoldBones& bones, const TorsoProbes& torso, HoldResults& results,
            const Animator& skeleton);

    static float DrawOfSeq(float seq);
    static float DrawNow(const HoldState& st);

    BowPlacement BowPose(const HoldState& st, Vector3 shL, Vector3 shR, Quaternion qa);
    void BowHand(const HoldState& st, const HoldSpec& spec, Node& holder, Vector3 shR, Quaternion qr, float s);
    void BowAfterPose();

    Vector3 BowArmReach(const HandFrame* arm, Vector3 shoulder, Vector3 restAt, Quaternion rot, Vector3 restLocal,
                        Vector3 back) const;
    Node* BowRootOf(Node* holder);
    Vector3 Loosed(Vector3 fullDraw, Vector3 outward, float s, float k) const;

    // For other components and the scenario runner's bow check.
    bool ArrowShown = false;
    float BowDraw = 0.0f;
    bool BowNocked = false;
    float LastBowSeq = -1.0f;
    float LastBowAim = 0.0f;
    float BowStringOff = -1.0f;  // Metres from the drawing fingers to the string's middle.
    float BowArrowOff = -1.0f;   // Degrees from the nocked arrow to the line of sight.
    float ArmInTorso = 0.0f;
    float RightInTorso = 0.0f;
    float LeftInTorso = 0.0f;
    float RightInTorsoAt = -1.0f;
    float LeftInTorsoAt = -1.0f;

private:
    struct HandGoal {
        Vector3 Target;
        Quaternion Rot;
        Vector3 Pole;
        float Weight = 0.0f;
        bool OnString = false;
        bool ArrowInHand = false;
    };
    struct CycleFrame;

    static void LetGoWhileStowing(const HoldState& st, HandGoal& goal);
    Vector3 StringAt(float draw, const HoldSpec& spec, const Node& holder) const;
    HandGoal Phase(const HoldState& st, const HoldSpec& spec, const Node& holder, const CycleFrame& frame);
    Vector3 HookedOn(Vector3 string, Quaternion rot) const;
    HandGoal ToQuiverAndBack(const HoldState& st, const CycleFrame& frame, const HoldSpec& spec, const Node& holder);
    void ClearBowArm(const Node& holder);
    void ClearArm(HandFrame& arm, Vector3 target, Quaternion rot, Vector3 pole, float weight) const;
    void ClearDrawingArmByTheBow(const HoldSpec& spec, const Node& holder, const CycleFrame& frame, HandGoal& goal);
    void PoseDrawingHand(const HoldSpec& spec, const Node& holder, const CycleFrame& frame, HandGoal goal);
    void ShowHandArrow(Vector3 fingers) const;

    HeldArms& _arms;
    const HoldBones& _bones;
    const TorsoProbes& _torso;
    HoldResults& _results;
    StringFingers _bowFingers;

    Handle<Node> _bowRoot;
    Handle<Node> _bowOf;
    Handle<Node> _arrow;    // The bow's own arrow part.
    Vector3 _stringInFist;  // In the right grip frame's space.
    bool _stringInFistSet = false;
    bool _bowOnString = false;
    bool _bowArrowInHand = false;
    Vector3 _bowTipward;
    Vector3 _bowLook = Vector3::Forward;
    Vector3 _bowPoleL = Vector3::Left;
};

}  // namespace OstrelKethra::Client
