// One arm of a character: upper arm, forearm and hand, and a grip frame on the hand where a handle sits in the fist.
// Every procedural arm move of a third-person body goes through it: reaching a grip pose with the least forearm roll
// and the arm out of the trunk, sharing the remaining roll between forearm and wrist, limiting the wrist, and lifting
// the shoulder towards what the arm can hardly reach. Positions and rotations are in the world unless named local;
// angles are in degrees. Main thread only.
#pragma once

#include <limits>
#include <memory>
#include <optional>
#include <span>

#include "avatar/arms/ArmChain.h"
#include "avatar/arms/ArmTrial.h"
#include "avatar/arms/SwingSamples.h"
#include "platform/math/Quaternion.h"
#include "platform/scene/Handle.h"
#include "platform/scene/Node.h"
#include "settings/Namespaces.h"

namespace OstrelKethra::Platform {
class Animator;
}

namespace OstrelKethra::Client {

class AvatarBody;

// How the least-roll search weighs a bent wrist against a rolled one: the bend it takes as free, and the degrees of
// roll that each degree beyond costs.
struct BendWeight {
    float Free = 90.0f;
    float Cost = 1.0f;
};

class HandFrame {
public:
    // Switches for every avatar; the scenario runner flips them as "armsclear", "minroll" and "shrug".
    static inline bool ArmsClear = true;  // The least-roll search also keeps the arm out of the trunk.
    static inline bool MinRoll = true;    // Off: a plain two-bone reach with the caller's pole.
    static inline bool ShrugOn = true;
    // The frame time of the smoothing here, set by the pose pass on its own thread. A frame this long snaps it: the
    // smoothing reaches its target at once and the hand may turn by any amount.
    static constexpr float SnappingDt = 10.0f;
    static inline thread_local float Dt = 1.0f / 60.0f;

    static constexpr float MaxRoll = 80.0f;     // Of the wrist.
    static constexpr float MaxBend = 70.0f;     // Of the wrist.
    static constexpr float SwivelMax = 60.0f;   // Of the elbow about the shoulder-to-wrist line.
    static constexpr float WideSwivel = 90.0f;  // The same, searched where there is a body to keep out of.
    static constexpr float MaxShrug = 22.0f;
    static constexpr float JointLimit = 25.0f;  // The most roll per forearm joint that a body check accepts.
    static constexpr float TwistJoints = 6.0f;  // The joints that share a forearm's roll where twist bones carry it.
    static constexpr float WristShare = 2.0f;   // Without them, the forearm and the wrist share it.
    // Of a reach, from which it is searched and tells how far it fell short.
    static constexpr float FullWeight = 0.999f;

    // A gun's hands are tuned to the loose weight; a handle held in the fist keeps the wrist within its limit.
    static constexpr BendWeight LooseBend{};
    static constexpr BendWeight FirmBend{MaxBend, 10.0f};

    Handle<Node> Upper;
    Handle<Node> Lower;
    Handle<Node> Hand;
    Handle<Node> Frame;  // The grip frame, a child of the hand with a world scale of 1.
    Handle<Node> Clav;   // The shoulder; may be missing.
    float L1 = 0.0f;     // Metres, upper arm and forearm as built.
    float L2 = 0.0f;
    float Palm = 0.0f;  // From the hand bone to the grip frame.
    Vector3 Offset;     // The grip frame in the hand's space...
    Quaternion Rot;     // ...and its rotation there.
    bool Left = false;
    Vector3 HingeUpper;  // The elbow's bend axis in the upper arm's space and the forearm's, as built.
    Vector3 HingeLower;
    Quaternion BindRel;  // The hand relative to the forearm as built: the neutral wrist.
    const AvatarBody* Body = nullptr;
    float BodyScale = 1.0f;  // Height / 1.8 m.

