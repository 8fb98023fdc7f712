// The hand clips of the gun fidgets, and the tracks of the bare-hand fidgets.
#include <exception>

#include "base/Log.h"
#include "firstperson/fidget/IdleFidgets.h"
#include "weapons/clips/FpClip.h"

namespace OstrelKethra::Client {
namespace {

using At = ReloadClip::At;
using Curve = ReloadClip::Curve;

constexpr Vector3 Fwd = ReloadClip::Fwd;

// The palm cups the magazine's bottom from below.
constexpr Vector3 CupThumb{-1.0f, 0.0f, 0.15f};
constexpr Vector3 CupElbow{-0.5f, -0.2f, -1.0f};
constexpr float CupBeyond = 0.004f;  // Metres past the magazine's bottom.
constexpr float PullOut = 0.035f;
// Metres at the end of the look. The millimetre over PullOut keeps the hand creeping through the
// hold.
constexpr float PullFurthest = 0.036f;
constexpr float PushIn = 0.006f;

// The early reach of the baked rifle reload, which the long-gun magazine check borrows.
constexpr float BorrowFrom = 0.03f;
// Baked keys strictly between BorrowFrom and BorrowTo are taken. They are stretched from a span of
// 0.09 to one of 0.19.
constexpr float BorrowTo = 0.116f;
constexpr float BorrowSpan = 0.09f;
constexpr float BorrowedSpan = 0.19f;
constexpr float BorrowedEnd = 0.22f;
constexpr float ReturnFrom = 0.67f;
constexpr float ReturnSpan = 0.18f;

// How the hand is turned at the keys just before and just after it cups the magazine.
struct Approach {
    Vector3 Thumb;
    Vector3 Elbow;
};

// Converts the baked reload and keeps the part where the left hand nears the magazine, retimed for
// the slower check. The list is empty when the track is missing or cannot be converted, and
// MagCheck then makes do with its own keys.
std::vector<ReloadClip::Key> BorrowedReach(const WeaponRig& rig, const IdleFidgets::GunAnchors& a) {
    std::vector<ReloadClip::Key> borrowed;
    const FpClip* baked = FpClip::Get("reload_rifle");
    if (!baked) return borrowed;
    try {
        const ReloadClip::AnchorOf anchor = [&a](At at) {
            switch (at) {
                case At::Mag: return a.Mag;
                case At::Slide: return a.Slide;
                case At::Cover: return a.Cover;
                case At::Port: return a.Port;
                case At::Muzzle: return a.Muzzle;
                default: return a.Rest;
            }
        };
        const std::optional<ReloadClip> converted = ReloadClip::FromTrack(baked, rig, false, false, anchor, a.Main);
        if (!converted) return borrowed;
        for (ReloadClip::Key key : converted->Left) {
            // Rest keys are dropped because MagCheck sets its own at both ends.
            if (key.A == At::Rest || key.T <= BorrowFrom || key.T >= BorrowTo) continue;
            // A key at 0.075 lands at 0.03 + 0.19 * 0.5 = 0.125. The latest possible one, just
            // under 0.116, lands near 0.212, still ahead of MagCheck's key at 0.23.
            key.T = BorrowFrom + BorrowedSpan * Clamp01((key.T - BorrowFrom) / BorrowSpan);
            borrowed.push_back(key);
        }
    } catch (const std::exception& error) {
        Log::Warning("Idle magazine check: {}", error.what());
        // Half a reach would be worse than none, so a failure leaves the list empty.
        borrowed.clear();
    }
    return borrowed;
}

}  // namespace

// The left hand cups the magazine, draws it a few centimetres out, looks, and pushes it home. The
// clip only moves the hand: GrabT and Carry1 tell the player when the magazine rides along.
// Handguns use a short set of keys, long guns add the borrowed reach before and after.
ReloadClip IdleFidgets::MagCheck(const WeaponRig& rig, const GunAnchors& a) {
    // A rig without a usable way out counts as straight down, since a zero vector has no direction
    // to normalise.
    const Vector3 out = rig.MagOut.LengthSq() > 1e-6f ? rig.MagOut.Normalized() : Vector3::Down;
    // Measured from the Mag anchor, because the keys below are placed at At::Mag. It ends 4 mm
    // past the magazine's bottom.
    const Vector3 cup = a.MagBase - a.Mag + out * CupBeyond;
    const auto pulled = [&](float metres) { return cup + out * metres; };

    ReloadClip clip;
    clip.LRest(0.0f);
    if (a.Handgun) {
        clip.L(0.2f, At::Mag, cup, CupThumb, CupElbow, 0.35f);
        clip.L(0.32f, At::Mag, pulled(PullOut), CupThumb, CupElbow, 0.35f);
        clip.L(0.48f, At::Mag, pulled(PullFurthest), CupThumb, CupElbow, 0.35f);
        clip.L(0.58f, At::Mag, cup, CupThumb, CupElbow, 0.35f);
        // Pushes 6 mm past the seated place, then the next key eases back to it.
        clip.L(0.62f, At::Mag, pulled(-PushIn), CupThumb, CupElbow, 0.35f);
        clip.L(0.66f, At::Mag, cup, CupThumb, CupElbow, 0.35f);
        clip.LRest(0.84f);
        // The same share as the first cupping key, so the magazine is taken exactly when the hand
        // arrives and does not jump.
        clip.GrabT = 0.2f;
        clip.Carry1 = {0.2f, 0.62f};
        return clip;
    }

    const std::vector<ReloadClip::Key> borrowed = BorrowedReach(rig, a);
    // The turn of the last borrowed key is carried on, so the hand does not twist between that key
    // and the next one.
    const Approach approach =
        borrowed.empty() ? Approach{-out, ElbowL} : Approach{borrowed.back().Thumb, borrowed.back().Elbow};
    // A waypoint 24 mm past the magazine's bottom and 20 mm to the side, used on the way in and
    // again on the way out.
    const Vector3 near = pulled(0.02f) + Vector3(-0.02f, 0.0f, 0.0f);
    for (const ReloadClip::Key& key : borrowed) clip.Left.push_back(key);
    clip.L(0.23f, At::Mag, near, approach.Thumb, approach.Elbow, 0.5f);
    clip.L(0.27f, At::Mag, cup, CupThumb, CupElbow, 0.4f);
    clip.L(0.36f, At::Mag, pulled(PullOut), CupThumb, CupElbow, 0.4f);
    clip.L(0.48f, At::Mag, pulled(PullFurthest), CupThumb, CupElbow, 0.4f);
    clip.L(0.57f, At::Mag, cup, CupThumb, CupElbow, 0.4f);
    clip.L(0.6f, At::Mag, pulled(-PushIn), CupThumb, CupElbow, 0.4f);
    clip.L(0.64f, At::Mag, near, approach.Thumb, approach.Elbow, 0.5f);
    // Walks the reach backwards for the way home. Reversing both the order and the times keeps the
    // keys ascending, as they were added.
    for (auto key = borrowed.rbegin(); key != borrowed.rend(); ++key) {
        ReloadClip::Key back = *key;
        // The key moved to 0.125 comes back at 0.67 + 0.18 * 0.5 = 0.76. All of them fall between
        // 0.67 and 0.85, after the waypoint at 0.64 and before the rest at 0.9.
        back.T = ReturnFrom + ReturnSpan * Clamp01((BorrowedEnd - key->T) / BorrowedSpan);
        clip.Left.push_back(back);
    }
    clip.LRest(0.9f);
    clip.GrabT = 0.27f;
    clip.Carry1 = {0.27f, 0.6f};
    return clip;
}

// Opens the action part way and closes it again, with hand and curves chosen by the kind of gun.
// Hand keys are offsets from an anchor that the player moves with the part, so a hand holding one
// offset follows the slide, bolt or cover by itself.
ReloadClip IdleFidgets::Chamber(const WeaponRig& rig, const GunAnchors& a) {
    ReloadClip clip;
    if (a.Handgun) {
        constexpr Vector3 thumb{0, 0, -1}, elbow{-0.7f, -0.3f, -0.5f}, behind{-0.05f, 0.034f, 0.025f},
            on{0, 0.004f, 0.025f};
        clip.LRest(0.0f);
        clip.L(0.14f, At::Slide, behind, thumb, elbow, 0.4f);
        // The offset stays the same from 0.22 to 0.62, which spans the whole slide curve below:
        // the hand grips before the slide starts and lets go once it is shut.
        for (const float share : {0.22f, 0.3f, 0.62f}) clip.L(share, At::Slide, on, thumb, elbow, 0.55f);
        clip.L(0.7f, At::Slide, behind, thumb, elbow, 0.4f);
        clip.LRest(0.82f);
        // Shares against parts of the full travel: the slide stays 28% open from 0.38 to 0.55.
        clip.Slide = Curve{{0.3f, 0}, {0.38f, 0.28f}, {0.55f, 0.28f}, {0.62f, 0}};
    } else if (rig.Style == ReloadStyle::Belt && a.HasCover) {
        constexpr Vector3 thumb{0, 0.2f, 1};
        clip.LRest(0.0f);
        clip.L(0.22f, At::Cover, {0, 0.01f, 0}, thumb, ElbowL, 0.6f);
        clip.L(0.3f, At::Cover, {0, 0.01f, 0}, thumb, ElbowL, 0.6f);
        // The offset shrinks from 10 mm to 4 mm as the cover comes down, so the hand settles on
        // it.
        clip.L(0.6f, At::Cover, {0, 0.006f, 0}, thumb, ElbowL, 0.4f);
        clip.L(0.66f, At::Cover, {0, 0.004f, 0}, thumb, ElbowL, 0.3f);
        clip.LRest(0.84f);
        clip.Cover = Curve{{0.3f, 0}, {0.4f, 0.35f}, {0.56f, 0.35f}, {0.64f, 0}};
    } else if (rig.Style == ReloadStyle::Tube) {
        constexpr Vector3 thumb{0, 0.3f, -1}, bolt{0.006f, 0.004f, 0};
        // This is the one branch that moves the right hand; the left gets no keys.
        clip.RRest(0.0f);
        clip.R(0.2f, At::Slide, bolt, thumb, ElbowR, 0.75f);
        clip.R(0.7f, At::Slide, bolt, thumb, ElbowR, 0.75f);
        clip.RRest(0.86f);
        // The handle is fully up at 0.32, before the bolt starts back at 0.34, and turns down from
        // 0.62, after the bolt is home at 0.6. Keep that order when retiming, or the bolt would
        // slide with its handle down.
        clip.Lift = Curve{{0.24f, 0}, {0.32f, 1}, {0.62f, 1}, {0.7f, 0}};
        clip.Slide = Curve{{0.34f, 0}, {0.42f, 0.4f}, {0.54f, 0.4f}, {0.6f, 0}};
    } else {
        constexpr Vector3 thumb{0, 1, -0.2f}, reach{-0.072f, -0.026f, 0.02f}, on{-0.012f, 0.004f, 0};
        clip.LRest(0.0f);
        clip.L(0.13f, At::Slide, reach, thumb, ElbowL, 0.4f);
        for (const float share : {0.22f, 0.3f, 0.62f}) clip.L(share, At::Slide, on, thumb, ElbowL, 0.5f);
        clip.L(0.7f, At::Slide, reach, thumb, ElbowL, 0.4f);
        clip.LRest(0.82f);
        clip.Slide = Curve{{0.3f, 0}, {0.38f, 0.35f}, {0.55f, 0.35f}, {0.62f, 0}};
    }
    return clip;
}

// Opens the breech to 40% of its travel and shuts it, with the left hand on the slide anchor
// throughout.
ReloadClip IdleFidgets::Breech(const WeaponRig&, const GunAnchors&) {
    ReloadClip clip;
    // Makes the player move the magazine part and its anchor along with the slide.
    clip.MagRidesSlide = true;
    clip.LRest(0.0f);
    for (const float share : {0.2f, 0.28f, 0.66f}) clip.L(share, At::Slide, Vector3::Zero, Fwd, ElbowL, 0.55f);
    clip.LRest(0.84f);
    clip.Slide = Curve{{0.28f, 0}, {0.38f, 0.4f}, {0.58f, 0.4f}, {0.66f, 0}};
    return clip;
}

// The hand comes down on the magazine from 34 mm to 24 mm above its anchor, strokes 6 mm along Z
// and back, then lifts off. No part of the gun has a curve here.
ReloadClip IdleFidgets::Touch(const WeaponRig&, const GunAnchors&) {
    constexpr Vector3 elbow{-0.6f, -0.8f, -0.2f};
    ReloadClip clip;
    clip.LRest(0.0f);
    clip.L(0.24f, At::Mag, {-0.006f, 0.034f, 0}, Fwd, elbow, 0.35f);
    clip.L(0.34f, At::Mag, {-0.006f, 0.024f, 0}, Fwd, elbow, 0.4f);
    clip.L(0.42f, At::Mag, {-0.006f, 0.024f, 0.006f}, Fwd, elbow, 0.4f);
    clip.L(0.5f, At::Mag, {-0.006f, 0.024f, 0}, Fwd, elbow, 0.4f);
    clip.L(0.58f, At::Mag, {-0.006f, 0.036f, 0}, Fwd, elbow, 0.35f);
    clip.LRest(0.8f);
    return clip;
}

// One hand rises from below the view, shows one side, turns over and sinks back to where it began.
// The lag delays the keys in the middle but not the last two, so it must stay below 0.12: from
// there on the key at lag + 0.7 would no longer come before the one at 0.82.
HandTrack IdleFidgets::LookHand(bool left, float lag) {
    const float s = left ? -1.0f : 1.0f;
    // The keys are written for the right hand; the left gets them with X negated.
    const auto M = [s](float x, float y, float z) { return Vector3(s * x, y, z); };
    const Vector3 palmIn = M(-0.25f, 0.15f, -1), fingersUp = M(-0.1f, 1, 0.25f);
    const Vector3 palmOut = M(0.2f, -0.1f, 1), fingersOut = M(-0.1f, 1, 0.2f);
    HandTrack track(left);
    track.Key(0.0f, M(0.2f, -0.56f, 0.26f), M(-0.2f, 0.4f, -1), {0, 1, 0.3f}, 0.5f, 0.5f, 0)
        .Key(lag + 0.2f, M(0.12f, -0.09f, 0.34f), palmIn, fingersUp, 0.12f, 0.2f, 0)
        .Key(lag + 0.36f, M(0.118f, -0.085f, 0.335f), palmIn, fingersUp, 0.15f, 0.25f, 0)
        .Key(lag + 0.46f, M(0.12f, -0.09f, 0.34f), palmIn, fingersUp, 0.8f, 0.6f, 1)
        .Key(lag + 0.54f, M(0.12f, -0.09f, 0.34f), palmIn, fingersUp, 0.12f, 0.2f, 0)
        .Key(lag + 0.7f, M(0.13f, -0.1f, 0.36f), palmOut, fingersOut, 0.2f, 0.25f, 0)
        .Key(0.82f, M(0.13f, -0.105f, 0.36f), palmOut, fingersOut, 0.2f, 0.25f, 0)
        .Key(1.0f, M(0.2f, -0.56f, 0.26f), M(0.2f, 0.2f, 1), {0, 1, 0.3f}, 0.5f, 0.5f, 0);
    return track;
}

// Both hands meet near the middle, palms facing, and rub to and fro. Each hand has its own track,
// so the two must use the same shares to stay in step.
HandTrack IdleFidgets::RubHand(bool left) {
    const float s = left ? -1.0f : 1.0f;
    const auto M = [s](float x, float y, float z) { return Vector3(s * x, y, z); };
    const Vector3 facing = M(-1, 0, 0), forward{0, 0.65f, 1};
    HandTrack track(left);
    track.Key(0.0f, M(0.2f, -0.56f, 0.26f), M(-0.4f, 0.3f, -0.8f), {0, 1, 0.4f}, 0.5f, 0.5f, 0)
        .Key(0.2f, M(RubGap, -0.2f, 0.33f), facing, forward, 0.1f, 0.15f, 0);
    // The sign starts out different for each hand, so one goes forward while the other goes back.
    float rub = 0.025f * s;
    for (const float share : {0.3f, 0.4f, 0.5f, 0.6f, 0.7f}) {
        // At 0.3 the right hand is at Y -0.185 and Z 0.355, the left at Y -0.215 and Z 0.305. They
        // swap at the next key.
        track.Key(share, M(RubGap, -0.2f + 0.6f * rub, 0.33f + rub), facing, forward, 0.1f, 0.15f, 0);
        rub = -rub;
    }
    // Both return to the centre of the stroke before they part.
    track.Key(0.8f, M(RubGap, -0.2f, 0.33f), facing, forward, 0.12f, 0.15f, 0)
        .Key(1.0f, M(0.2f, -0.56f, 0.26f), M(-0.4f, 0.3f, -0.8f), {0, 1, 0.4f}, 0.5f, 0.5f, 0);
    return track;
}

HandTrack IdleFidgets::OneHand() {
    const Vector3 palmIn{-0.3f, 0.15f, -1}, fingersUp{-0.15f, 1, 0.2f};
    const Vector3 palmOut{0.25f, -0.1f, 1}, fingersOut{-0.2f, 1, 0.15f};
    HandTrack track(false);
    track.Key(0.0f, {0.2f, -0.56f, 0.26f}, {-0.2f, 0.4f, -1}, {0, 1, 0.3f}, 0.5f, 0.5f, 0)
        .Key(0.2f, {0.09f, -0.08f, 0.33f}, palmIn, fingersUp, 0.12f, 0.2f, 0)
        .Key(0.36f, {0.088f, -0.075f, 0.33f}, palmIn, fingersUp, 0.15f, 0.25f, 0)
        .Key(0.48f, {0.09f, -0.08f, 0.33f}, palmIn, fingersUp, 0.92f, 0.85f, 1)
        .Key(0.66f, {0.1f, -0.09f, 0.34f}, palmOut, fingersOut, 0.92f, 0.85f, 0)
        .Key(0.8f, {0.1f, -0.09f, 0.34f}, palmOut, fingersOut, 0.15f, 0.2f, 0)
        .Key(1.0f, {0.2f, -0.56f, 0.26f}, {0.2f, 0.2f, 1}, {0, 1, 0.3f}, 0.5f, 0.5f, 0);
    return track;
}

}  // namespace OstrelKethra::Client
