/*
 * Turns measurements of reaching hands into lines of text with a verdict, which go to the log at
 * once and wait in a list for the summary. The third-person figures arrive finished with their
 * events and only need wording, while the first-person miss is worked out here in a routine, from
 * the camera, the plan and the drawn hand. All lines meet in one list and share one worst miss, so
 * reading the summary also empties both. Nothing is collected before the subscription is made, and
 * a summary with an empty list reports a failure.
 */
#include "runner/checks/GrabLog.h"

#include <algorithm>
#include <array>

#include "app/GameRoot.h"
#include "avatar/driver/PlayerAvatar.h"
#include "avatar/interact/InteractPlan.h"
#include "firstperson/ViewModel.h"
#include "firstperson/ViewSqueeze.h"
#include "firstperson/arms/ViewArms.h"
#include "hands/rig/HandJoints.h"
#include "hands/rig/HandRig.h"
#include "net/client/GameClient.h"
#include "platform/render/Camera.h"
#include "platform/scene/Scene.h"
#include "runner/checks/RigLimits.h"
#include "runner/script/Report.h"
#include "runner/stage/Stage.h"
#include "worldview/WorldView.h"

namespace OstrelKethra::Client {
namespace {

constexpr float Cm = 100.0f;
constexpr float EyeOverRoot = 1.6f;
constexpr float LevelEnough = 1e-5f;
constexpr float GrazingLook = 0.05f;  // The least share of the look along the hand's ray.

std::string_view ShapeName(InteractPlan::Contact shape) {
    static constexpr std::array<std::string_view, 9> names{"Hook",  "Bar",   "Palm", "PalmUp", "Pinch",
                                                           "Heavy", "Point", "Open", "Lever"};
    // The enum's value is the index, so the names must stand in the order of the enum's values.
    return names[static_cast<std::size_t>(shape)];
}

std::string_view Verdict(float miss, float limit) {
    return miss > limit ? "FAIL" : "ok";
}

// The body that stands under the first-person camera, as a plan places its contacts.
BodyFrame UnderCamera(const Node& camera) {
    const Vector3 level = camera.Forward().Flat();
    // A camera that looks straight up or down has no level direction to normalize, and forward and
    // right then both become zero. Otherwise right is forward turned a quarter about the vertical:
    // forward (0, 0, 1) gives (1, 0, 0).
    const Vector3 forward = level.Length() > LevelEnough ? level.Normalized() : Vector3();
    return {camera.Position() - Vector3::Up * EyeOverRoot, forward, {forward.Z, 0.0f, -forward.X}, 1.0f};
}

}  // namespace

void GrabLog::Subscribe() {
    if (!_subscriptions.empty()) return;
    _subscriptions.push_back(
        PlayerAvatar::GrabMeasured.Subscribe([this](const PlayerAvatar& avatar, const InteractPlan& plan, float right,
                                                    float left) { OnGrab(avatar, plan, right, left); }));
    _subscriptions.push_back(PlayerAvatar::ClearanceMeasured.Subscribe(
        [this](const PlayerAvatar& avatar, const InteractPlan& plan, float head, float chest) {
            OnClearance(avatar, plan, head, chest);
        }));
    // The routine takes its own copy of the plan, because it goes on at the end of the frame, when
    // the reference given to this handler may no longer hold.
    _subscriptions.push_back(WorldView::FirstPersonGrab.Subscribe(
        [this](const InteractPlan& plan) { Scene::StartRoutine(FirstPersonGrab(plan)); }));
}

std::string GrabLog::Summary(const std::string& name) {
    std::string text = fmt::format("icheck {}: {} grabs, worst {} cm (limit {} cm)\n", name, _grabs.size(),
                                   Fixed(_worst * Cm, 1), Fixed(RigLimits::GrabLimit * Cm, 0));
    for (const std::string& grab : _grabs) text += "  " + grab + "\n";
    if (_grabs.empty()) text += "  FAIL " + name + ": no grab measured\n";
    _grabs.clear();
    _worst = 0.0f;
    return text;
}

std::string GrabLog::HandText(float miss) {
    return miss < 0.0f ? "-" : Fixed(miss * Cm, 1) + " cm";
}

void GrabLog::Add(std::string text, float miss) {
    _worst = std::max(_worst, miss);
    // Logged before the move below, which may leave `text` empty.
    _stage.Log("grab {}", text);
    _grabs.push_back(std::move(text));
}

bool GrabLog::IsBot(const PlayerAvatar& avatar) const {
    const GameClient* bot = _stage.Bot.Link();
    return bot && _stage.Root.InGame() && _stage.View().AvatarOf(bot->MyId) == &avatar;
}

bool GrabLog::IsPlayer(const PlayerAvatar& avatar) const {
    return _stage.Root.InGame() && _stage.View().AvatarOf(_stage.Player().MyId) == &avatar;
}

void GrabLog::OnGrab(const PlayerAvatar& avatar, const InteractPlan& plan, float rightMiss, float leftMiss) {
    const std::string who = IsBot(avatar) ? "bot" : IsPlayer(avatar) ? "self" : "body";
    // A hand left alone comes in negative, so the other one decides: 0.02 and -1 give 0.02. With
    // both negative the verdict is ok and the worst stays as it was.
    const float miss = std::max(rightMiss, leftMiss);
    const InteractBodyShare body = plan.Body();
    std::string text =
        fmt::format("{} {} third person {} ({}, {}): right {}, left {}; step {} m, knees {} m, lean {}°, grab at {} s",
                    Verdict(miss, RigLimits::GrabLimit), who, NameOf(plan.Motion()), NameOf(plan.Info.Hand),
                    ShapeName(plan.Shape), HandText(rightMiss), HandText(leftMiss), Fixed(plan.Approach, 2),
                    Fixed(body.Drop, 2), Fixed(body.Lean, 0), Fixed(plan.Grab, 2));
    Add(std::move(text), miss);
}

void GrabLog::OnClearance(const PlayerAvatar& avatar, const InteractPlan& plan, float head, float chest) {
    // The nearer of head and chest decides. A plan without a surface still gets its figures
    // written, but cannot fail.
    const bool failed = plan.Surface && std::min(head, chest) < RigLimits::ClearLimit;
    if (failed) _worst = std::max(_worst, 1.0f);  // A body in the door counts as a metre's miss.
    std::string text = fmt::format("{} {} clearance {}{}: head {} cm, chest {} cm off the door and walls (limit {} cm)",
                                   failed ? "FAIL" : "ok", IsBot(avatar) ? "bot" : "body", NameOf(plan.Motion()),
                                   plan.Surface ? "" : " (not checked: leaning over is the motion)",
                                   Fixed(head * Cm, 0), Fixed(chest * Cm, 0), Fixed(RigLimits::ClearLimit * Cm, 0));
    _stage.Log("{}", text);
    // Not passed through `Add`, since a clearance is a distance to keep and not a miss: a large
    // one is good and must not raise the worst.
    _grabs.push_back(std::move(text));
}

Routine GrabLog::FirstPersonGrab(InteractPlan plan) {
    co_await EndOfFrame();
    const ViewModel* view = ViewModel::Main();
    const Camera* camera = _stage.Root.InGame() ? _stage.View().Cam() : nullptr;
    if (!view || !camera) co_return;
    const Node& eye = *camera->GetNode();
    const Vector3 contact = plan.ContactW(plan.UseRight, UnderCamera(eye));
    // How far the contact lies in front of the eye, along the look and not along the line to it.
    const float depth = eye.InverseTransformPoint(contact).Z;

    const bool left = !plan.UseRight;
    const ViewArms* arms = view->RealArms();
    Vector2 hand = view->InteractScreenHand;
    // A pointing hand is judged by the last joint of its index finger when the rig is valid, other
    // shapes by the point the view model gives.
    if (plan.Shape == InteractPlan::Contact::Point && arms && arms->RigOf(left).Valid)
        hand = ViewSqueeze::ShownAt(*camera, arms->RigOf(left).B(HandJoints::Id(Finger::Index, Phalanx::Distal))).XY();

    const Vector3 direction = camera->ViewportPointToRay(hand).Direction;
    // Follows the ray through the hand's screen point until it is as deep as the contact, so the
    // miss holds only what shows sideways on the screen. At a depth of 0.5 m and a share of 0.8
    // that is 0.625 m along the ray. The floor on the share keeps the division finite.
    const float along = depth / std::max(Vector3::Dot(direction, eye.Forward()), GrazingLook);
    const float miss = (eye.Position() + direction * along - contact).Length();
    // Text only, like the target's screen point below: neither touches the verdict. Without arms
    // it reads -1.
    const float armShort = arms ? arms->GripError(left) * Cm : -1.0f;
    const Vector3 shown = camera->WorldToViewportPoint(contact);
    Add(fmt::format("{} self first person {} ({}): the hand {} cm off its grab point on the screen (at {} m), weight "
                    "{}, the arm {} cm short of where it was asked, hand {} target {}",
                    Verdict(miss, RigLimits::GrabLimit), NameOf(plan.Motion()), NameOf(plan.Info.Hand),
                    Fixed(miss * Cm, 1), Fixed(depth, 2), Fixed(view->InteractWeight, 2), Fixed(armShort, 1),
                    PointText(hand), PointText(shown)),
        miss);
}

}  // namespace OstrelKethra::Client