    float InTrunk = 0.0f;  // Metres of arm in the trunk after the last least-roll reach.
    float RollBefore = 0.0f;
    float RollAfter = 0.0f;
    float BendAfter = 0.0f;
    bool Twisted = false;  // Twist bones carry the forearm's roll this frame.
    // Smoothed over frames, -180 to 180; beyond the search's range only while the elbow comes round the other way.
    float Swivel = 0.0f;
    float GripTurn = 0.0f;
    // No reach since the arm was made or its body last hidden: the next least-roll reach takes its swivel and turn at
    // once, so that a body coming into view holds its item where it will stay instead of turning it into place.
    bool Unplaced = true;
    BendWeight Bend = LooseBend;  // Of the least-roll search; the holder sets it for what the hand holds.
    // Metres a second, for a 1.8 m body, that the elbow may swing about the line from the shoulder to the wrist beyond
    // the wrist's own move there, however far the search's best swivel lies; the holder sets it for one reach.
    float SwivelSpeed = MaxFloat;
    // The hand's turn about the handle and the elbow's swivel, in degrees, as the least-roll search leaves them.
    struct ArmTurns {
        float Turn = 0.0f;
        float Swivel = 0.0f;
    };
    // The turns that the arm last took at full weight, which the holder sets for one reach as it lets the hand go to a
    // clip or takes it back onto the item, the latter where `TakingBack`. Taken back, the partly weighted reach goes
    // towards the arm turned so by its weight, the grip frame straight from where the clip holds it, and the hand
    // blended against its forearm rather than in the world, so that it rolls about the forearm the shorter way and the
    // turns come back as the weight does. Blended in the world towards the unturned hand, the hand going back onto a
    // spear from a throw rolled 212 degrees about its forearm, the long way round, its joints past their limit.
    std::optional<ArmTurns> FullTurns;
    bool TakingBack = false;
    // Points in the world that the least-roll search keeps the upper arm off, as those of a long gun's stock that runs
    // back past the arm holding it to the shoulder: each stays `Gap` metres from the bone's line. The holder sets them
    // for one reach and keeps them alive over it.
    // Where the wrist's turns after the last reach took the item, they turned it by `Moved` and took the grip to
    // `MovedGrip`: the search judges each turn of the hand about the handle by the points as the same turns of the
    // wrist, made from that hand, would leave them, or a turn it did not choose would be charged for a stock that the
    // chosen one's wrist put in its way.
    struct KeptOff {
        std::span<const Vector3> Points;
        float Gap = 0.0f;
        float Weight = 1.0f;  // Of the search's cost for coming too near them.
        Quaternion Moved = Quaternion::Identity;
        Vector3 MovedGrip;
        // When tried: the metres the wrist left the points nearer the bone's line than `Gap` with the elbow swung
        // about the shoulder-to-wrist line from the pole. Where the wrist leaves them depends on the elbow, so these
        // stand in for the points.
        const SwingSamples* BySwing = nullptr;
    };
    std::optional<KeptOff> UpperArmOff;

    // Null when the skeleton lacks the hand, the forearm or the upper arm of that side, or they do not hang one below
    // the other.
    static std::unique_ptr<HandFrame> Make(const Animator& skeleton, bool left);

    // The grip frame's rotation for a handle along `axis` with the knuckles facing `knuckle`.
    static Quaternion Basis(Vector3 axis, Vector3 knuckle);

    float Span() const { return L1 + L2 + 0.8f * Palm; }
    float JointRoll() const { return Twisted ? RollAfter / TwistJoints : RollAfter; }
    // The forearm's roll, before the wrist takes its share, past which a joint of it rolls beyond `JointLimit`: spread
    // over the twist bones, or else halved between the forearm and the wrist.
    static constexpr float WrungRoll(bool twisted) { return JointLimit * (twisted ? TwistJoints : WristShare); }

    // Puts the grip frame on `pos` at `rot`, the elbow towards `pole`, blended from the current pose by `weight`. The
    // hand may turn about the handle by up to `gripFree` degrees to spare the forearm; negative: not at all, and no
    // search. Returns the metres left between the grip frame and `pos` at full weight, else 0.
    float Reach(Vector3 pos, Quaternion rot, Vector3 pole, float weight, float gripFree);
    // Two bones: the hand bone to `wrist`, the elbow towards `pole`. The hand's rotation is the caller's to set.
    void Arm(Vector3 wrist, Vector3 pole) const;
    // Gives the forearm its share of the wrist's roll; with `clamp` limits the roll and, with `bend`, the bend.
    void Wrist(bool clamp, bool bend);
    void WristAngles(float& roll, float& bend) const;
    // Lifts the shoulder towards the target, or lets it settle back without one. `flex` is the pose pass's switch.
    void Shrug(const std::optional<Vector3>& target, bool flex);

    static Vector3 Turn(Vector3 pole, Vector3 axis, float degrees);
    static void SwingTwist(Quaternion q, Vector3 axis, Quaternion& swing, Quaternion& twist);
    static float SignedAngle(Quaternion twist, Vector3 axis);
    // The signed angle in degrees, -180 to 180, of the twist of `q` about the unit `axis`.
    static float TwistAngle(Quaternion q, Vector3 axis);

private:
    struct Placement {
        Vector3 Wrist;
        Quaternion Hand;
    };

