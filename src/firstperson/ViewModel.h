// The player's arms and held item under the first-person camera. There is one per camera; the latest made is Main.
//
// The world view drives it once a frame, in this order: the bow and throw fields below, UseCharacter, UseGloves,
// SetGun, SetGunHands, TriggerPull, GunMagAway, then reads GunOverReach back into the gun view, fills a Motion and
// calls AnimateFrame, poses a held bow's string and calls SetVisible. It calls SetItem when the held item changes,
// Adopt for every held model it makes, and Shot, Use and SwingStarted on those events. Main thread only.
//
// The arms are the player's own character (ViewArms) when there is one, else two procedural arm meshes.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "firstperson/ForeEndHold.h"
#include "firstperson/ViewModelMotion.h"
#include "firstperson/arms/Frame.h"
#include "firstperson/arms/ViewModelArm.h"
#include "firstperson/arms/ViewPoses.h"
#include "firstperson/arms/procedural/ArmBuilder.h"
#include "firstperson/bow/BowHandState.h"
#include "firstperson/bow/BowNocking.h"
#include "firstperson/bow/BowParts.h"
#include "firstperson/fidget/IdleFidgets.h"
#include "firstperson/fidget/IdlePoseState.h"
#include "firstperson/interact/InteractHandState.h"
#include "firstperson/swing/ClipMotion.h"
#include "firstperson/swing/ImpactSwings.h"
#include "firstperson/swing/SwingReach.h"
#include "platform/render/Fwd.h"
#include "platform/render/PropertyId.h"
#include "platform/scene/Component.h"
#include "shared/world/view/LookSway.h"
#include "weapons/WeaponRig.h"

namespace OstrelKethra::Client {

struct ArmGoal;
struct ArmReach;
struct BodyFrame;
struct InteractHandGoal;
class InteractPlan;

class ViewArms;
struct CharacterEntry;
namespace HandPoses {
struct Entry;
struct HandShape;
}  // namespace HandPoses

class ViewModel final : public Component {
public:
    using Motion = ViewModelMotion;
    using Arm = ViewModelArm;

    // Tunables that scripts overwrite while the game runs.
    static inline float DrawLowerShare = 0.2f;  // Of the lowering that stays while a baked draw plays.
    static inline float ClipMinDepth = 0.22f;   // Nearest a baked clip may bring the grip to the eye.
    static inline float UseTime = 1.1f;         // Seconds of the use motion when it plays from a baked clip.
    static inline float UseFreeze = -1.0f;      // From 0 up, holds the use motion at that share.
    static inline Vector3 Shoulders{0.0f, -0.29f, -0.04f};
    static inline float TriggerTime = 0.16f;             // Seconds for a full stroke of the trigger finger.
    static inline bool ToolHands = false;                // Show the hands also for items that are shown without them.
    static inline std::string LastForeEnd;               // What the last search along a fore-end found.
    static inline Vector3 ClipAxes{1.0f, 0.85f, 0.35f};  // How much of a baked clip's travel each axis keeps.
    // Shares of the baked swing, use and draw motions.
    static inline float ClipScale = 0.55f;
    static inline float UseScale = 0.6f;
    static inline float DrawScale = 0.5f;
    static inline float ClipTurn = 0.6f;       // Of a baked swing's or use's turn,
    static inline float DrawTurn = 0.35f;      // and of a baked draw's.
    static inline float FollowShare = 0.25f;   // Of the time after a missed baked blow spent following through,
    static inline float FollowTravel = 0.35f;  // and how far of the clip's way and turn it goes.
    static inline float FollowTurn = 0.2f;
    static inline Vector3 Mouth{0.0f, -0.12f, 0.17f};
    static inline bool ClipElbows = false;  // Elbow hints from the baked clips.
    static inline float ClipElbowNeutral = 0.55f;

    static constexpr float FieldOfView = 62.0f;
    static constexpr float GunFieldOfView = 68.0f;
    static const PropertyId FovId;

    static ViewModel* Main() { return _main; }

    static ViewModel* Create(Camera* camera);
    ViewModel();
    ~ViewModel() override;

