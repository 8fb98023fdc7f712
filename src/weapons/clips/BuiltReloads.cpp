// One keyed reload for each reload style.

#include <cmath>

#include "weapons/clips/HandKeys.h"

namespace OstrelKethra::Client {
namespace {

using namespace HandTurns;
using enum ReloadClip::At;

constexpr Vector3 ElbowL = ReloadClip::ElbowL;
// A sixth round would leave each less than 0.09 of the clip.
constexpr int MaxRoundsShown = 5;
constexpr float CarryCurl = 0.85f;

// The old magazine falls free while the hand fetches a new one.
ReloadClip PistolReload(Vector3 magOut, bool fromEmpty) {
    // Hide ends at 0.36, where Carry2 starts and the hand leaves the pouch. Carry2 ends at GrabT,
    // where the hand reaches the Mag anchor without an offset. If one of these shares moves, the
    // matching hand key has to move too.
    ReloadClip clip{.GrabT = 0.6f, .Carry2 = {0.36f, 0.6f}, .Hide = {0.1f, 0.36f}, .DropAt = 0.1f, .DropFree = true};
    HandKeys left(clip.Left);
    left.Turn({-magOut, ElbowL}).To(0.3f, Pouch, CarryCurl).To(0.36f, Pouch, CarryCurl);
    // magOut has length 1, so the hand comes in from 0.09 away, along the way the magazine goes
    // out.
    left.To(0.52f, Mag, CarryCurl, magOut * 0.09f).To(0.6f, Mag, CarryCurl);
    if (fromEmpty) {
        left.Turn(OnSlide)
            .To(0.7f, Slide, 0.75f)
            .To(0.73f, Slide, 0.75f)
            .To(0.8f, Slide, 0.6f, {-0.03f, 0.02f, -0.03f})
            .Rest(0.95f);
        // From empty the slide starts back. It stays at 1 until 0.77, while the hand has been
        // pulling away since 0.73, and is home by 0.79. With rounds left there is no Slide curve,
        // which reads as 0.
        clip.Slide = {{0, 1}, {0.73f, 1}, {0.77f, 1}, {0.79f, 0}};
        clip.Tilt = {{0, 0}, {0.12f, 1}, {0.66f, 1}, {0.72f, 0.5f}, {0.82f, 0.5f}, {1, 0}};
    } else {
        left.Rest(0.85f);
        clip.Tilt = {{0, 0}, {0.12f, 1}, {0.66f, 1}, {0.92f, 0}};
    }
    return clip;
}

// The hand pulls the old magazine and drops it, then fetches and seats a new one.
ReloadClip RifleReload(Vector3 magOut, bool fromEmpty) {
    // The two carries sit either side of Hide: out with the old magazine until it drops at 0.3, in
    // with the new one from 0.42. The hand keys below use the same shares.
    ReloadClip clip{
        .GrabT = 0.14f, .Carry1 = {0.14f, 0.3f}, .Carry2 = {0.42f, 0.64f}, .Hide = {0.3f, 0.42f}, .DropAt = 0.3f};
    const HandTurn onMagazine{-magOut, ElbowL};
    HandKeys left(clip.Left);
    left.Turn(onMagazine).To(0.14f, Mag, CarryCurl);
    // Leans the thumb sideways during the pull, so the wrist turns as the magazine comes away. The
    // sum is not of length 1, but PoseOf normalizes it.
    left.Turn({Vector3{-0.3f, 0, 0} - magOut, ElbowL})
        .To(0.3f, Mag, CarryCurl, magOut * 0.12f + Vector3{-0.04f, -0.02f, -0.03f});
    left.Turn(onMagazine).To(0.42f, Pouch, CarryCurl).To(0.56f, Mag, CarryCurl, magOut * 0.108f);
    // The negative factor pushes 0.006 past the seated place. Carry2 has ended at 0.64, before
    // this push.
    left.To(0.64f, Mag, CarryCurl).To(0.68f, Mag, CarryCurl, magOut * -0.006f);
    if (fromEmpty) {
        left.Turn(OnChargingHandle)
            .To(0.76f, Slide, 0.7f)
            .To(0.8f, Slide, 0.7f)
            .To(0.86f, Slide, 0.7f, {0, 0, -0.02f})
            .Rest(1);
        // The handle starts back at 0.8, when the hand is on it, and runs home from 0.865, just
        // after the hand's last key there at 0.86.
        clip.Slide = {{0.8f, 0}, {0.85f, 1}, {0.865f, 1}, {0.885f, 0}};
        clip.Tilt = {{0, 0}, {0.12f, 1}, {0.7f, 1}, {0.76f, 0.6f}, {0.9f, 0.6f}, {1, 0}};
    } else {
        left.Rest(0.9f);
        clip.Tilt = {{0, 0}, {0.12f, 1}, {0.72f, 1}, {0.95f, 0}};
    }
    return clip;
}

// Open the cover, swap the box, shut the cover, work the handle.
ReloadClip BeltReload() {
    // There is no fromEmpty here: the handle is worked after any belt change.
    ReloadClip clip{
        .GrabT = 0.28f, .Carry1 = {0.28f, 0.38f}, .Carry2 = {0.48f, 0.64f}, .Hide = {0.38f, 0.48f}, .DropAt = 0.38f};
    HandKeys left(clip.Left);
    // Both keys have the same offset, so between them the hand moves just as the Cover anchor does
    // while the cover opens.
    left.Turn(OnCover).To(0.1f, Cover, 0.6f, {0, 0.01f, 0}).To(0.2f, Cover, 0.6f, {0, 0.01f, 0});
    left.Turn({{0.3f, 1, 0}, ElbowL}).To(0.28f, Mag, CarryCurl).To(0.38f, Mag, CarryCurl, {-0.08f, -0.12f, -0.02f});
    left.To(0.48f, Pouch, CarryCurl).To(0.6f, Mag, CarryCurl, {-0.03f, -0.05f, 0}).To(0.64f, Mag, CarryCurl);
    left.Turn(OnCover).To(0.72f, Cover, 0.4f, {0, 0.01f, 0}).To(0.8f, Cover, 0.3f, {0, 0.004f, 0});
    left.Turn(OnChargingHandle).To(0.86f, Slide, 0.7f).To(0.9f, Slide, 0.7f, {0, 0, -0.01f}).Rest(1);
    // The cover is fully open from 0.2 to 0.72, and the box swap (0.28 to 0.64) has to stay inside
    // that. The handle waits until the cover is shut at 0.8.
    clip.Cover = {{0.1f, 0}, {0.2f, 1}, {0.72f, 1}, {0.8f, 0}};
    clip.Slide = {{0.86f, 0}, {0.9f, 1}, {0.91f, 1}, {0.93f, 0}};
    clip.Tilt = {{0, 0}, {0.1f, 1}, {0.84f, 1}, {1, 0}};
    return clip;
}

// The spent shell rides the opening breech and falls out of it.
ReloadClip BreechReload() {
    // DropAt comes at 0.26, after the breech is fully open at 0.22. An earlier drop would let the
    // shell fall out of a breech that is still opening.
    ReloadClip clip{.GrabT = 0.66f,
                    .Carry2 = {0.44f, 0.66f},
                    .Hide = {0.26f, 0.44f},
                    .DropAt = 0.26f,
                    .DropFree = true,
                    .MagRidesSlide = true};
    HandKeys left(clip.Left);
    left.To(0.1f, Slide, 0.8f).To(0.22f, Slide, 0.8f).To(0.4f, Pouch, CarryCurl).To(0.44f, Pouch, CarryCurl);
    left.To(0.58f, Mag, CarryCurl, {-0.02f, 0.04f, -0.07f}).To(0.66f, Mag, CarryCurl);
    // The hand needs the time from 0.66 to 0.72 to get from the seated shell to the breech, which
    // starts to shut at 0.74.
    left.To(0.72f, Slide, 0.8f).To(0.8f, Slide, 0.8f).Rest(0.95f);
    clip.Slide = {{0.1f, 0}, {0.22f, 1}, {0.74f, 1}, {0.8f, 0}};
    clip.Tilt = {{0, 0}, {0.12f, 1}, {0.84f, 1}, {1, 0}};
    return clip;
}

// The right hand feeds the open action one round at a time.
ReloadClip BoltReload(int rounds) {
    ReloadClip clip;
    // The rounds share the stretch from 0.26 to 0.78, between opening the bolt and returning to it
    // at 0.8. Two rounds get 0.26 each: the second starts at 0.52 and has its keys at 0.598, 0.689
    // and 0.741. The count must be at least 1, which the clamp in For sees to.
    const float perRound = 0.52f / rounds;
    HandKeys right(clip.Right);
    // ToBoltKnob sets a turn of its own, so the one for feeding has to come after it.
    right.ToBoltKnob(0.1f).ToBoltKnob(0.24f).Turn({{0, -0.4f, -1}, ReloadClip::ElbowR});
    for (int round = 0; round < rounds; ++round) {
        const float start = 0.26f + perRound * round;
        right.To(start + 0.3f * perRound, Pouch, 0.9f, {0.06f, 0, 0});
        // Above the port first, then down into it. The last 0.15 of the round's time goes into the
        // way back.
        right.To(start + 0.65f * perRound, Port, 0.6f, {0.006f, 0.02f, 0});
        right.To(start + 0.85f * perRound, Port, 0.6f, {0.002f, 0.004f, 0});
    }
    right.ToBoltKnob(0.8f).ToBoltKnob(0.9f).Rest(1);
    // Raised before drawn, and closed before turned down: the two curves meet at 0.17 and 0.86.
    clip.Lift = {{0.12f, 0}, {0.17f, 1}, {0.86f, 1}, {0.9f, 0}};
    clip.Slide = {{0.17f, 0}, {0.23f, 1}, {0.8f, 1}, {0.86f, 0}};
    clip.Tilt = {{0, 0}, {0.1f, 1}, {0.9f, 1}, {1, 0}};
    return clip;
}

// The rocket is screwed home in two twists of the wrist.
ReloadClip RocketTwistReload() {
    ReloadClip clip{.GrabT = 0.7f, .Carry2 = {0.36f, 0.77f}, .Hide = {0, 0.36f}};
    // The thumb stays along the barrel and just the elbow hint goes round it, so the wrist rolls
    // without pointing elsewhere.
    const HandTurn twisted{ReloadClip::Fwd, Quaternion::AngleAxis(65, ReloadClip::Fwd) * ElbowL};
    HandKeys left(clip.Left);
    left.To(0.3f, Pouch, CarryCurl).To(0.36f, Pouch, CarryCurl).To(0.52f, Mag, CarryCurl, {-0.06f, -0.12f, 0.3f});
    left.To(0.6f, Mag, CarryCurl, {0, 0, 0.24f}).To(0.7f, Mag, CarryCurl, {0, 0, 0.02f});
    left.Turn(twisted).To(0.77f, Mag, 0.95f, {0, 0, 0.008f});
    // Between the twists the hand loosens to a curl of 0.6 and rolls back for a fresh grip. Carry2
    // ended at 0.77, before this backward roll.
    left.Turn(AlongBarrel).To(0.82f, Mag, 0.6f, {0, 0, 0.004f});
    left.Turn(twisted).To(0.89f, Mag, 0.95f).Rest(0.97f);
    clip.Tilt = {{0, 0}, {0.14f, 1}, {0.88f, 1}, {1, 0}};
    return clip;
}

ReloadClip RocketPushReload() {
    ReloadClip clip{.GrabT = 0.8f, .Carry2 = {0.34f, 0.8f}, .Hide = {0, 0.34f}};
    HandKeys left(clip.Left);
    left.To(0.28f, Pouch, 0.6f).To(0.34f, Pouch, 0.92f).To(0.5f, Mag, 0.92f, {-0.08f, -0.06f, 0.42f});
    left.To(0.6f, Mag, 0.92f, {0, 0.004f, 0.26f}).To(0.72f, Mag, 0.92f, {0, 0, 0.03f});
    // The changed grip does the last push, from z 0.03 to the Mag anchor at 0.8. Then the hand
    // opens and backs off.
    left.Turn({ReloadClip::Fwd, {-0.5f, -0.75f, 0.45f}})
        .To(0.8f, Mag, 0.7f)
        .To(0.84f, Mag, 0.5f, {0, 0.01f, 0.03f})
        .Rest(0.97f);
    // The short rise to 1.06 at 0.81 is the jolt of the rocket going home at 0.8.
    clip.Tilt = {{0, 0}, {0.16f, 1}, {0.79f, 1}, {0.81f, 1.06f}, {0.86f, 1}, {1, 0}};
    return clip;
}

// Where a hand hooks the slack string, relative to the latch. `side` is -1 for the left hand.
Vector3 StringHook(const WeaponRig& rig, float side) {
    constexpr float FromMiddle = 0.05f;
    const auto tipOn = [&](float tipSide) {
        const Vector3 tip = tipSide < 0 ? rig.StringTipL : rig.StringTipR;
        return Vector3::Approximately(tip, Vector3::Zero) ? Vector3{0.29f * tipSide, rig.Eject.Y, 0.3f} : tip;
    };
    const Vector3 middle = (tipOn(-1) + tipOn(1)) / 2, tip = tipOn(side);
    // Goes from the middle towards the tip until x is 0.05 away from the middle. With the default
    // tips that is 0.05 / 0.29, about 0.17 of the way. The floor of 0.01 prevents a division by
    // zero when a tip has the middle's x.
    return Vector3::Lerp(middle, tip, FromMiddle / Max(std::abs(tip.X - middle.X), 0.01f)) - rig.Eject;
}

void DrawString(HandKeys& hand, const WeaponRig& rig, float side, float reachAt) {
    const Vector3 hook = StringHook(rig, side), latched{0.7f * hook.X, 0.012f, 0};
    hand.Turn({{-side, 0.15f, 0.1f}, {0.5f * side, -0.4f, -0.8f}});
    // StringHookAt has to lie between reachAt and 0.25, or the keys would be out of order.
    hand.To(reachAt, Port, 0.5f, hook + Vector3{0, 0.035f, 0.025f}).To(ReloadClip::StringHookAt, Port, 0.95f, hook);
    // 12% of the pull is done by 0.25, 78% by 0.37 and the rest by 0.46: a slow start against the
    // string, then a slower end at the latch.
    hand.To(0.25f, Port, 0.97f, Vector3::Lerp(hook, latched, 0.12f))
        .To(0.37f, Port, 0.97f, Vector3::Lerp(hook, latched, 0.78f));
    hand.To(0.46f, Port, 0.97f, latched).To(0.52f, Port, 0.4f, latched + Vector3{0.01f * side, 0.04f, 0.01f});
}

// Both hands draw the string; then the left lays a bolt in.
ReloadClip CrossbowReload(const WeaponRig& rig) {
    ReloadClip clip{.GrabT = 0.88f, .Carry2 = {0.64f, 0.88f}, .Hide = {0, 0.64f}};
    // The right hand rests until 0.05, while the left sets off at once.
    HandKeys left(clip.Left), right(clip.Right, 0.05f);
    DrawString(left, rig, -1, 0.11f);
    DrawString(right, rig, 1, 0.12f);
    right.Rest(0.6f);
    left.Turn(AlongBarrel).To(0.6f, Pouch, 0.6f, {0, 0.03f, 0}).To(0.64f, Pouch, 0.9f);
    left.To(0.75f, Mag, 0.9f, {-0.01f, 0.07f, 0.07f})
        .To(0.82f, Mag, 0.9f, {0, 0.01f, 0.045f})
        .To(0.88f, Mag, 0.9f)
        .Rest(1);
    // The tilt jumps to 1.08 just after the string latches at 0.46. Then the gun comes most of the
    // way level for the bolt to be laid in.
    clip.Tilt = {{0, 0}, {0.15f, 1}, {0.46f, 1}, {0.485f, 1.08f}, {0.53f, 1}, {0.66f, 0.35f}, {0.88f, 0.3f}, {1, 0}};
    return clip;
}

}  // namespace

ReloadClip ReloadClip::For(const WeaponRig& rig, bool handgun, bool fromEmpty, int rounds) {
    switch (rig.Style) {
        // Both builders have the same signature, so one call serves either. Normalizing turns
        // their factors of magOut into distances.
        case ReloadStyle::Magazine: return (handgun ? PistolReload : RifleReload)(rig.MagOut.Normalized(), fromEmpty);
        case ReloadStyle::Belt: return BeltReload();
        case ReloadStyle::Breech: return BreechReload();
        // The style that uses `rounds`: 0 becomes 1 and 8 becomes 5.
        case ReloadStyle::Tube: return BoltReload(Clamp(rounds, 1, MaxRoundsShown));
        case ReloadStyle::Rocket: return rig.TwistTurns > 0 ? RocketTwistReload() : RocketPushReload();
        case ReloadStyle::Crossbow: return CrossbowReload(rig);
    }
    return {};
}

}  // namespace OstrelKethra::Client
