/*
 * Poses a swimmer by moving its hips alone, and the rest of the body follows. The step smoothing
 * comes first in a pass and also runs out of the water, which keeps the last root height current;
 * the swim pose then tilts the hips and only after that lifts them, since the lift is measured
 * from where the tilt has left the head. The lift lives in the avatar's seat drive and is eased
 * from pass to pass.
 */
#include "avatar/pose/SwimmingPose.h"

#include "avatar/driver/PlayerAvatar.h"
#include "meshes/motion/Ease.h"
#include "platform/math/Scalar.h"
#include "platform/scene/Time.h"
#include "shared/world/collision/CollisionWorld.h"
#include "shared/world/motion/Swim.h"

namespace OstrelKethra::Client {
namespace {

constexpr float StepAbsorbed = 0.02f;  // Metres of a root step that the hips let through.
constexpr float MaxPopOff = 0.4f;
constexpr float PopOffRelax = 0.5f;  // m/s.
constexpr float TreadLean = 12.0f;
constexpr float HeadAboveSurface = 0.2f;  // Metres for a 1.8 m body; more while treading.
constexpr float SwimFingers = 0.4f;       // Weight of the open hands' curls.

}  // namespace

void SwimmingPose::SmoothSwimSteps(float dt) {
    const float rootY = _avatar.Model()->Position().Y;
    Node* hips = _avatar.Rig().Hips;
    // The last height is NaN until a first pass has stored one, so that pass absorbs nothing.
    if (dt > 0.0f && !std::isnan(_lastRootY) && _avatar.Motion().Swim > 0.001f && hips) {
        const float step = rootY - _lastRootY;
        if (std::abs(step) > StepAbsorbed && std::abs(step) < 1.0f) {
            // A root step of 0.10 m up takes 0.08 off the offset: the hips rise 0.02 at once and
            // the rest over about 0.16 s.
            PopOff -= step >= 0.0f ? step - StepAbsorbed : step + StepAbsorbed;
        }
    }
    _lastRootY = rootY;
    if (dt <= 0.0f || !hips) {
        PopOff = 0.0f;
        return;
    }
    // Steps in quick succession add up, but never hold the hips more than 0.4 m off the root.
    PopOff = MoveTowards(Clamp(PopOff, -MaxPopOff, MaxPopOff), 0.0f, PopOffRelax * dt);
    if (std::abs(PopOff) > 0.0001f) hips->Translate(Vector3::Up * PopOff);
}

void SwimmingPose::SwimPose() {
    Node* hips = _avatar.Rig().Hips;
    if (!hips) return;
    const AvatarMotion& motion = _avatar.Motion();
    const float weight = Ease::InOutSine(motion.Swim);
    Vector3 forward = _avatar.Model()->Forward().Flat();
    // A model facing straight up or down has no level heading to normalise, so the world's forward
    // stands in.
    forward = forward.LengthSq() <= 0.0001f ? Vector3::Forward : forward.Normalized();
    const Vector3 right = Vector3::Cross(Vector3::Up, forward);

    // Scaled by the stroke, so a body treading water does not pitch with its dive.
    const float dive = weight * motion.SwimMove * Clamp(0.6f * motion.SwimDive, -40.0f, 40.0f);
    if (std::abs(dive) > 0.01f) hips->Rotate(Quaternion::AngleAxis(dive, right));
    const float treading = weight * (1.0f - motion.SwimMove);
    if (treading > 0.01f) hips->Rotate(Quaternion::AngleAxis(TreadLean * treading, right));

    const bool surfaced = PlayerAvatar::SwimSurface && _avatar.World() && _avatar.Rig().Head && !motion.Underwater;
    if (surfaced && PlayerAvatar::SwimAtLine && _avatar.HasArmChains()) {
        _avatar.Seat().SwimLine(weight, forward, right);
    } else if (surfaced) {
        FloatAtSurface(weight, treading);
    } else {
        // Eased out rather than dropped, or the hips would leap by the whole lift as the head goes
        // under.
        SeatedDrive& drive = _avatar.Seat();
        drive.SwimLift = Damp(drive.SwimLift, 0.0f, 4.0f, Platform::Time::DeltaTime());
    }
    _avatar.FingersL = _avatar.FingersR = FingerPose::Open.WithWeight(SwimFingers);
}

void SwimmingPose::FloatAtSurface(float weight, float treading) {
    const Vector3 at = _avatar.Model()->Position();
    const float surface = Swim::SurfaceAt(_avatar.World()->Field, at.X, at.Z);
    const float scale = _avatar.Scale();
    const float time = static_cast<float>(_avatar.Now());
    // The id shifts the phase so that swimmers side by side do not bob in step.
    const float bob =
        std::sin(time * (2.2f - 0.6f * _avatar.Motion().SwimMove) + 1.7f * static_cast<float>(_avatar.Id()));
    // The head is read before this pass's lift goes on, so this is the whole lift, not a
    // correction to the last: surface at 10, head at 9.7, no bob or treading, scale 1, gives 0.5.
    const float wanted = Clamp((HeadAboveSurface + 0.04f * treading) * scale + surface + 0.035f * bob * scale -
                                   _avatar.Rig().Head->Position().Y,
                               -0.5f, 1.2f);
    SeatedDrive& drive = _avatar.Seat();
    drive.SwimLift = Damp(drive.SwimLift, wanted, 8.0f, Platform::Time::DeltaTime());
    _avatar.Rig().Hips->Translate(Vector3::Up * (weight * drive.SwimLift));
}

}  // namespace OstrelKethra::Client