    // Inputs, written by the world view each frame.
    Vector3 BowAimPoint;
    bool HasBowAimPoint = false;
    float BowDraw = 0.0f;
    float ThrowRaise = 0.0f;
    bool BowNocked = true;
    bool BowNoArrows = false;
    float BowNock = 1.0f;
    float TriggerPull = 0.0f;  // What the gun view asks of the trigger finger.
    bool GunMagAway = false;   // A reload has the gun's magazine off its seat: the hands feel the gun without it.
    bool BareHandsShown = false;

    // How the held bow came out, for scripts: how far the string, the arrow's way and the bow hand are off, how far the
    // limbs stay from the crosshair (degrees), and where the arrow's head is. -1 when not measured.
    float BowStringOff = -1.0f;
    float BowArrowOff = -1.0f;
    float BowGripOff = -1.0f;
    float BowCrosshairClear = -1.0f;
    float BowTipRight = 0.0f;
    float BowTipUp = 0.0f;

    // How far the world view's nock progress and draw have come.
    BowNocking Nocking() const { return {BowDraw, BowNock, BowNocked, BowNoArrows}; }
    bool HandOnString() const { return Nocking().HandOnString(); }
    bool ArrowShown() const { return Nocking().HandOnString(); }
    // The held bow's root; null when no bow is held.
    Node* VmBow();
    // After the animation: bends the string to the fingers that draw it, keeps an arrow being nocked in the hand, and
    // measures.
    void PoseBowString(Node* root);
    // Between the index and middle fingers of the character's hands; false without them.
    bool LeftFingers(Vector3& point);
    bool RightFingers(Vector3& point);

    // Where the left hand waits while a thumb fidget has not reached the edge, how far the thumb stays off it, and
    // the point the edge is turned towards; all in the view model's frame.
    static constexpr Vector3 ThumbAway{-0.2f, -0.5f, 0.24f};
    static constexpr float ThumbClear = 0.005f;
    static constexpr Vector3 ThumbHeadAt{-0.05f, -0.13f, 0.5f};
    // Metres between where the thumb was wanted on the edge and where it landed; -1 while no thumb fidget runs.
    float ThumbMiss = -1.0f;

    // The deepest that either hand sank into the gun's surface at the last measurement; 0 when not measured.
    float GunHandDepth = 0.0f;

    // No idle fidget may start while this is true.
    bool IdleBusy() const;
    // Whether a fidget suits the held item and the way it is held.
    bool IdleFits(const IdleFidgets::Fidget& fidget);
    // The bare hands are up for a fidget of their own.
    bool IdleBareUp() const;
    // The draw a fidget plucks the bow's string to.
    static float IdleBowDraw(ItemId item);
    // The held blade's edge, in the item's frame: its two ends and the way it faces. Measured once per item.
    bool Edge(Vector3& a, Vector3& b, Vector3& n);
    // The arm's rest grip on the shown gun, when its grip node hangs from the gun.
    bool GunRestGrip(bool left, Pose& grip) const;

    // The interaction the hands perform instead of holding the item; set by the world view, which owns it.
    InteractPlan* Interact = nullptr;
    // The leading hand and its target, in viewport coordinates, and the largest hand weight of the frame.
    Vector2 InteractScreenHand;
    Vector2 InteractScreenTarget;
    float InteractWeight = 0.0f;

    // The farthest point between the eye and a camera-space point that an arm of this reach from the shoulder can
    // touch; the point nearest the shoulder when none can.
    static Vector3 OnSightLine(const Node& camera, Vector3 point, Vector3 shoulder, float reach);
    // Where the palm goes so that the fingertip, `tip` from it in the world, lands on that sight line: the farthest
    // point of it for which the palm is within the arm's reach.
    static Vector3 PalmForFingertip(const Node& camera, Vector3 point, Vector3 shoulder, float reach, Vector3 tip);

    // How far the character's arms fall short of the gun's grips; -1 when not measured.
    float GunOverReach = -1.0f;
    int AnimatedFrame = -1;
    int AnimatedCount = 0;

    void SetItem(ItemId item);
    void SetGun(Node* gun, const WeaponRig* rig);
    // In the gun's space.
    void SetGunHands(const HandTarget& left, const HandTarget& right);
    void UseCharacter(int playerId);
    void UseGloves(ItemId gloves);
    // Converts a held model's materials for drawing under the view model's projection.
    void Adopt(Node& model);
    MaterialPtr Convert(const MaterialPtr& source);
    void SetVisible(bool visible);

