// Where a standing body's held item goes and how both arms hold it. Late in each frame, after the animation, it places
// the item from the shoulders, facing, look and aim by the way the item is held; keeps it out of walls and the body
// and within the arms' reach; sends the main hand to the grip and the support hand to the support point; and lets
// reloads, the bow and the animation drive the hands where they should. It also turns the head towards the look.
// Main thread only.
#pragma once

#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "avatar/arms/BowHold.h"
#include "avatar/arms/HeadLook.h"
#include "avatar/arms/HeldArms.h"
#include "avatar/arms/HoldBones.h"
#include "avatar/arms/HoldResults.h"
#include "avatar/arms/HoldState.h"
#include "avatar/arms/KeptSlide.h"
#include "avatar/arms/RecentWallBlock.h"
#include "avatar/arms/ReloadHands.h"
#include "avatar/arms/SwingSamples.h"
#include "avatar/arms/TorsoProbes.h"

namespace OstrelKethra::Shared {
class CollisionWorld;
}

namespace OstrelKethra::Client {

struct CharacterEntry;
class AvatarBody;
struct SecondWrist;

class AvatarHold {
public:
    // Switches and tunables for every body; the scenario runner sets them.
    static inline bool WallAvoid = true;
    static inline bool LowReady = true;    // Long guns at low ready.
    static inline bool FrontCarry = true;  // Long guns across the front, with LowReady on too.
    static inline bool SteadyCarry = true;
    static inline bool WristClearOn = true;
    static inline float FrontPitch = 27.0f;  // Degrees.
    static inline float FrontYaw = -38.0f;
    static inline float FrontCant = -15.0f;
    static inline Vector3 FrontButt{-0.03f, -0.06f, 0.06f};  // From the right shoulder, in the carry frame.
    static inline float RifleIdlePitch = 18.0f;
    static inline float RifleIdleYaw = -8.0f;
    static inline bool ClipHands = false;
    static inline float MaxHoldYawOffChest = 70.0f;
    static inline float LowReadyYawOffChest = 50.0f;
    static inline bool FrontGuard = true;
    static inline float CheckWall = -1.0f;  // 0 or more: this wall block instead of the rays.

    static constexpr float MinFrontOfChest = -0.06f;      // Metres, for guns...
    static constexpr float MinFrontOfChestOther = -0.1f;  // ...and the rest.
    static constexpr float ClearMargin = 0.02f;
    static constexpr float SprintDrop = 0.06f;

    AvatarHold(const Animator& skeleton, const CharacterEntry* entry, HeldArms& gear);
    ~AvatarHold();
    AvatarHold(const AvatarHold&) = delete;
    AvatarHold& operator=(const AvatarHold&) = delete;

    void Solve(const HoldState& state, bool dead);
    // Nothing is held: neither hand holds on to what it held last.
    void LetGo() { _results.SupportUsed = false; }

    // The collision world of the wall check; null outside a world.
    void SetWorld(const Shared::CollisionWorld* world) { _world = world; }

    static float GripFree(HoldClass hold, bool support);
    // How the hands' least-roll search weighs a bent wrist for what they hold.
    static BendWeight BendFor(HoldClass hold);
    // Metres the support hand may slide from its point towards the grip, over a grip-to-support span.
    static float MaxSlide(const HoldSpec& spec, float span);
    static Vector3 ChestForward(Vector3 shoulderR, Vector3 shoulderL, Quaternion fallback);
    // The item's rotation that lays its grip axis along `axis` with the knuckles along `knuckle`.
    static Quaternion ItemRot(const HoldSpec& spec, Vector3 axis, Vector3 knuckle);

    Vector3 Face() const { return _look.Face(); }
    Vector3 Look(Vector3 wanted, bool spread) const { return _look.Look(wanted, spread); }
    void BowAfterPose() { _bow.BowAfterPose(); }
    // Once the whole body is posed, legs and all: takes a bow on its way to the back or out of it out of the body once
    // more, and says whether that moved its hand.
    bool ClearTheBowOnceMore();

    const HoldResults& Results() const { return _results; }
    float ClipCarryWeight() const { return _clipCarry; }
    BowHold& Bow() { return _bow; }
    const BowHold& Bow() const { return _bow; }
    const TorsoProbes& Torso() const { return _torso; }
    // How deep each arm lies in the torso: right, then left.
    std::pair<ArmDepthResult, ArmDepthResult> ArmsInTorso() const {
        return {_torso.ArmDepth(_gear.RightHand.get()), _torso.ArmDepth(_gear.LeftHand.get())};
    }
    HeldArms& Gear() const { return _gear; }
    AvatarBody* Body = nullptr;  // The body's collision proxy, owned here; may be missing.

