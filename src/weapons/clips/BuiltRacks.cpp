// Chambering a round: one keyed clip for each rack action, and the bolt's stroke between shots.

#include "shared/combat/DrawRack.h"
#include "weapons/clips/HandKeys.h"

namespace OstrelKethra::Client {
namespace {

using namespace HandTurns;
using enum ReloadClip::At;

constexpr Vector3 OffTheHandle{0, 0.01f, -0.025f};

// Leans the gun over, holds it there and brings it back.
ReloadClip::Curve HeldTilt(float from, float to, float amount) {
    // Needs 0 < from < to < 1, as a curve is read with its keys in order. Past `to` the gun takes
    // the rest of the clip to level out.
    return {{0, 0}, {from, amount}, {to, amount}, {1, 0}};
}

ReloadClip RackSlide() {
    // The slide goes back over 0.3 to 0.42, waits until 0.45 and is home by 0.49. The hand's last
    // key on it is at 0.44, so the hand is already leaving when the slide runs forward.
    ReloadClip clip{.Slide = {{0.3f, 0}, {0.42f, 1}, {0.45f, 1}, {0.49f, 0}}, .Tilt = HeldTilt(0.2f, 0.6f, 0.6f)};
    HandKeys left(clip.Left);
    // These three keys have no offset, so the hand moves with the slide just as far as the Slide
    // anchor does.
    left.Turn(OnSlide).To(0.22f, Slide, 0.75f).To(0.3f, Slide, 0.8f).To(0.44f, Slide, 0.8f);
    left.To(0.54f, Slide, 0.55f, {-0.025f, 0.02f, -0.03f}).Rest(0.88f);
    return clip;
}

ReloadClip RackHandle() {
    // The hand leaves from 0.42, just ahead of the handle's return at 0.43.
    ReloadClip clip{.Slide = {{0.3f, 0}, {0.4f, 1}, {0.43f, 1}, {0.47f, 0}}, .Tilt = HeldTilt(0.2f, 0.65f, 0.6f)};
    HandKeys left(clip.Left);
    left.Turn(OnChargingHandle).To(0.22f, Slide, 0.7f).To(0.3f, Slide, 0.75f).To(0.42f, Slide, 0.75f);
    left.To(0.52f, Slide, 0.55f, OffTheHandle).Rest(0.88f);
    return clip;
}

// A slap on the cover, then the handle.
ReloadClip RackCover() {
    // The tilt peaks at 0.16, when the hand is lowest over the cover, so the gun gives under the
    // slap. The handle is not pulled until 0.48.
    ReloadClip clip{.Slide = {{0.48f, 0}, {0.58f, 1}, {0.61f, 1}, {0.65f, 0}},
                    .Tilt = {{0, 0}, {0.12f, 0.55f}, {0.16f, 0.62f}, {0.2f, 0.55f}, {0.75f, 0.55f}, {1, 0}}};
    HandKeys left(clip.Left);
    left.Turn(OnCover)
        .To(0.1f, Cover, 0.3f, {0, 0.035f, 0})
        .To(0.16f, Cover, 0.25f, {0, 0.005f, 0})
        .To(0.24f, Cover, 0.3f, {0, 0.03f, 0});
    // A new turn counts from the next key on, so the hand rolls from cover to handle between 0.24
    // and 0.42.
    left.Turn(OnChargingHandle).To(0.42f, Slide, 0.7f).To(0.48f, Slide, 0.75f).To(0.6f, Slide, 0.75f);
    left.To(0.68f, Slide, 0.55f, OffTheHandle).Rest(0.92f);
    return clip;
}

ReloadClip RackBolt() {
    // Lift and slide take turns: up by 0.3, back by 0.42, forward by 0.64, and down only after
    // that. If they overlapped, the bolt would travel while still turned down.
    ReloadClip clip{.Slide = {{0.3f, 0}, {0.42f, 1}, {0.5f, 1}, {0.64f, 0}},
                    .Lift = {{0.2f, 0}, {0.3f, 1}, {0.64f, 1}, {0.74f, 0}},
                    .Tilt = HeldTilt(0.2f, 0.75f, 0.5f)};
    // Two like keys keep the hand on the knob from 0.18 to 0.76, a little longer at both ends than
    // the bolt moves (0.2 to 0.74).
    HandKeys(clip.Right).ToBoltKnob(0.18f).ToBoltKnob(0.76f).Rest(1);
    return clip;
}

ReloadClip RackCylinder() {
    ReloadClip clip{.Tilt = HeldTilt(0.15f, 0.72f, 0.7f), .Spin = {{0.25f, 0}, {0.45f, 210}, {0.72f, 360}}};
    HandKeys left(clip.Left);
    // The hand brushes from y 0.012 to -0.012 as the cylinder spins. It lets go at 0.6, and the
    // spin runs on alone to 0.72.
    left.To(0.15f, Mag, 0.5f, {-0.035f, 0.005f, 0}).To(0.25f, Mag, 0.55f, {-0.024f, 0.012f, 0});
    left.To(0.6f, Mag, 0.55f, {-0.024f, -0.012f, 0}).Rest(0.88f);
    return clip;
}

ReloadClip RackBreech() {
    // The breech opens only 0.7 of its stroke. It is shut at share 0.68, and the hand stays on
    // just past that.
    ReloadClip clip{.MagRidesSlide = true,
                    .Slide = {{0.22f, 0}, {0.38f, 0.7f}, {0.55f, 0.7f}, {0.68f, 0}},
                    .Tilt = HeldTilt(0.18f, 0.75f, 0.7f)};
    HandKeys(clip.Left).To(0.15f, Slide, 0.8f).To(0.22f, Slide, 0.85f).To(0.7f, Slide, 0.85f).Rest(0.92f);
    return clip;
}

// The hands keep their hold.
ReloadClip RackInspect(ItemId item) {
    // No hand keys are written, and Sample gives no goal for an empty list.
    return {.Tilt = HeldTilt(0.3f, 0.62f, item == ItemId::Crossbow ? 0.35f : 0.55f)};
}

ReloadClip RackOf(ItemId item) {
    switch (DrawRack::ActionOf(item)) {
        case RackAction::Slide: return RackSlide();
        case RackAction::Handle: return RackHandle();
        case RackAction::CoverHandle: return RackCover();
        case RackAction::Bolt: return RackBolt();
        case RackAction::Cylinder: return RackCylinder();
        case RackAction::Breech: return RackBreech();
        default: return RackInspect(item);
    }
}

}  // namespace

ReloadClip ReloadClip::Rack(ItemId item) {
    ReloadClip clip = RackOf(item);
    // Set here once, so that the inspect fallback counts as a rack too.
    clip.IsRack = true;
    return clip;
}

ReloadClip ReloadClip::BoltCycle() {
    // The same order of lift and slide as in RackBolt, with a shallower tilt: 0.35 against 0.5.
    ReloadClip clip{.Slide = {{0.35f, 0}, {0.48f, 1}, {0.56f, 1}, {0.7f, 0}},
                    .Lift = {{0.25f, 0}, {0.35f, 1}, {0.7f, 1}, {0.78f, 0}},
                    .Tilt = HeldTilt(0.25f, 0.75f, 0.35f)};
    HandKeys(clip.Right).ToBoltKnob(0.22f).ToBoltKnob(0.78f).Rest(1);
    return clip;
}

}  // namespace OstrelKethra::Client