    void AnimateFrame(float dt, const Motion& motion);
    // The small events.
    void Shot() { _reload = 0.0f; }
    void Use() { _use = 0.0f; }
    void SwingStarted();
    // The swing played with the held item; see ImpactSwings. It must not be changed.
    SwingPoses::Swing SwingFor(SwingStyle style, const ViewPoses::HoldPose& pose, bool backhand);

    ViewArms* RealArms() const { return _real; }
    Node* Holder() const { return _holder.Get(); }
    Node* Root() const { return GetNode(); }
    ItemId Item() const { return _itemId; }
    const ViewPoses::HoldPose& CurrentPose() const { return *_pose; }
    Node* Gun() const { return _gun.Get(); }
    const Arm& ArmOf(bool left) const { return left ? _armL : _armR; }
    float CamFov() const;

    // The hands on the gun, and the override of hand poses: see the gun hands' source.
    void PlaceGunArms();
    // How far a gun posed there, in the camera's space, must come back for the arms to reach its grips.
    float ReachPull(Vector3 origin, Quaternion rotation) const;
    // That hand's grip node while the arm shows.
    Node* GripOf(bool left) const;
    // The gun when one is shown, else the held item's node.
    Node* ItemFrame() const;
    // In the world: the gun's grip point, or the wrist.
    Vector3 ItemPivot() const;
    // The built-in hold on the shown gun is final: the support hand waits for no search along the fore-end.
    bool HoldSettled() const { return !_gun || !_holdWaits; }
    // The hand as it now holds the item, in the form the hand-pose store keeps; none without character arms.
    std::optional<HandPoses::HandShape> CaptureHand(bool left) const;

private:
    friend class ViewModelTest;

    void Init();
    Node* NewChild(std::string name, Node* parent) const;
    void NewArm(Arm& arm, const std::string& name);

    // Poses
    void SetPose(const ViewPoses::HoldPose& pose);
    void PlaceArm(Arm& arm, const ViewPoses::Grip& grip, const Frame& parentRest, Node* parent, bool left);
    MeshPtr ArmMesh(const ArmSpec& spec);
    void RefreshActive();
    void ShowArm(Arm& arm) const;

