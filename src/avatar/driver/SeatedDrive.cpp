/*
 * Keeps a body in its vehicle seat, and a swimmer at the water line, by moving the rig on top of
 * its clips. A seated frame measures the seat's motion against the frame before, picks the clip,
 * puts the hips on the seat and then evaluates the animation. The swim part tips the trunk first
 * and only then lifts the hips, by what the tipped body needs.
 */
#include "avatar/driver/SeatedDrive.h"

#include "avatar/driver/AvatarStates.h"
#include "avatar/driver/PlayerAvatar.h"
#include "platform/math/Scalar.h"
#include "platform/scene/Time.h"
#include "shared/world/collision/CollisionWorld.h"
#include "shared/world/motion/Swim.h"
#include "vehicles/VehicleModels.h"

namespace OstrelKethra::Client {

using namespace AvatarStates;

namespace {

constexpr float SeatTeleport = 30.0f;   // m/s: a faster seat was moved, not driven.
constexpr float HipsOverSeat = 0.085f;  // Metres for a 1.8 m body.
constexpr float HeadAboveWater = 0.1f;

}  // namespace

void SeatedDrive::Drive(const RemotePlayer& body, Node& seat, int seatIndex, float dt, Vector3 camera, bool mobile) {
    if (dt <= 0.0f) return;
    // A new seat starts its history where it stands; otherwise the distance from the old seat
    // would count as speed.
    if (&seat != Seat.Get()) {
        _seatPrev = seat.Rotation();
        _seatPrevPos = seat.Position();
        _seatVel = {};
    }
    Seat = &seat;
    SeatIndex = seatIndex;
    _avatar.Throttle(Vector3::Distance(camera, seat.Position()), mobile);
    _avatar.SitStill(body);
    _avatar.Interaction().EndPlan();
    TrackSeat(seat, dt);

    Platform::Animator& animator = *_avatar.Animator();
    // Only seat 0 drives, and it too just sits where the animator has no such state.
    const int state = seatIndex == 0 && animator.HasState(LBase, H("Drive")) ? H("Drive") : H("Sit");
    _avatar.Base().CrossBase(state, 0.2f);
    animator.SetFloat(MoveX, 0.0f);
    animator.SetFloat(MoveZ, 0.0f);
    animator.SetFloat(LocoSpeed, 1.0f);

    UpperLayer& upper = _avatar.Upper();
    upper.ActionLeft = 0.0f;
    upper.HitLeft = 0.0f;
    // `true` stands in for a dead body: it sends the upper layer's weight to zero, so that the
    // arms follow the seat's clip.
    upper.UpdateUpper(dt, true);
    upper.UpdateFlinch(dt);
    Sit();
    _avatar.EvaluateAnimation(dt, false);
}

void SeatedDrive::TrackSeat(Node& seat, float dt) {
    const float yawBefore = _seatPrev.EulerAngles().Y;
    const float yawNow = seat.Rotation().EulerAngles().Y;
    Vector3 velocity = (seat.Position() - _seatPrevPos) / dt;
    // At 0.02 s a frame, a step over 0.6 m is a teleport. Keeping the last velocity makes the
    // surge below zero instead of a spike.
    if (velocity.LengthSq() > Square(SeatTeleport)) velocity = _seatVel;
    _seatPrev = seat.Rotation();
    _seatPrevPos = seat.Position();
    SeatYawRate = Damp(SeatYawRate, Clamp(DeltaAngle(yawBefore, yawNow) / dt, -120.0f, 120.0f), 4.0f, dt);
    const float surge = Vector3::Dot((velocity - _seatVel) / dt, seat.Forward());
    SeatSurge = Damp(SeatSurge, Clamp(surge, -12.0f, 12.0f), 3.0f, dt);
    _seatVel = velocity;
    // At 10 m/s and 60 degrees a second the lean is 10 * 60 * 0.012 = 7.2 degrees. Speed has no
    // sign here, so reversing leans by the same rule.
    SeatLean = Clamp(Min(velocity.Length(), 15.0f) * SeatYawRate * 0.012f, -12.0f, 12.0f);
}

void SeatedDrive::Sit() const {
    const Node* seat = Seat.Get();
    const AvatarRig& rig = _avatar.Rig();
    Node* parent = _avatar.Model()->Parent();
    if (!seat || !rig.Hips || !parent) return;
    // Turned before anything is measured, since turning the parent also moves the hips that the
    // last line brings to the target.
    parent->SetRotation(seat->Rotation());
    Vector3 target = seat->Position();
    if (const SeatFit* fit = VehicleModels::FitOf(seat)) {
        const Vector3 up = seat->Up();
        float depth = 0.07f;
        if (rig.ThighL && rig.ThighR) {
            const Vector3 between = (rig.ThighL->Position() + rig.ThighR->Position()) * 0.5f;
            // How far the hip node lies above the thigh joints along the seat's up; 0.07 stands in
            // when a thigh is missing.
            depth = Clamp(Vector3::Dot(up, rig.Hips->Position() - between), 0.0f, 0.2f);
        }
        // With a depth of 0.07, a height of 1.8 and a surface of 0.1, the hips go 0.07 + 0.085 -
        // 0.1 = 0.055 m above the seat's node.
        target += up * (depth + _avatar.Height() * HipsOverSeat / 1.8f - fit->Surface);
    }
    parent->Translate(target - rig.Hips->Position());
}

void SeatedDrive::Leave() {
    // With no seat kept, Drive takes even the same seat as new next time and starts its history
    // again.
    Seat = nullptr;
    _avatar.Motion().HasPos = false;
    _avatar.Base().Base = -1;
    _avatar.Base().Shot = 0;
    _avatar.Model()->SetLocalPosition({});
}

float SeatedDrive::SwimBob(float time, int id, float move) {
    // The id shifts the phase, so that swimmers side by side do not bob as one.
    const float idle = 0.045f * std::sin(3.8f * time + 1.7f * static_cast<float>(id)) +
                       0.012f * std::sin(6.3f * time + 0.4f * static_cast<float>(id));
    const float stroke = 0.03f * std::sin(4.4f * time + 1.7f * static_cast<float>(id));
    return idle + Clamp01(move) * (stroke - idle);
}

void SeatedDrive::SwimLine(float weight, Vector3 forward, Vector3 right) {
    const AvatarRig& rig = _avatar.Rig();
    const Shared::CollisionWorld* world = _avatar.World();
    const Node* top = rig.Neck ? rig.Neck.Get() : rig.Head.Get();
    if (!rig.Hips || !rig.Head || !top || !world) return;
    const float scale = _avatar.Scale();
    // Eases by elapsed time, not by frames: about 0.31 of the way in 1/60 s.
    const float follow = Clamp01(1.0f - std::exp(-22.0f * Platform::Time::DeltaTime()));
    const AvatarMotion& motion = _avatar.Motion();

    const Vector3 trunk = top->Position() - rig.Hips->Position();
    // The floor of 0.01 keeps a trunk that leans backward from reading as past upright.
    const float incline = Atan2Deg(trunk.Y, Max(Vector3::Dot(forward, trunk), 0.01f));
    // Full from a move of about 0.77 on, none at rest: a trunk at 80 degrees is then asked to tip
    // by 24 - 80 = -56.
    const float correction = DeltaAngle(0.0f, (SwimIncline - incline) * Clamp01(1.3f * motion.SwimMove));
    SwimInc += follow * (correction - SwimInc);
    _swimSettle.Begin(_avatar.Now(), Platform::Time::DeltaTime());
    // Tip settles the angle itself, while SwimInc is the offset from the posed trunk, hence the
    // incline added and taken off again.
    SwimInc = _swimSettle.Tip(incline + SwimInc, incline) - incline;
    if (std::abs(SwimInc) > 0.01f) rig.Hips->Rotate(Quaternion::AngleAxis(-SwimInc, right));

    const Vector3 at = _avatar.Model()->Position();
    const float surface = Swim::SurfaceAt(world->Field, at.X, at.Z);
    const float shoulders = _avatar.ShoulderHeight();
    const float bob = SwimBob(static_cast<float>(_avatar.Now()), _avatar.Id(), motion.SwimMove);
    float lift = surface + SwimShoulders * scale + scale * bob - shoulders;
    // A head that the lift would leave 0.04 m above water at scale 1 gets the missing 0.06 m on
    // top.
    const float headShort = HeadAboveWater * scale - (rig.Head->Position().Y + lift - surface);
    if (headShort > 0.0f) lift += headShort;
    SwimLift = Clamp(lift, -1.2f, 1.6f);
    const float wanted = motion.Swimming ? SwimLift : SwimLift * weight;
    rig.Hips->Translate(Vector3::Up * _swimSettle.Lift(wanted, rig.Hips->Position().Y));
}

float SeatedDrive::HeadOverWater() const {
    const Shared::CollisionWorld* world = _avatar.World();
    const Node* head = _avatar.Rig().Head;
    // Zero also means that there is no world or head to measure, not just a head level with the
    // water.
    if (!world || !head) return 0.0f;
    const Vector3 at = head->Position();
    return at.Y - Swim::SurfaceAt(world->Field, at.X, at.Z);
}

}  // namespace OstrelKethra::Client
