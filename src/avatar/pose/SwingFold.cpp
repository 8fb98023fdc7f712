// How far a foot in the air is raised onto ground that lies above the floor the clips walk on.
#include "avatar/pose/FeetOnGround.h"

#include "platform/math/Scalar.h"

namespace OstrelKethra::Client {
namespace {

// Metres of raise past the bound that are eased in rather than cut: past it the raise grows ever more slowly toward
// this much more, so that a foot's way through the air bends where the cut comes in rather than breaking.
constexpr float EasedRaise = 0.05f;
// Metres ahead of the hips up to which the cut acts in whole, and from which it fades out over `FadeAhead`: a foot
// lifted well ahead of them, as walking backwards down a slope lifts its uphill foot, is raised as before, since the
// leg alignment pitches its toes down fast as it comes in under the hips and a toe kept over the ground would throw
// the heel up by a tenth of a metre in a frame.
constexpr float WholeAhead = 0.1f;
constexpr float FadeAhead = 0.1f;

// Metres that a foot `ahead` metres along the ground in plan lies above the point on the ground where it started.
float RiseOver(Vector3 normal, Vector3 ahead) {
    return normal.Y < 0.3f ? 0.0f : -(normal.X * ahead.X + normal.Z * ahead.Z) / normal.Y;
}

}  // namespace

// Raised by the whole height of the ground under it, a foot swinging behind a body walking down the steepest slope
// came up near the height of the hips, and its leg folded flat with the shin pointing up behind the knee. A raise
// brings the foot nearer the hip only, the thigh staying where it is, so the leg folds further with every centimetre of
// it; the raise is cut to what keeps the knee within the clip's own bend, or `DeepestFold`, but never so far that
// the heel or the toe would sink below where each stands on the ground at rest.
float FeetOnGround::WithinFold(const LegBones& bones, float raise, float ground, Vector3 normal, float rootHeight,
                               float ankle, Vector3 forward) {
    const Vector3 hip = bones.Thigh->Position(), knee = bones.Shin->Position(), foot = bones.Foot->Position();
    const float thigh = Vector3::Distance(hip, knee), shin = Vector3::Distance(knee, foot);
    const float bend = Max(Vector3::Angle(knee - hip, foot - knee), DeepestFold);
    // The hip-to-ankle distance at that bend, by the law of cosines across the knee.
    const float reach2 = thigh * thigh + shin * shin + 2.0f * thigh * shin * CosDeg(bend);
    const float across2 = (foot - hip).Flat().LengthSq();
    const float below = hip.Y - foot.Y;  // The ankle under the hip before any raise.
    const float folded = reach2 > across2 ? below - std::sqrt(reach2 - across2) : raise;
    float lowest = rootHeight + ground + ankle - foot.Y;
    if (const Node* toe = bones.Toe) {
        const Vector3 line = toe->Position() - foot;
        lowest = Max(lowest, rootHeight + ground + RiseOver(normal, line) + bones.ToeRest - toe->Position().Y);
    }
    if (raise <= folded) return raise;
    const float eased = folded + EasedRaise * (1.0f - std::exp(-(raise - folded) / EasedRaise));
    const float ahead = Vector3::Dot(foot - hip, forward);
    return Lerp(raise, Clamp(eased, Min(lowest, raise), raise), Clamp01((WholeAhead + FadeAhead - ahead) / FadeAhead));
}

}  // namespace OstrelKethra::Client