    // Animation
    void SetFovGlobal(bool gun) const;
    void AnimateGun(float dt, const Motion& motion);
    void AnimateTool(float dt, const Motion& given);
    // The motion with as much of the sprint as a blow leaves: a blow takes the arm out of the sprint's carry.
    Motion BlowOverSprint(float dt, const Motion& given);
    // Steps the tool's use, reload, crouch and bare-hand ramps and answers the shares that the frame's other steps
    // read.
    struct ToolShares;
    ToolShares StepToolShares(float dt, const Motion& motion, const ViewPoses::HoldPose& pose);
    // Poses the pivot, the wrist and the item for the keyed hold, the act and the baked clips; answers where the left
    // hand goes. `held` is the grip point and the item's rotation in the pivot's space.
    Vector3 PlaceTool(const Motion& motion, const ViewPoses::HoldPose& pose, const ToolShares& shares,
                      const Pose& held);
    // Brings the wrist back as the bow's string is drawn, and up as a throw is readied.
    void RaiseForBowAndThrow(Quaternion itemRot, float aim);
    void KeepToolInView(const Motion& motion, const ViewPoses::HoldPose& pose);
    // The hands on the held tool, or the bare hands: their rotations, the bow's string hand, the forearms and the arms.
    void PoseToolArms(const Motion& motion, const ViewPoses::HoldPose& pose, const ToolShares& shares,
                      const HandPoses::Entry* entry, Quaternion itemRot);
    // Turns and moves the held tool, rock or bow by the playing fidget.
    void IdleItem(const ViewPoses::HoldPose& pose);
    // Adds to the fidget's roll of the item, by `face` of the way, what turns the blade's edge towards the eye.
    void RollEdgeToView(float& roll, float face) const;
    // Turns the item by `turn` (Euler degrees, in the item's frame) about its grip point, which stays in place, and
    // moves it by `offset` in the view model's frame.
    void TurnAboutGrip(const ViewPoses::HoldPose& pose, Vector3 turn, Vector3 offset);
    // Leans the wrist so that the edge's middle, in the item's frame, comes towards where the thumb's head waits.
    void LeanEdgeToThumb(Vector3 edgeMiddle, float weight, float face);
    // Moves the held model off the hand along the fidget's flight.
    void Toss(const IdleFidgets::Fidget& fidget, float share, float weight, Node& holder);
    // The character's hands during tool, rock and bare-hand fidgets; false when the normal pass poses them.
    bool IdlePoseArms();
    std::optional<Pose> IdleHand(const HandTrack* track, FingerValues& curls);
    // Asks the character arm to close that hand's fingers on the arm's grip shape.
    void FitArm(const Arm& arm, bool left);
    // Asks the character arm to close that hand's fingers on the held item's real surface.
    void MeshFitArm(const Arm& arm, bool left);
    Vector3 TriggerRest(const GripSurface* surface);
    // The node that carries the held item's mesh, looked up again only when the item or that node changed.
    Node* HeldSpace();
    // The left hand of a thumb fidget, running its thumb along the edge.
    std::optional<Pose> ThumbHand(const IdleFidgets::Fidget& fidget, float share, float weight, FingerValues& curls);
    // The thumb's next correction, from where it landed on the edge.
    void ThumbFeedback();
    // A gun fidget turns the gun while character hands hold it.
    bool IdleGunHandsOn() const;
    // Measures how far the hands sink into the turning gun, and moves them back out of it.
    void IdleClearMeasure();
    void IdleClearApply();
    Vector3 ClearOf(bool left, float weight, Vector3 clear);
    // The character's hands reach as the interaction plan says; false when it did not take them.
    bool PoseInteract();
    // Sets the goal of one hand from the plan; false when the plan leaves that hand alone.
    bool ReachForPlan(bool left, InteractPlan& plan, const Node& eye, const BodyFrame& body, float fovRatio,
                      ArmGoal& goal);
    // Where the hand goes in the world and how it is turned: pulled back along the line of sight to within the arm's
    // reach and turned partly along the arm; for a pointing hand, the palm that puts the fingertip there.
    Pose AimHand(bool left, const InteractPlan& plan, const InteractHandGoal& hand, const ArmReach& reach,
                 const Node& eye, float fovRatio);
    // From the hand's rest towards its aimed pose by the weight, on a small arc, with the plan's finger curls.
    void BlendHandGoal(bool left, const InteractPlan& plan, const InteractHandGoal& hand, const Pose& aimed,
                       float weight, ArmGoal& goal);
    // Where the most weighted hand and its target are on the screen, for scripts.
    void NoteLeadingHand(bool left, const InteractPlan& plan, float weight, const Pose& grip, float fovRatio);
    // A hand that the plan does not use keeps hold of the held item; a bare hand is left without a grip of its own.
    void HoldFreeHand(bool left, ArmGoal& goal);
    // Learns where the pointing fingertip is from the palm, for the next frame's aim.
    void MeasureFingertip(bool left, bool used, const ArmGoal& goal);
    // The arm's grip in the view model's frame; none while the arm is hidden.
    std::optional<Pose> GripPoseOf(const Arm& arm) const;
    void BowAim(float aim);
    void BowHandOnString();
    // Takes the drawing hand back to the quiver for the next arrow, and home again.
    void QuiverReach();
    void NockedArrowInHand(Node* root);
    // How far the string is off the drawing fingers (none while they do not draw it), the arrow off the aim and the bow
    // hand off its grip.
    void MeasureBow(Node* root, bool onString, const Vector3* fingers);
    // How far the limbs stay from the crosshair, and where the arrow's head is seen.
    void MeasureBowFromEye(Node* root);
    bool FingersOf(bool left, Vector3& point);
    // How far the held model reaches in front of the right grip point.
    float ItemLength(const ViewPoses::HoldPose& pose) const;
    // The corners of the boxes round the held model's meshes and points along their edges, in the item's space.
    void ItemCorners(std::vector<Vector3>& corners) const;
    // The swing to play, cut short where the blow meets what the aim has found in front of it.
    SwingPoses::Swing SwingToContact(const Motion& motion, const ViewPoses::HoldPose& pose, const Pose& held,
                                     Vector3 lean);
    void PlaceRoot(float dt, const Motion& motion, float aim, float lowered, float bareDown);
    void FollowForearmFrom(Arm& arm, Quaternion still) const;
    void FollowForearm(Arm& arm, Quaternion itemRot) const;
    void KeepGripOffScreen();
    // Brings the held item back to the screen's edge when the pose would carry it wholly past; `weight` 0 leaves it.
    void KeepItemInView(float weight);
    // Brings most of the right hand on the item onto the screen, the item with it, when the pose would carry it past.
    void KeepHandInView(float weight);
    void StepTrigger(float dt, float aim);
    void MeasureOverReach();