    // The right hand's rotation relative to the model's root in the rifle carry, measured once per model.
    std::optional<Quaternion> RifleIdleHand;
    // For the pose pass's flex switch, which the shoulder shrug and the stride sway honour.
    bool Flex = true;

private:
    struct Solving;

    void Frames(Solving& at) const;
    void LimitFacing(Solving& at);
    void Target(Solving& at);
    void HandgunTarget(Solving& at) const;
    void LongGunTarget(Solving& at);
    void SpearTarget(Solving& at) const;
    Quaternion ClipTurn(const Solving& at, Quaternion fallback);
    void NoteStandingForearm(const Solving& at);
    bool ClipCarryPose(const HoldSpec& spec, Quaternion carry, Vector3& point, Quaternion& rotation) const;
    void StrideSway(Solving& at) const;
    void StowBlend(Solving& at) const;
    static Quaternion OverTheShoulder(Quaternion held, Quaternion upright, Quaternion stowed, float t);
    static Quaternion UprightBow(const Solving& at);
    static void FromWhereTaken(Solving& at, Vector3 grip);
    static float OnItsWay(const Solving& at);
    static bool OnTheBowsSide(const Solving& at, Vector3 grip);
    void SteadyCarryStep(Solving& at);

    void WallCheck(Solving& at);
    float WallBlockOfRays(const Solving& at, float length, float& low) const;
    void WallPose(Solving& at) const;
    void ForgetTheWall();
    void ShrugAndFollow(Solving& at) const;
    void BodyClearance(Solving& at);
    Vector3 ClearFromLastPush(const Solving& at) const;
    // The last push, eased towards the hold once the body has stopped pushing the item out.
    Vector3 EasedPush(const Solving& at) const;
    // An item that the strides keep throwing out stays out while they do, rather than easing back into their way.
    bool StaysOutThroughTheStrides(const Solving& at) const;
    // The hips turned against the carry frame since the last frame faster than a stride sways them.
    bool TurnsUnderTheItem(const Solving& at) const;
    void NoteTheTurn(const Solving& at);
    Vector3 NoFartherOutThanBefore(const Solving& at, Vector3 cleared) const;
    void ReachPasses(Solving& at);
    static bool AimedLongGun(const Solving& at);
    bool HungAtTheSide(const Solving& at) const;
    bool TurnedAwayByAWall() const;
    // The reach's place and turn of the frame before are kept while they serve.
    bool KeepsItsReach(const Solving& at) const;
    // The hold's place lies where it lay against the body the frame before, as while the body stands and looks one way.
    bool HoldStandsStill(const Solving& at) const;
    void KeepLastFrameReach(Solving& at, Vector3 from, Quaternion unturned);
    // A place kept from the frame before: the hold's place and turn it was kept from, and the move and turn from them,
    // in the carry frame.
    struct KeptReach {
        Vector3 From;
        Quaternion Unturned;
        Vector3 By;
        Quaternion Turn;
    };
    bool KeepPushedOut(Solving& at, const KeptReach& kept, float deepest);
    bool KeepWhereItLay(Solving& at, const KeptReach& kept, float deepest);
    bool ReachServes(const Solving& at, Vector3 p, Quaternion r, float deepest) const;
    float InTheBody(const Solving& at, Vector3 p, Quaternion r) const;
    void FrontGuardStep(Solving& at);
    Vector3 Clear(const HoldSpec& spec, Node& item, bool sideways, Vector3 p, Quaternion r, Quaternion frame,
                  float aim) const;
    std::optional<Vector3> ClearAside(const HoldSpec& spec, Node& item, Vector3 p, Quaternion r, Vector3 way) const;
    Vector3 ClearAfresh(const Solving& at) const;
    float SupportOver(const HoldSpec& spec, Vector3 p, Quaternion r) const;
    Vector3 WithinReach(const HoldSpec& spec, Vector3 p, Quaternion r) const;
    Vector3 SupportWithinReach(const HoldSpec& spec, Vector3 p, Quaternion r) const;
    void SupportReachRoundTheBody(Solving& at) const;
    float RoundTurnShare(const Solving& at, float takenBack) const;
    static Vector3 TurnsAbout(const Solving& at);
    // Turns the holding hand about the wrist, by at most `mostTurn` degrees in all, until the item lies out of the
    // body.
    void WristClear(HandFrame& main, Node& item, int skip, float mostTurn) const;