    // The two-bone reach of `Arm`, posed on a chain of the arm's bones.
    void Arm(ArmChain& chain, Vector3 wrist, Vector3 pole) const;
    // Metres of upper arm, forearm, hand and fist in the trunk as the chain is posed; 0 without a body. Once deeper
    // than `enough`, it may stop short of the deepest.
    float TrunkDepth(const ArmChain& chain, Vector3 fist, float enough = MaxFloat) const;
    float TrunkDepth(Vector3 shoulder, Vector3 elbow, Vector3 wrist, Vector3 fist, float enough) const;

    Placement LeastRoll(Vector3 pos, Quaternion rot, Vector3 pole, float gripFree);
    // Metres that a partly weighted reach keeps its wrist off the trunk, for a 1.8 m body, about twice the forearm's
    // girth there: the straight way from where a clip holds the hand to the item can cut across the belly.
    static constexpr float WristClearance = 0.06f;
    // Metres of arm in the trunk that a partly weighted reach may leave before it is searched like a full one.
    static constexpr float BlendedTrunkAllowance = 0.001f;
    // Whether the plain two-bone reach of the wrist to `wrist`, the elbow towards `pole`, leaves the arm in the trunk.
    bool BlendedIntoTrunk(Vector3 wrist, Vector3 pole, Vector3 fist) const;
    struct Blend {
        Vector3 Wrist;
        Quaternion Hand;
        Vector3 Pole;  // The elbow's, swivel and all.
    };
    static constexpr int BlendPasses = 2;
    Blend BlendedBack(Vector3 pos, Quaternion rot, Vector3 pole, float weight);
    // A hand let go that held its item turned by this many degrees about the handle, or more, is blended wholly
    // against its forearm; one held unturned, wholly in the world.
    static constexpr float TurnBlendedAgainstTheForearm = 90.0f;
    Blend LetGo(Vector3 pos, Quaternion rot, Vector3 pole, float weight);
    Quaternion HeldAgainstTheForearm(Vector3 wrist, Vector3 pole, Quaternion hand) const;
    // Such a reach, searched for the grip frame at `fist` and `frame`; goes back towards the clip's arm where the
    // search leaves it deeper in the trunk.
    void SearchedBlend(Vector3 fist, Quaternion frame, Vector3 pole);
    static constexpr int ClipShareHalvings = 6;  // Of the way back to the clip's pose, for the least share that clears.
    // The upper arm and the forearm against their parents, and the hand in the world.
    struct ArmPose {
        Quaternion Upper;
        Quaternion Lower;
        Quaternion Hand;
    };
    ArmPose PoseNow() const;
    // The arm posed `share` of the way from one pose to the other.
    void Pose(const ArmPose& from, const ArmPose& to, float share);
    // Metres of upper arm, forearm, hand and fist in the trunk as the arm is posed now.
    float PosedTrunkDepth() const;
    // The least share of the way from the searched pose to the clip's that leaves the arm no deeper in the trunk than
    // the clip has it; the arm is left posed somewhere on the way.
    float LeastShareAsClear(const ArmPose& searched, const ArmPose& clip, float clipDepth);
    // The elbow swivels about the line from the shoulder to the wrist, from the pole.
    struct Swivelling {
        Vector3 Wrist;
        Vector3 Pole;
        Vector3 Axis;
        // The kept-off points as this turn of the hand would leave them: turned by `KeptOffTurn`, then shifted.
        Quaternion KeptOffTurn;
        Vector3 KeptOffShift;
    };
    // A turn of the hand about the handle, with the swivel that suits it best and the pose's whole cost.
    struct TurnCandidate {
        float Turn = 0.0f;
        float Swivel = 0.0f;
        float Cost = std::numeric_limits<float>::infinity();
    };
    // The grip frame's target and the elbow's pole, the turns tried each way and the degrees between them, and whether
    // the turns beyond the jump from the one held are tried too.
    struct TurnSearch {
        Vector3 Pos;
        Quaternion Rot;
        Vector3 Pole;
        int Turns = 0;
        float Step = 0.0f;
        bool BeyondTheJump = false;
    };
    // The best turn within the jump from the one held, and the best beyond it, left at an infinite cost where none was
    // tried.
    struct TurnsFound {
        TurnCandidate Within;
        TurnCandidate Beyond;
    };
    TurnsFound SearchTurns(const ArmTrial& trial, const TurnSearch& search) const;
    // The turn and swivel that the hand and the elbow ease towards this frame.
    ArmTurns AimedTurns(const TurnsFound& found);
    float BestSwivel(const Swivelling& about, const ArmTrial& trial, Quaternion hand, Vector3 pos, float& score) const;
    // At least `beat` when it cannot be lower.
    float Score(const ArmTrial& trial, const Swivelling& about, Quaternion hand, Vector3 pos, float swivel, bool wide,
                float beat) const;
    float TrunkWeight() const;
    // What the upper arm from `shoulder` to `elbow` costs for coming too near a kept-off point; 0 without any.
    float KeptOffCost(Vector3 shoulder, Vector3 elbow, const Swivelling& about, float swivel) const;
    // What swinging the elbow from its swivel now to `swivel` costs for passing through a kept-off stock on the way.
    float CrossingCost(float swivel) const;
    // The elbow swung so would pass through a kept-off stock, as the wrist left it at the swings tried.
    bool InTheStock(float swivel) const;
    // The item moved as the wrist last moved it, made from the hand turned `turn` degrees about the handle along
    // `handleAxis` at `grip`.
    Swivelling KeptOffFor(Swivelling about, float turn, Vector3 grip, Vector3 handleAxis) const;
    // A trial's hand rotation relative to its forearm and the neutral wrist, and the forearm's line, in its space.
    struct TrialHand {
        Quaternion Relative;
        Vector3 Along;
    };
    TrialHand HandOnTrial(const ArmTrial::Pose& arm, Quaternion hand) const;
    // The forearm roll that the hand rotation `hand` needs with the arm posed so, and a cost for the wrist's bend.
    float WristStrain(const ArmTrial::Pose& arm, Quaternion hand) const;
    // That roll alone, signed.
    float ForearmRoll(const ArmTrial::Pose& arm, Quaternion hand) const;
    // The way the elbow swings from its swivel now to `chosen`: the shorter way round, or past the far end of the
    // range where that wrings the forearm less.
    float SwivelWay(const ArmTrial& trial, Vector3 wrist, Vector3 pole, Quaternion hand, float chosen) const;
    // The swivel this frame eases to, by `k` of the way and no further than `most`, not yet brought within half round.
    float EasedSwivel(float way, float k, float most) const;
    float WorstRollOnTheWay(const ArmTrial& trial, const Swivelling& about, Quaternion hand, float way) const;
    // The hand's turn about the handle this frame eases to, towards `chosen` by `k` of the way, or further where the
    // forearm would be wrung there; the grip frame is at `pos` turned `rot`.
    float EasedTurn(const ArmTrial& trial, Vector3 pos, Quaternion rot, Vector3 pole, float chosen, float k) const;
    bool WrungAtTurn(const ArmTrial& trial, Vector3 pos, Quaternion rot, Vector3 pole, float turn) const;
    bool WrungAt(const ArmTrial& trial, Vector3 pos, Quaternion rot, Vector3 pole, ArmTurns turns) const;
    // The pose this frame goes to, from the one `eased` to towards the one `chosen`, or further where the forearm
    // would be wrung there; the elbow swings by no more than `most` from `fromSwivel`.
    ArmTurns Unwrung(const ArmTrial& trial, Vector3 pos, Quaternion rot, Vector3 pole, ArmTurns eased, ArmTurns chosen,
                     float fromSwivel, float most) const;
    // A hand rotation relative to the forearm and the neutral wrist, split into a swing off the forearm's axis and a
    // twist about it; the axis is in the forearm's space.
    struct WristTurn {
        Vector3 Axis;
        Quaternion Swing;
        Quaternion Twist;
    };
    // With the forearm's rotation and the line from the elbow to the wrist.
    WristTurn TurnOfWrist(Quaternion forearm, Vector3 forearmLine, Quaternion hand) const;
    WristTurn TurnOfWrist(Quaternion hand) const {
        return TurnOfWrist(Lower->Rotation(), Hand->Position() - Lower->Position(), hand);
    }

    // Degrees the elbow may swivel this frame, the wrist going to `wrist`.
    float MostSwivel(Vector3 shoulder, Vector3 wrist, float dt) const;

    Quaternion _clavLocal;       // The shrug, in the shoulder's parent's space.
    Vector3 _wristFromShoulder;  // Where the last least-roll reach put the wrist.
    float _heading = 0.0f;       // The swivel the last least-roll reach chose, before its smoothing.
    bool _snapping = false;      // This reach may take any swivel at once.
    // The hand is turning about the handle out of a turn that left the arm in the trunk, towards one beyond the jump.
    bool _turningOut = false;
};

}  // namespace OstrelKethra::Client
