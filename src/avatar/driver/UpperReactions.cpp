// The body's reactions to hits and its use gestures.
#include "avatar/driver/AvatarStates.h"
#include "avatar/driver/PlayerAvatar.h"
#include "avatar/driver/UpperLayer.h"

namespace OstrelKethra::Client {

using namespace AvatarStates;

namespace {

constexpr float LaterIdleLook = 15.0f;
// Longest gap between two hits that still counts as one series.
constexpr float RecentHits = 0.6f;
constexpr float FlinchSeconds = 0.55f;
constexpr float UpperHitSeconds = 0.4f;
constexpr float StaggerSpeed = 2.5f;  // m/s: faster bodies run through a hit.

}  // namespace

void UpperLayer::OnHit(Vector3 at, bool head, bool heavy) {
    // A dead body takes no reaction at all, so the hit count and hit time stay as they were.
    if (!Alive()) return;
    const Node* model = _avatar.Model();
    const Node* chest = _avatar.Rig().Chest;
    const Vector3 centre = chest ? chest->Position() : model->Position() + Vector3::Up;
    const Vector3 fwd = model->Forward().Flat().Normalized();
    Vector3 from = (at - centre).Flat();
    // A hit within about a centimetre of the centre, seen from above, has no usable direction to
    // normalise, so it counts as coming from the front.
    if (from.LengthSq() < 1e-4f) from = model->Forward();
    from = from.Normalized();

    const double now = _avatar.Now();
    // The gap is measured from the previous hit, not the first: hits at 0, 0.5 and 1.0 s count 1,
    // 2, 3, although the last comes a full second after the first. HitAt must therefore be read
    // here before it is overwritten below.
    HitsRecent = now - HitAt < RecentHits ? HitsRecent + 1 : 1;
    HitFrom = from;
    HitAt = now;
    HitHead = head;
    _avatar.Base().ScheduleIdleLook(_avatar.Motion().StillTime + LaterIdleLook);

    const float f = Vector3::Dot(from, fwd);
    const float r = Vector3::Dot(from, Vector3::Cross(Vector3::Up, fwd));
    // The larger component picks the side, and a tie goes to front or back. A hit 30 degrees off
    // forward has f = 0.87 and r = 0.5 in size, so it is a front hit.
    const bool frontOrBack = std::abs(f) >= std::abs(r);
    int flinch = 0;
    if (head) {
        HeadJolt = 1.0f;
        // Horizontal and at right angles to the hit direction, so a turn about it tips the head
        // along the line of the blow.
        JoltAxis = Vector3::Cross(from, Vector3::Up).Normalized();
        flinch = H("HitHead");
    } else if (frontOrBack) {
        flinch = f > 0.0f ? H("HitFront") : H("HitBack");
    } else {
        flinch = r > 0.0f ? H("HitRight") : H("HitLeft");
    }
    // The timers and the head jolt above are kept at any distance; only the clips and the stagger
    // are saved for near avatars.
    if (!_avatar.Near()) return;

    Platform::Animator* animator = _avatar.Animator();
    if (!Has(LFlinch, flinch)) flinch = H("HitFront");
    if (Has(LFlinch, flinch)) {
        animator->CrossFade(LFlinch, flinch, 0.04f, 0.05f);
        FlinchLeft = FlinchSeconds;
    } else if (!ActionRunning() && animator) {
        // With no flinch state to play, the upper layer shows the hit, but not over a running
        // action, whose clip it would replace.
        animator->CrossFade(LUpper, H("Hit"), 0.05f);
        HitLeft = UpperHitSeconds;
        Upper = H("Hit");
    }

    const int stagger = frontOrBack ? (f > 0.0f ? H("StaggerFront") : H("StaggerBack"))
                                    : (r > 0.0f ? H("StaggerRight") : H("StaggerLeft"));
    // A heavy hit staggers at once, a light one from the third in a series.
    if (heavy || HitsRecent >= 3) Stagger(stagger);
}

void UpperLayer::Stagger(int state) {
    const AvatarMotion& motion = _avatar.Motion();
    BaseLayer& base = _avatar.Base();
    const bool steady = motion.Speed < StaggerSpeed && !motion.Crouched && !base.InAir && !motion.Swimming;
    if (!steady || base.OneShotRunning() || _avatar.Seated()) return;
    base.PlayBase(state, 0.08f, 1.25f, 0.9f, 0.05f, true, 0.35f);
    // Reset only when a stagger really plays. If it was refused above, the count stands and the
    // next hit within the gap tries again.
    HitsRecent = 0;
}

void UpperLayer::OnUse(Shared::FxKind kind) {
    const AvatarMotion& motion = _avatar.Motion();
    if (!Alive() || _avatar.Seated() || motion.Swimming) return;
    BaseLayer& base = _avatar.Base();
    base.ScheduleIdleLook(motion.StillTime + LaterIdleLook);
    const bool grounded = !base.InAir && !base.OneShotRunning();
    switch (kind) {
        case Shared::FxKind::Heal: StartGesture(Gesture::Heal, 2.0f); break;
        case Shared::FxKind::Drink:
            if (DrinkClip && BaseLayer::ArmedClips && _avatar.Hold() == HoldClass::Unarmed &&
                Has(LUpper, H("DrinkClip"))) {
                // The speed is half the length, so a 3 s clip would run at 1.5 and fit the 2 s
                // duration.
                PlayUpper(H("DrinkClip"), 0.05f, Len("drink", 2.0f) * 0.5f, 2.0f, true, 0.2f);
            } else {
                StartGesture(Gesture::Drink, 1.4f);
            }
            break;
        case Shared::FxKind::Eat: StartGesture(Gesture::Eat, 1.6f); break;
        case Shared::FxKind::Loot:
            // Kneeling needs a nearly still, upright body; at 0.7 m/s the hand gesture plays
            // instead, and from 1.0 upwards nothing does.
            if (BaseLayer::ArmedClips && motion.Speed < 0.5f && !motion.Crouched && grounded &&
                _avatar.Animator()->HasState(LBase, H("LootKneel"))) {
                base.PlayBase(H("LootKneel"), 0.25f, 1.0f, Min(Len("kneel_inspect", 2.2f), 2.2f), 0.0f, true, 0.6f);
            } else if (motion.Speed < 1.0f) {
                StartGesture(Gesture::Loot, 1.3f);
            }
            break;
        case Shared::FxKind::PickUp:
            if (motion.Speed >= 1.0f || !grounded) break;
            if (motion.Crouched) {
                StartGesture(Gesture::Loot, 0.9f);
            } else {
                // With a length of 2.5 the first factor is 2.5 * 0.75 / 1.1 = 1.70; times the 1.1
                // that follows it gives 1.875, three quarters of the clip.
                base.PlayBase(H("PickUp"), 0.15f, Len("pickup", 2.5f) * 0.75f / 1.1f, 1.1f, 0.12f, true, 0.4f);
            }
            break;
        case Shared::FxKind::Build: StartGesture(Gesture::Build, 0.6f); break;
        default: break;
    }
}

}  // namespace OstrelKethra::Client
