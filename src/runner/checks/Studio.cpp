/*
 * Photographs one avatar at set intervals from several named views and measures its arms, legs and
 * held gun in the same frames. `Run` is the routine that drives it: it fetches the cameras, waits
 * for each due time and calls `Capture`, which places the cameras, pastes each picture into that
 * view's sheet and adds a line to the report. The measuring methods return text for that line and
 * also update the running worsts, sums and counts, which `Finish` turns into the verdicts.
 * Cameras, view words and sheets are matched by index, so the three lists must keep the same order
 * and length.
 */
#include "runner/checks/Studio.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "avatar/body/AvatarBody.h"
#include "avatar/driver/CharacterLibrary.h"
#include "avatar/driver/PlayerAvatar.h"
#include "net/client/GameClient.h"
#include "platform/math/Scalar.h"
#include "platform/render/RenderTexture.h"
#include "platform/scene/Time.h"
#include "runner/checks/AnkleTwist.h"
#include "runner/checks/ArmInTrunk.h"
#include "runner/checks/WatchedAvatar.h"
#include "runner/script/Report.h"
#include "runner/stage/Stage.h"
#include "worldview/WorldView.h"

namespace OstrelKethra::Client {
namespace {

using Platform::HumanBone;

constexpr float AnkleTwistLimit = 12.0f;
constexpr float ToeOutLimit = 10.0f;
constexpr float Cm = 100.0f;
// Squared, to compare with `LengthSq()`: 0.04 is a speed of 0.2, and 0.25 below is a speed of 0.5.
constexpr float MovingSq = 0.04f;         // Of the speed, for the views that follow the motion.
constexpr float WalkingSq = 0.25f;        // Of the speed, for the toe-out's reference.
constexpr float ForwardWithin = 55.0f;    // Degrees off the body's forward: walking forwards,
constexpr float BackwardBeyond = 125.0f;  // or backwards; between them sideways.
constexpr float PlantedUnder = 0.05f;     // Metres of the toe over the root.
// Height between ankle and toe as a share of the foot's length, a sine: 0.45 is a slope of about
// 27 degrees.
constexpr float SteepFoot = 0.45f;
constexpr float TinySq = 1e-6f;
constexpr float StudioNear = 0.1f, StudioFar = 400.0f;
constexpr int Samples = 4;
constexpr float PalmMargin = 0.12f;  // Metres kept round a palm's grip point so that its fingers stay in the frame.
constexpr float CellAspect = static_cast<float>(StudioSheet::CellWidth) / static_cast<float>(StudioSheet::CellHeight);

struct NamedView {
    std::string_view Word;
    StudioView View;
};

// The values follow the field order of `StudioView`. Rows with four values keep the default field
// of view and look at the body. Yaw 0 stands in front of the body looking back at it, and 90
// stands at its right side.
constexpr std::array<NamedView, 19> Views{{
    {"front", {0.0f, false, 4.3f, 0.93f}},
    {"side", {90.0f, false, 4.3f, 0.93f}},
    {"left", {-90.0f, false, 4.3f, 0.93f}},
    {"back", {180.0f, false, 4.3f, 0.93f}},
    {"diag", {45.0f, false, 4.3f, 0.93f}},
    {"rdiag", {-45.0f, false, 4.3f, 0.93f}},
    {"legs", {0.0f, false, 2.7f, 0.5f}},
    {"legside", {90.0f, false, 2.7f, 0.5f}},
    {"legback", {180.0f, false, 2.7f, 0.5f}},
    {"up", {0.0f, false, 2.4f, 1.25f}},
    {"upside", {90.0f, false, 2.4f, 1.25f}},
    {"updiag", {35.0f, false, 2.4f, 1.25f}},
    {"mfront", {0.0f, true, 4.3f, 0.93f}},
    {"mside", {90.0f, true, 4.3f, 0.93f}},
    {"mlegs", {0.0f, true, 2.7f, 0.5f}},
    {"mlegside", {90.0f, true, 2.7f, 0.5f}},
    {"hands", {25.0f, false, 0.9f, 0.0f, 26.0f, StudioAim::Hands}},
    {"handright", {85.0f, false, 0.9f, 0.0f, 26.0f, StudioAim::RightHand}},
    {"handleft", {-60.0f, false, 0.9f, 0.0f, 26.0f, StudioAim::LeftHand}},
}};

// Both tables are indexed by the numeric value of `ArmPart`, so their order must follow that enum.
constexpr std::array<std::string_view, 3> ArmParts{"upper arm", "forearm", "hand"};
constexpr std::array<std::string_view, 3> ArmMarks{" UPPER", " FOREARM", " HAND"};

// Only a strictly larger value replaces the worst, so of equal frames the first keeps the label.
// As the worsts start at 0, zero and negative values never get one.
void TakeWorst(float value, float& worst, std::string& label, std::string text) {
    if (value <= worst) return;
    worst = value;
    label = std::move(text);
}

}  // namespace

bool StudioView::Find(std::string_view word, StudioView& view) {
    for (const NamedView& named : Views) {
        if (named.Word != word) continue;
        view = named.View;
        return true;
    }
    return false;
}

Camera& StudioCameras::For(const std::string& word, const Camera& world, int width, int height) {
    // Creates an empty entry for a new word; the reference stays valid, so the camera can be
    // stored through it at the end.
    Handle<Camera>& kept = _cameras[word];
    if (kept && kept->Target && kept->Target->Width() == width && kept->Target->Height() == height) return *kept;
    // The kept camera has no target or one of another size. Its node goes before the new one is
    // made, or it would stay in the scene with nothing here pointing to it.
    if (kept) kept->GetNode()->Destroy();
    Camera& camera = *Node::Create("Studio camera " + word)->AddComponent<Camera>();
    camera.CullingMask = world.CullingMask;
    camera.Clear = world.Clear;
    camera.Background = world.Background;
    camera.NearPlane = StudioNear;
    camera.FarPlane = StudioFar;
    camera.Target = RenderTexture::Create("Studio " + word, width, height, Samples);
    // Disabled so that it takes no part in normal frame rendering; `Capture` calls `Render()` on
    // it by hand.
    camera.SetEnabled(false);
    kept = &camera;
    return camera;
}

// The strings and the view list are taken by value because the routine outlives the call that
// starts it. `stage` and `cameras` are references and must live until it ends.
Routine Studio::Run(const Stage& stage, StudioCameras& cameras, std::string name, int frames, float interval,
                    std::vector<std::string> views, std::string who) {
    // A handle and not a plain pointer, as the avatar can be destroyed while the routine waits
    // between frames.
    Handle<PlayerAvatar> avatar(WatchedAvatar(stage, who));
    const Camera* world = stage.View().Cam();
    if (!avatar || !world) co_return stage.Log("studio {}: no avatar for {}", name, who);
    Studio studio(*avatar, name, frames, views.size());
    std::vector<Camera*> shooting;
    // A word given twice yields the same camera twice; both entries place it alike, so their
    // sheets simply match.
    for (const std::string& view : views)
        shooting.push_back(&cameras.For(view, *world, StudioSheet::CellWidth, StudioSheet::CellHeight));

    float next = Time::Now();
    while (studio._frame < frames) {
        co_await NextFrame();
        // A vanished avatar skips the wait, so that `Capture` returns false and the failure is
        // logged without waiting for the next due time.
        if (Time::Now() < next && avatar) continue;
        // Steps from the due time, not from now, so late frames add no drift. With an interval of
        // 0.1 s and frames of 0.04 s, shots fall at 0.04, 0.12 and 0.20 s after the start. When
        // frames are longer than the interval, every frame is shot.
        next += interval;
        co_await EndOfFrame();
        if (!studio.Capture(shooting, views))
            co_return stage.Log("  FAIL studio {}: the avatar went away during the check", name);
    }
    stage.Log("{}", studio.Finish(stage, views));
}

// The scale fits distances, heights and margins to the character: 1.44 m gives 0.8, so a view at
// 4.3 m stands at 3.44 m. Without a library entry it is 1.
Studio::Studio(PlayerAvatar& avatar, std::string name, int frames, std::size_t views)
    : _avatar(&avatar),
      _name(std::move(name)),
      _scale(avatar.Entry() ? avatar.Entry()->Height / 1.8f : 1.0f),
      _sheets(views, StudioSheet(frames)),
      _fitted(views, 0.0f) {
    // Must read `_name`: the parameter `name` has been moved from by now.
    _report = fmt::format("studio {} ({}, held {}, hold {}):\n", _name, avatar.Entry() ? avatar.Entry()->Name : "",
                          NameOf(avatar.HeldItem()), NameOf(avatar.Hold()));
}

void Studio::PlaceCameras(std::vector<Camera*>& cameras, const std::vector<std::string>& views) {
    const Node& root = *_avatar->Model();
    const Node& facing = root.Parent() ? *root.Parent() : root;
    const float bodyYaw = facing.Forward().Yaw();
    const Vector3 velocity = _avatar->Velocity();
    // Near standstill the velocity has no useful direction, so the views that follow the motion
    // fall back to the body's facing.
    const float movingYaw = velocity.LengthSq() > MovingSq ? Atan2Deg(velocity.X, velocity.Z) : bodyYaw;
    const Node* hips = BoneOf(*_avatar, HumanBone::Hips);
    const Vector3 centre = (hips ? *hips : root).Position();
    for (std::size_t index = 0; index < views.size(); ++index) {
        StudioView view;
        if (!StudioView::Find(views[index], view)) continue;  // An unknown view keeps its camera where it was.
        const Vector3 way = Vector3::FromYaw(view.Yaw + (view.FollowsMotion ? movingYaw : bodyYaw));
        Node& eye = *cameras[index]->GetNode();
        cameras[index]->FieldOfView = view.FieldOfView;
        float distance = view.Distance * _scale;
        // Follows the hips sideways but takes its height from the root, so the hips' rise and fall
        // stays visible in the pictures instead of being followed by the camera.
        Vector3 aim(centre.X, root.Position().Y + view.Height * _scale, centre.Z);
        if (view.Aim == StudioAim::RightHand || view.Aim == StudioAim::LeftHand)
            aim = Palm(view.Aim == StudioAim::LeftHand);
        if (view.Aim == StudioAim::Hands) {
            const HandFrame* lone = LoneHand();
            aim = lone ? lone->Frame->Position() : Vector3::Lerp(Palm(true), Palm(false), 0.5f);
            // `_fitted` only grows: once the palms have needed 1.8 m, later frames of this view
            // stay at least that far off even if the hands close up. A lone hand keeps the view's
            // own distance and leaves `_fitted` alone.
            if (!lone)
                distance = _fitted[index] = FitBothPalms(way, std::max(distance, _fitted[index]), view.FieldOfView);
        }
        // `way` points from the target to the camera, hence the negated direction for the look.
        eye.SetPosition(aim + way * distance);
        eye.SetRotation(Quaternion::LookRotation(-way, Vector3::Up));
    }
}

// The grip point of a hand, where a handle sits in the fist: the middle of the palm with what it holds.
Vector3 Studio::Palm(bool left) const {
    // Falls back from the grip frame to the hand bone and then to the model's root, so a view
    // always has a point to aim at.
    const HeldArms& arms = _avatar->Arms();
    const HandFrame* arm = left ? arms.LeftHand.get() : arms.RightHand.get();
    if (arm && arm->Frame) return arm->Frame->Position();
    const Node* hand = BoneOf(*_avatar, left ? HumanBone::LeftHand : HumanBone::RightHand);
    return hand ? hand->Position() : _avatar->Model()->Position();
}

// The hand that holds the item by itself, its other hand free; null when both hold it or the hands are empty.
const HandFrame* Studio::LoneHand() const {
    const AvatarHold* hold = _avatar->HoldPose();
    // No hold pose counts as no lone hand, and the Hands view then aims midway between the palms.
    if (!hold || _avatar->Hold() == HoldClass::Unarmed || hold->Results().SupportUsed) return nullptr;
    const HandFrame* main = _avatar->Arms().Main();
    return main && main->Frame ? main : nullptr;
}

// The distance, no nearer than `distance`, from which both palms and their fingers fit in a cell seen along `way`.
float Studio::FitBothPalms(Vector3 way, float distance, float fieldOfView) const {
    const Vector3 apart = Palm(true) - Palm(false);
    // Takes the depth along `way` and the height out of the gap, leaving what is seen as width.
    // This relies on `way` being level, as a direction made from a yaw is.
    const Vector3 side = apart - way * Vector3::Dot(apart, way) - Vector3::Up * apart.Y;
    const float halfTall = std::abs(apart.Y) * 0.5f + PalmMargin * _scale;
    const float halfWide = side.Length() * 0.5f + PalmMargin * _scale;
    const float tanTall = TanDeg(fieldOfView * 0.5f);
    // The largest of three needs wins. Palms 0.6 m apart in height at scale 1 need 0.3 + 0.12 =
    // 0.42 m of half height, and at a 26 degree field of view that takes about 1.82 m.
    return std::max({distance, halfTall / tanTall, halfWide / (tanTall * CellAspect)});
}

bool Studio::Capture(std::vector<Camera*>& cameras, const std::vector<std::string>& views) {
    if (!_avatar) return false;
    // Placing comes before rendering, and reading the pixels after it, so that the pictures and
    // the figures below show the same pose.
    PlaceCameras(cameras, views);
    for (std::size_t index = 0; index < views.size(); ++index) {
        cameras[index]->Render();
        _sheets[index].Paste(_frame, cameras[index]->Target->ReadPixels());
    }
    _report += fmt::format("  {:02}:", _frame) + Arms() + " |" + Legs(_avatar->Velocity()) + Gun() + State() + "\n";
    // Raised last, because the sheet cell and all labels of this capture use the old number.
    ++_frame;
    return true;
}

std::string Studio::Arms() {
    AvatarHold* hold = _avatar->HoldPose();
    if (!hold || !hold->Body) return "";
    // The trunk's capsules must match the current pose before any depth is measured against them.
    hold->Body->RefreshCapsules();
    std::string text;
    for (const HandFrame* arm : {_avatar->Arms().LeftHand.get(), _avatar->Arms().RightHand.get()}) {
        if (!arm || !arm->Frame || !arm->Upper || !arm->Lower || !arm->Hand) continue;
        const ArmDepth depth = DepthInTrunk(*hold->Body, *arm, _scale);
        const auto part = static_cast<std::size_t>(depth.Deepest);
        // The test for `None` also keeps `ArmMarks` from being indexed by a value that stands for
        // no part.
        const bool over = depth.Metres > ArmTrunkLimit && depth.Deepest != ArmPart::None;
        text +=
            fmt::format(" arm{} {}{}", arm->Left ? "L" : "R", Fixed(depth.Metres * Cm, 1), over ? ArmMarks[part] : "");
        // A depth that is not to be judged still appears in the frame's line but cannot become the
        // worst or cause a FAIL.
        if (!depth.Judged()) continue;
        TakeWorst(depth.Metres, _arm.Value, _arm.Label,
                  fmt::format("frame {} {} {}", _frame, arm->Left ? "left" : "right", ArmParts[part]));
        // Counts arm-frames: both arms too deep in one frame add two.
        if (depth.Metres > ArmTrunkLimit) ++_arm.Over;
    }
    return text;
}

std::string Studio::Legs(Vector3 velocity) {
    return Leg(true, velocity) + Leg(false, velocity);
}

std::string Studio::Leg(bool left, Vector3 velocity) {
    const Node* hip = BoneOf(*_avatar, left ? HumanBone::LeftUpperLeg : HumanBone::RightUpperLeg);
    const Node* knee = BoneOf(*_avatar, left ? HumanBone::LeftLowerLeg : HumanBone::RightLowerLeg);
    const Node* ankle = BoneOf(*_avatar, left ? HumanBone::LeftFoot : HumanBone::RightFoot);
    const Node* toe = BoneOf(*_avatar, left ? HumanBone::LeftToes : HumanBone::RightToes);
    // A rig that lacks one of the four bones, toes included, gets no figures for that leg and
    // cannot fail on it.
    if (!hip || !knee || !ankle || !toe) return "";
    const Node& root = *_avatar->Model();
    const AnkleTwistResult twist =
        AnkleTwist(hip->Position(), knee->Position(), ankle->Position(), toe->Position(), root.Forward());
    const float toeUp = toe->Position().Y - root.Position().Y;
    const std::string_view side = left ? "left" : "right";
    std::string text = fmt::format(" {} twist {} knee {} bend {} toe {}", left ? "L" : "R", Fixed(twist.Twist, 0),
                                   Fixed(twist.KneeOff, 0), Fixed(twist.Bend, 0), Fixed(toeUp * Cm, 0));

    const Vector3 foot = toe->Position() - ankle->Position();
    // Toe-out is judged only for a planted foot: toe near the root's height, sole not steep, and a
    // level direction long enough to give an angle. For a foot of 0.2 m the ankle and toe may
    // differ in height by up to 0.09 m.
    if (toeUp < PlantedUnder && std::abs(foot.Y) < SteepFoot * foot.Length() && foot.Flat().LengthSq() > TinySq) {
        Vector3 reference = root.Forward().Flat();
        // Picks what the foot should point along. Moving 30 degrees off the front uses the motion;
        // 150 degrees off is walking backwards and uses the reversed motion; 90 degrees off is a
        // sidestep and keeps the body's front, as does standing.
        if (velocity.LengthSq() > WalkingSq) {
            const float off = std::abs(Vector3::SignedAngle(reference, velocity.Flat(), Vector3::Up));
            if (off <= ForwardWithin) reference = velocity.Flat();
            if (off >= BackwardBeyond) reference = -velocity.Flat();
        }
        // The left foot's sign is flipped so that outward is positive for both feet. A foot turned
        // inwards gives a negative value, which lowers the mean but never becomes a worst.
        const float out = (left ? -1.0f : 1.0f) * Vector3::SignedAngle(reference, foot.Flat(), Vector3::Up);
        text += fmt::format(" out {}", Fixed(out, 0));
        _toeOutSum += out;
        ++_toeOutCount;
        TakeWorst(out, _toeOut.Value, _toeOut.Label, fmt::format("frame {} {}", _frame, side));
        if (out > ToeOutLimit) ++_toeOut.Over;
    }
    // Unlike toe-out, the twist is judged in every frame, with the foot on the ground or in the
    // air, and in both directions.
    TakeWorst(
        std::abs(twist.Twist), _twist.Value, _twist.Label,
        fmt::format("frame {} {} (bend {}, toe {} cm up)", _frame, side, Fixed(twist.Bend, 0), Fixed(toeUp * Cm, 0)));
    if (std::abs(twist.Twist) > AnkleTwistLimit) ++_twist.Over;
    _kneeOff = std::max(_kneeOff, std::abs(twist.KneeOff));
    return text;
}

std::string Studio::Gun() const {
    const AvatarEquipment* gear = _avatar->Gear();
    const Node* held = gear ? gear->HeldObject() : nullptr;
    if (!held || _avatar->Hold() != HoldClass::LongGun) return "";
    // In the model's own space, so the angles do not change as the character turns. For a
    // direction of (0.5, -0.5, 0.71), front is 45, drop 30 and yaw 35: front 0 is upright and 90
    // level across the body, and a positive drop points down.
    const Vector3 along = _avatar->Model()->InverseTransformDirection(held->Forward());
    // Rounding can push the component just past 1, where the arcsine has no value; the clamp
    // prevents that.
    return fmt::format(" | gun front {} drop {} yaw {}", Fixed(Atan2Deg(std::abs(along.X), std::abs(along.Y)), 0),
                       Fixed(AsinDeg(Clamp(-along.Y, -1.0f, 1.0f)), 0), Fixed(Atan2Deg(along.X, along.Z), 0));
}

std::string Studio::State() const {
    std::string text = fmt::format(" | speed {} hips {} aim {}", Fixed(_avatar->Velocity().Length(), 1),
                                   Fixed(_avatar->BodyYaw(), 0), Fixed(_avatar->AimAmount(), 2));
    const AvatarHold* hold = _avatar->HoldPose();
    if (!hold || _avatar->Hold() == HoldClass::Unarmed) return text;
    const HoldResults& results = hold->Results();
    return text + fmt::format(" wall {} pushed {} cm sup {} stretch {} clip {} [{}]", Fixed(results.WallBlock, 2),
                              Fixed(results.Pushed * Cm, 0), results.SupportUsed ? "on" : "off",
                              Fixed(results.SupportStretch, 2), Fixed(hold->ClipCarryWeight(), 2),
                              _avatar->DebugState());
}

// Ends the run: the sheets are dropped once saved, so no `Capture` may follow.
std::string Studio::Finish(const Stage& stage, const std::vector<std::string>& views) {
    for (std::size_t index = 0; index < views.size() && index < _sheets.size(); ++index) {
        _sheets[index].DrawGrid();
        _sheets[index].Image().SavePng(stage.Output.PathOf("sheet_" + _name + "_" + views[index] + ".png"));
    }
    _sheets.clear();
    // With no planted foot in any frame the mean is reported as 0 instead of dividing by zero.
    const float meanOut = _toeOutCount > 0 ? _toeOutSum / static_cast<float>(_toeOutCount) : 0.0f;
    std::string text = _report;
    text += fmt::format(
        "  worst: arm {} cm into the trunk at {} ({} arm-frames over {} cm); ankle twist {}° at {} ({} foot-frames "
        "over {}°); knee off the front worst {}°\n",
        Fixed(_arm.Value * Cm, 1), _arm.Label, _arm.Over, Fixed(ArmTrunkLimit * Cm, 1), Fixed(_twist.Value, 0),
        _twist.Label, _twist.Over, Fixed(AnkleTwistLimit, 0), Fixed(_kneeOff, 0));
    text += fmt::format("  toe-out (planted feet vs the way it moves): mean {}°, worst {}° at {} ({}/{} over {}°)",
                        Fixed(meanOut, 0), Fixed(_toeOut.Value, 0), _toeOut.Label, _toeOut.Over, _toeOutCount,
                        Fixed(ToeOutLimit, 0));
    // One foot-frame over the limit is enough to fail; the mean is only printed. The same goes for
    // arms and twist below, while the knee figure has no limit and never fails.
    if (_toeOut.Over > 0)
        text += fmt::format("\n  FAIL {}: feet turned out (toe-out {}° at {}, mean {}°)", _name,
                            Fixed(_toeOut.Value, 0), _toeOut.Label, Fixed(meanOut, 0));
    if (_arm.Over > 0)
        text +=
            fmt::format("\n  FAIL {}: an arm in the trunk ({} cm at {})", _name, Fixed(_arm.Value * Cm, 1), _arm.Label);
    if (_twist.Over > 0)
        text += fmt::format("\n  FAIL {}: a foot twisted out of the leg's plane ({}° at {})", _name,
                            Fixed(_twist.Value, 0), _twist.Label);
    return text;
}

}  // namespace OstrelKethra::Client