    void MainHand(Solving& at);
    static bool HasStock(const Solving& at);
    static constexpr float StockMargin = 0.005f;  // Metres the stock keeps clear of the upper arm's surface.
    // How much more the elbow weighs a stock in its arm at the hip than aimed: there the wrist has already turned the
    // stock as far as the trunk and the second hand let it, and the elbow must take it the rest of the way. The weight
    // falls to that of an aimed stock as the gun is raised.
    static constexpr float StockAtTheHipWeight = 2.0f;
    // Metres a second that the holding elbow may swing at the hip beyond the wrist's move. There the elbow's best swing
    // can lie either side of the stock, and where it crosses over as the look turns, eased alone it swung 30 mm in a
    // frame, back and forth as the look turned on. Held to 0.25, the second hand of another's body sprinting up a
    // hillside snapped to and fro on the fore-end 8.1 times a second, against 6.1 at this speed, as eased freely.
    // Aimed, the elbow swings as fast as the raise takes it.
    static constexpr float HipSwivelSpeed = 0.3f;
    float HoldingArmRadius(const Solving& at) const;
    // The stock's points within the holding upper arm's reach, for its elbow to keep off; none for an item without one.
    std::optional<HandFrame::KeptOff> StockOffTheArm(const Solving& at);
    void ClearOfTheBody(Solving& at);
    // The wrist turns the item off the body this frame, after the reach, once the hand holds it by more than half.
    bool WristClears(const Solving& at) const;
    static constexpr float WristClearsFrom = 0.5f;  // Of the main hand's weight.
    static constexpr float WristMostTurn = 50.0f;   // Degrees.
    // The most that the wrist may turn the item off the body: all of `WristMostTurn` once the hand holds it fully, and
    // as the hand lets go of the item or takes it back, from none where the wrist starts turning it.
    static float WristTurnAtMost(const Solving& at);
    // The item's point `local` where the main hand will take it, judged by where it left it last time.
    Vector3 WhereTheHandTakes(const Solving& at, Vector3 local) const;
    void RememberWhereTheHandLeft(const Solving& at);
    void TurnOffTheBody(Solving& at);
    // Metres of the item in the holding upper arm as the arm lies now, at its deepest point; negative when clear.
    float StockInHoldingArm(const Solving& at) const;
    // Metres the item lies nearer the holding upper arm than the stock's margin, 0 when clear of it.
    float NearerThanItsGap(const Solving& at) const;
    // The holding arm out of the trunk and the item out of that arm's upper arm, as they lie now.
    bool ArmAndStockClear(const Solving& at) const;
    // Where the hold aims the item, from the holding shoulder in the body's frame.
    struct AimKey {
        Vector3 FromShoulder;
        Quaternion Turn;
    };
    AimKey AimOf(const Solving& at) const;
    // The stock has been tried at each swing of the elbow for this item, and the wrist turns it off the body now.
    bool SwingsTried(const Solving& at) const;
    // The swings tried still serve the hold's aim now.
    bool SwingsServe(const Solving& at) const;
    // Swings the holding elbow through the search's range, the wrist turning the item at each from `reachedHand`, the
    // hand's rotation as the reach left it, and notes how deep it left the stock in the upper arm there.
    void TryEverySwing(Solving& at, Quaternion reachedHand);
    // Where this frame's swing leaves the arm in the trunk or the stock in the arm: adds where the wrist left the stock
    // there, where the samples so far were wrong, and tries swings nearer this one.
    void TrySwingsNearThisOne(Solving& at, Quaternion reachedHand);
    class SwingTrial;
    SecondWrist SecondHandsHold(const Solving& at) const;
    void TurnStockOffTheArm(Solving& at);
    void SupportHand(Solving& at);
    float StraightThroughTrunk(Vector3 shoulder, Vector3 wrist, float bodyScale) const;
    // Of the second arm's length: the second hand slides along the item until its wrist lies this near the shoulder.
    static constexpr float SlideReachShare = 0.985f;
    float SlideToReach(const HoldSpec& spec, Vector3 support, Vector3 grip, Quaternion rot, float kept) const;
    // The support hand's slide for the item as it lies now, keeping what it can of the last frame's.
    float SupportSlide(const Solving& at, Vector3 support, Vector3 grip, Quaternion rot) const;
    static bool KeepsTheSlide(const Solving& at);

