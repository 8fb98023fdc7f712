// Makes a body's hands hold the real mesh of its item rather than a generic fist. For each hand it measures once per
// item, on a background task, where the palm must sit to just touch the surface, moves the hand's grip frame there
// (backing off when the item would press into the body), and each frame has the finger solver curl the fingers onto
// the surface: the index on the trigger or resting beside it, the thumb along a pistol's grip, the fingers squeezed
// in a strike. Long tools also slide through the hands. Main thread only; the seat tasks read only their own copies.
#pragma once

#include <optional>

#include "avatar/arms/HeldArms.h"
#include "avatar/arms/SeatJob.h"
#include "hands/solver/HandGrip.h"

namespace OstrelKethra::Client {

class AvatarBody;
struct HeldPoints;
struct WeaponRig;

class AvatarGrip {
public:
    static inline bool Enabled = true;
    // Off, the palms are still seated on the item but no finger is solved onto it: the fingers keep the curls that
    // the pose pass gave them. For runs that judge the body and not the fingers, whose solves cost the most.
    static inline bool WrapFingers = true;
    static inline float ReseatDelay = 0.25f;  // Seconds the support target must stay away before a new seat.
    static inline float ReseatEase = 0.2f;    // Seconds from the old seat to the new, for either hand.
    // Seconds that the support seat waits at most for the main hand's fingers to come to rest on the item, besides
    // the frames in which the main hand waits for the workers to solve its grip.
    static inline float MainRestWait = 0.5f;
    static constexpr float Range = 15.0f;  // Metres from the camera beyond which no hand grips.

    // What the pose pass tells the grip each frame.
    struct State {
        HoldClass Hold = HoldClass::Unarmed;
        float Aim = 0.0f;
        float Recoil = 0.0f;
        float Stow = 0.0f;
        float SupportCurl = -1.0f;  // A reload's scripted support curl; negative when none.
        float Strike = 0.0f;        // The release of a melee swing, 0..1.
        bool SupportUsed = false;   // The support hand is on the item.
        bool Down = false;          // Dead, knocked down, seated or swimming.
        Vector3 SupportAt;          // World: where the support hand's grip frame goes.
        float Distance = 0.0f;      // Metres to the camera.
        // How much of the item's place the arm solve sets, wherever the hand sits on it: the main reach's weight when
        // it reached. Moving the grip point within the hand moves the item only by the rest.
        float Placed = 0.0f;
    };

    AvatarGrip(const Animator& skeleton, HeldArms& gear);

    // Before the arm solve: the main seat's share, and the haft sliding through the hands. `dt` 0 snaps the share.
    void BeforeHold(float action, float dt);
    // After the arms and the finger curls: seats the palms and wraps the fingers.
    void Update(const State& st, float dt);

    static float AlongFor(HoldClass hold, bool support);
    static float FirmSqueeze(HoldClass hold);
    // Whether the fist's fingertips curl round the haft with their middle joints, where the haft lies deep enough in
    // the palm for that.
    static bool CurlsTips(HoldClass hold) { return FirmSqueeze(hold) > 0.0f; }
    static float HaftSlide(ItemId item);
    // Whether the palms are seated on the item: a bow's hands hold its grip and string as they are.
    static bool Seats(HoldClass hold);
    static bool IsTriggerGun(ItemId item);
    // Where the index finger rests off the trigger, in item space.
    static Vector3 RestPointOf(const GripSurface* surface, const WeaponRig& rig);

    const HandRig& Rig(bool left) const { return (left ? GripL : GripR).Rig(); }
    GripTarget& MainTarget() { return _main; }
    GripTarget& SupportTarget() { return _support; }
    bool Measuring() const { return _mainJob.Running() || _supJob.Running(); }
    bool MeasuringSupport() const { return _supJob.Running(); }
    bool SupportSeated() const { return _supSeated; }
    // How much of the main palm seat the hand takes now: less where the whole seat would push the item into the body.
    float MainSeatShare() const { return _seatK; }
    // Whether a hand still slides from one palm seat to another.
    bool Reseating() const { return (_seatSet && _seatK != _seatWant) || _reseating; }

