/*
 * Turns clip events into footsteps, dropping those of dead, swimming or airborne bodies, faint
 * clips and quick repeats of one foot.
 */
#include "avatar/driver/AvatarFootsteps.h"

#include "avatar/driver/PlayerAvatar.h"
#include "platform/math/Scalar.h"

namespace OstrelKethra::Client {
namespace {

constexpr float RunSpeed = 4.5f;  // m/s: steps are at their loudest from here.

}  // namespace

void AvatarFootsteps::OnAnimationEvent(const Platform::AnimationEvent& event, float weight) {
    if (event.Function != "Footstep") return;
    if (_avatar.Base().Dead || _avatar.Motion().Swimming || _avatar.Base().InAir) return;
    if (weight < MinWeight) return;
    const int foot = event.IntParameter > 0 ? Right : Left;
    const double now = _avatar.Now();
    double& last = _lastStep[static_cast<std::size_t>(foot)];
    if (now - last < Debounce) return;
    // Only steps that pass every filter restart the foot's wait.
    last = now;
    const float ratio = _avatar.Motion().Speed / RunSpeed;
    // From 0.6 standing to 1 at a run: 2.25 m/s gives 0.8.
    const float louder = ratio < 0.0f ? 0.6f : 0.6f + 0.4f * Min(ratio, 1.0f);
    Raise(foot, Clamp01(event.FloatParameter * louder));
}

}  // namespace OstrelKethra::Client