    HeldArms& _gear;
    HoldBones _bones;
    HoldResults _results;
    TorsoProbes _torso;
    HeadLook _look;
    ReloadHands _reload;
    BowHold _bow;
    // While the bow is on its way, the pole of its hand's reach out of the body once more.
    std::optional<Vector3> _bowHandPole;
    std::unique_ptr<AvatarBody> _body;
    const Shared::CollisionWorld* _world = nullptr;

    float _wall = 0.0f;
    float _wallLow = 0.0f;
    RecentWallBlock _recentBlock;  // What the wall rays found.
    // The body clearance's last push, in the carry frame, and the item it moved: the next frame's clearance starts
    // from it, so that an item deep in the body keeps leaving it the way it did.
    Vector3 _clearedBy;
    Vector3 _clearedFrom;  // The hold's place it pushed from, from the shoulders in the carry frame.
    Handle<Node> _clearedOf;
    bool _clearedAlong = false;  // The last push kept the way of the one before it.
    float _outFor = 0.0f;        // Seconds since the body last pushed the item further out.
    // The hips' and the carry frame's rotations when the item was last cleared of the body.
    Quaternion _hipsWere;
    Quaternion _carryWas;
    float _turnedFor = 0.0f;    // Seconds since the body last turned round under the item.
    bool _outFromTurn = false;  // The item still lies out where such a turn pushed it.
    Vector3 _holdInRoot;        // The hold's place that it pushed from, in the body's root frame.
    // How far, in the carry frame, the reach passes last moved and turned the item from its hold, and the item; none
    // while they had no need to move it.
    Vector3 _reachedBy;
    Quaternion _reachedTurn;
    Handle<Node> _reachedOf;
    Vector3 _reachedAt;  // Where the reach passes last left the item, from the shoulders in the carry frame.
    bool _carrySet = false;
    Vector3 _carryPos;
    Quaternion _carryRot;
    float _carryAim = 0.0f;
    Quaternion _carryTrunk;  // The trunk's rotation in the carry frame at the last steady carry.
    float _clipCarry = 0.0f;
    float _reloadCurl = -1.0f;
    KeptSlide _slide;
    // The stock's points near the holding arm, kept between frames for their storage only: room for a long gun's, made
    // with the body so that an aimed first frame allocates nothing.
    static constexpr std::size_t StockPointsRoom = 256;
    std::vector<Vector3> _stockNearArm;
    // How the stock last left the holding upper arm at the hip, and the item it was for.
    struct StockSide {
        Vector3 Way;               // In the world; zero before that item's stock first had to leave the arm.
        bool OtherServed = false;  // The other side would have left it shallower in the arm by enough to change to.
    };
    StockSide _stockSide;
    Handle<Node> _stockSideOf;
    // Where the main hand last left the item, from the place the hold aimed it at, and the item: the wrist's turns,
    // the hand's turn about the grip and a reach that fell short all move it, and the next reach's elbow keeps off the
    // stock where they will take it again.
    Vector3 _leftFromTarget;
    Quaternion _turnedFromTarget;
    Handle<Node> _leftOf;
    // Metres the wrist left the stock nearer the holding upper arm's line than its gap, at each swing of the elbow
    // the search tries, for the item and the hold's aim at it when they were tried.
    SwingSamples _stockBySwing;
    Handle<Node> _swingsOf;
    AimKey _swingsFor;
    float _swingsAge = 0.0f;  // Seconds since they were tried.
    // The main arm's turns at its last full reach, and the item it held: as a swing or a throw gives the hand back, it
    // goes back to them.
    HandFrame::ArmTurns _fullTurns;
    Handle<Node> _fullTurnsOf;
    float _mainWeightWas = 0.0f;  // Of the main hand's reach in the last solve.
    // The animated main forearm as it lay while the body last stood, in the carry frame, and the item carried.
    Quaternion _standingForearm;
    Handle<Node> _standingForearmOf;
    bool _standingForearmKnown = false;  // The body has stood with empty hands or such an item since it was made.
};

}  // namespace OstrelKethra::Client