    HandGrip GripL;
    HandGrip GripR;
    bool MainOn = false;
    bool SupportOn = false;
    GripRequest MainReq;
    GripRequest SupportReq;
    float MainSeat = 0.0f;  // Metres, the last palm seats.
    float SupportSeat = 0.0f;
    float Slide = 0.0f;          // Metres along a tool's haft.
    AvatarBody* Body = nullptr;  // Set by the pose pass before each update.

private:
    void ReserveRoom();
    struct Creation {
        Vector3 Local;  // The grip frame's, in the hand's space.
        Vector3 Offset;
        float Palm = 0.0f;
    };

    HandFrame* MainChain() const { return _gear.Main(); }
    HandFrame* SupportChain() const { return _gear.Support(); }
    bool LeftMain() const { return _gear.HeldSpec.LeftMain; }
    HandGrip& MainGrip() { return LeftMain() ? GripL : GripR; }
    HandGrip& SupportGrip() { return LeftMain() ? GripR : GripL; }
    const Creation& CreationOf(const HandFrame& arm) const { return arm.Left ? _defL : _defR; }

    void Restore(HandFrame* arm) const;
    bool ItemChanged(Node* holder) const;
    void Forget(Node* holder);
    void ApplySeatShare(float dt);
    bool BindSurface(const State& st, Node* holder);
    bool MainSeatReady(const State& st);
    void PushOutOfFist(const HandFrame& arm);
    void KeepOutOfBody(Node& holder, float placed);
    float IntrusionAt(const Node& holder, const HeldPoints& held, const HandFrame& arm, float share, float placed);
    void GripMain(const State& st);
    void GripSupport(const State& st, Node& holder, float dt);
    bool SupportSeatReady(const State& st, Node& holder, float dt);
    bool MainHandAtRest(float dt);
    int MainRests();
    void WatchReseat(const State& st, Node& holder, float dt);

    void StartMainSeat(const State& st);
    void FinishMainSeat();
    void StartSupportSeat(const State& st, Vector3 target, Quaternion rotation);
    void FinishSupportSeat();
    void PlaceFrame(HandFrame& arm, Vector3 seat) const;
    void HoldSeatForNextSolve(HandFrame& arm);
    void ApplyPendingSeat();

    HeldArms& _gear;
    GripTarget _main;
    GripTarget _support;
    Creation _defL;
    Creation _defR;

    ItemId _item = ItemId::Count;
    Handle<Node> _holder;
    bool _hadHolder = false;
    bool _mainSeated = false;
    bool _supSeated = false;
    bool _restSet = false;
    Vector3 _restModel;
    float _wMain = 0.0f;
    float _wSup = 0.0f;
    float _fadeStep = 1.0f;  // Of the weights, this frame.

    Vector3 _supAt;
    float _supFarFor = 0.0f;
    bool _reseating = false;
    float _supEase = 1.0f;
    Vector3 _supEaseFrom, _supEaseOffFrom;
    Vector3 _supEaseTo, _supEaseOffTo;
    Vector3 _supBaseLocal, _supBaseOff;
    float _supBasePalm = 0.0f;
    float _supWaited = 0.0f;              // Seconds the support seat has waited for the main hand.
    std::optional<Creation> _supPending;  // A support seat measured after the arms were posed.
    HandAngles _mainAtRest;               // The main hand's fingers as they last came to rest,
    int _mainRests = 0;                   // and how often they came to rest otherwise since the item was taken.

    Vector3 _seatLocal, _seatOff;
    float _seatPalm = 0.0f;
    float _seatWant = 1.0f;
    float _seatK = 1.0f;
    bool _seatSet = false;
    bool _seatFresh = false;  // Just measured: the next solve takes it whole.
    Vector3 _outOfFist;       // Item space: how far the grip point moves for an item that fills the fist.

    std::vector<Vector3> _groupCentres;  // Where each group of the item's points lies...
    std::vector<float> _groupMost;       // ...and how deep its points may lie in the capsule asked about.
    SeatJob _mainJob;
    SeatJob _supJob;
    Vector3 _seatC, _seatS, _seatN;  // Hand space.
    Vector3 _supS, _supN;            // Grip-frame space.
};

}  // namespace OstrelKethra::Client