    // Hands on the gun and on the item
    void HoldOnItem(const WeaponRig& rig);
    void Put(Arm& arm, Vector3 point, Vector3 axis, Vector3 knuckle, float diagonal) const;
    // The support hand's hold on a long gun's fore-end, in the gun's space; nothing while its grip surface is built or
    // searched, nothing for good without one.
    std::optional<Pose> SearchForeEnd(const WeaponRig& rig, Vector3 near, Vector3 axis);
    // The gun's grip surface is built and searched along its fore-end.
    bool ForeEndReady(ItemId gun) const;
    void OverrideHands(const HandPoses::Entry* entry, float share, bool gun);
    void OverrideHand(Arm& arm, const HandPoses::HandShape* hip, const HandPoses::HandShape* aim, float share,
                      bool gun) const;
    void PoseRealArms();
    void SwimArms(const Motion& motion);

    // Baked clips
    static ClipMotion Clips();
    bool SwingsByClip(const Motion& motion, const ViewPoses::HoldPose& pose) const;
    // The grip point and item rotation that the swing, use and draw clips give, when any of them acts.
    std::optional<Pose> ClipPose(const Motion& motion, const ViewPoses::HoldPose& pose, bool swingByClip,
                                 bool useByClip, bool drawByClip, const Pose& held);
    std::optional<Pose> ClipSwing(const Motion& motion, const ViewPoses::HoldPose& pose, const Pose& held);
    std::string_view HoldTrack(bool gun, float aim) const;
    void ClipElbowHints(bool gun, float aim);

    static inline ViewModel* _main = nullptr;

    ViewArms* _real = nullptr;
    bool _realTried = false;
    const CharacterEntry* _realEntry = nullptr;
    Camera* _cam = nullptr;
    Handle<Node> _pivot, _wrist, _item, _left, _holder;
    Arm _armR, _armL;
    const ViewPoses::HoldPose* _pose = nullptr;

    ShaderPtr _shader;
    MaterialPtr _armMat;
    TexturePtr _clothTex, _skinTex;
    std::map<MaterialPtr, MaterialPtr> _converted;
    std::unordered_map<std::uint64_t, MeshPtr> _meshes;

    float _use = 1.0f;
    float _reload = 1.0f;  // The ramp after a shot.
    float _crouch = 0.0f;
    float _blowOverSprint = 0.0f;  // How much of the sprint's carry a blow has taken away, 0 to 1.
    bool _punchLeft = false;
    bool _leftPunching = false;
    LookSway _look;
    float _stepPhase = 0.0f;
    float _speed = 0.0f;
    Vector3 _lastEye;
    bool _hasEye = false;
    float _bareUp = 0.0f;
    bool _visible = true;
    float _pull = 0.0f;
    float _aimNow = 0.0f;
    float _trig = 0.0f;
    bool _holdWaits = false;  // The support hand waits for the gun's grip surface, or for its search along it.
    ForeEndHold _foreEnds;
    ItemId _itemId = ItemId::None;
    Handle<Node> _gun;
    const WeaponRig* _gunRig = nullptr;
    Quaternion _gunRest;
    std::set<const Node*> _adoptedGuns;
    HandTarget _gunLeft, _gunRight;
    FingerValues _curlR{}, _curlL{};  // Of the swimming hands.

    ImpactSwings _swings;
    SwingReach _reach;
    std::vector<Vector3> _corners;  // Of the held model, measured again for every frame of a blow that meets something.
    std::vector<Vector3> _inView;   // The corners of the held model's boxes in the eye's space, this frame.
    Handle<Node> _meshSpace;
    ItemId _meshSpaceItem = ItemId::Count;
    // Where the trigger finger rests on the gun in hand, in the gun's space: a search along its surface that gives the
    // same answer for as long as the same gun is held.
    struct RestCache {
        const GripSurface* Surface = nullptr;
        const WeaponRig* Rig = nullptr;
        Vector3 Point;
    } _triggerRest;
    BowHandState _bow;
    IdlePoseState _idle;
    InteractHandState _interact;
};

}  // namespace OstrelKethra::Client
