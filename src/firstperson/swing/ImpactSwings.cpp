/*
 * Works out the hand pose that brings a point along the held item onto the aim ray and expresses
 * it as a swing key. SwingFor chooses the table's stroke or its mirror, adapts the target for a
 * backhand and has FitHit solve the blow, then rebuilds the follow-through around it. A fit that
 * fails gives the table's swing and is not stored, so it is tried again on the next call.
 */
#include "firstperson/swing/ImpactSwings.h"

#include <cmath>

#include "platform/math/Quaternion.h"
#include "shared/combat/WeaponAnchors.h"

namespace OstrelKethra::Client {
namespace {

using Key = SwingPoses::Key;
using Swing = SwingPoses::Swing;

constexpr float ShortestItem = 0.08f;  // Metres; anything shorter is swung as the table has it.
constexpr float BackhandGripShare = 0.35f;
constexpr float FollowShare = 0.5f;  // Of the table's way from the blow to the follow-through.
constexpr float Tiny = 1e-6f;

// The way the item's own striking face looks, across its long axis.
Vector3 StrikeFaceOf(ItemId item) {
    Vector3 face = Vector3::Up;
    // A strike direction mostly along the item's length says little about its face, so Up is kept
    // instead.
    if (const auto* set = Shared::WeaponAnchors::Get(item);
        set && !set->Strike.IsZero() && std::abs(set->Strike.Z) < 0.7f)
        face = {set->Strike.X, set->Strike.Y, set->Strike.Z};
    face.Z = 0.0f;
    return face.LengthSq() < Tiny ? Vector3::Up : face;
}

float Signed180(float degrees) {
    float wrapped = Clamp(std::fmod(degrees, 360.0f), 0.0f, 360.0f);
    return wrapped > 180.0f ? wrapped - 360.0f : wrapped;
}

Vector3 Signed180(Vector3 degrees) {
    return {Signed180(degrees.X), Signed180(degrees.Y), Signed180(degrees.Z)};
}

}  // namespace

Swing ImpactSwings::SwingFor(SwingStyle style, const ViewPoses::HoldPose& pose, bool backhand, ItemId item,
                             const std::function<float()>& itemLength) {
    const Swing& table = SwingPoses::For(style);
    const bool mirrored = backhand && style != SwingStyle::Punch && style != SwingStyle::Saw;
    SwingPoses::ImpactGeometry at;
    const Swing swing = mirrored ? SwingPoses::Mirror(table) : table;
    if (!SwingPoses::Impact(style, at)) return swing;
    if (backhand) {
        // The grip crosses to the other side but stays nearer the middle: 0.2 becomes -0.07. The
        // ray and the strike direction are mirrored in full.
        at.Grip.X *= -BackhandGripShare;
        at.Ray.X = -at.Ray.X;
        at.Strike.X = -at.Strike.X;
    }

    const int side = backhand ? 1 : 0;
    // The pose and the length are not compared, so a change in them alone does not cause a new
    // fit.
    if (_impactSwing[side] && _impactItem[side] == item && _impactStyle[side] == style) return *_impactSwing[side];

    const std::optional<Key> hit = FitHit(swing, at, pose, itemLength(), StrikeFaceOf(item));
    if (!hit) return swing;
    const Key through{hit->Off + (swing.Through.Off - swing.Hit.Off) * FollowShare, swing.Through.Pivot,
                      hit->Wrist + (swing.Through.Wrist - swing.Hit.Wrist) * FollowShare};
    _impactSwing[side] = Swing{swing.Wind, *hit, through, swing.Draw, swing.HitStop, swing.Kick, swing.Roll};
    _impactItem[side] = item;
    _impactStyle[side] = style;
    return *_impactSwing[side];
}

std::optional<Key> ImpactSwings::FitHit(const Swing& swing, const SwingPoses::ImpactGeometry& at,
                                        const ViewPoses::HoldPose& pose, float length, Vector3 strikeFace) {
    if (length < ShortestItem) return std::nullopt;

    // Where on the aim ray a point lies at the striking distance from the grip.
    const Vector3 ray = at.Ray.Normalized();
    const float reach = Max(length * at.Along, ShortestItem);
    const float along = Vector3::Dot(ray, at.Grip);
    // Solves for the point on the ray at the striking distance from the grip, taking the farther
    // of two. For a grip 0.3 beside the ray's origin and a reach of 0.5, it lies sqrt(0.25 - 0.09)
    // = 0.4 along. A negative value means that the ray is out of reach.
    const float discriminant = along * along + reach * reach - at.Grip.LengthSq();
    if (discriminant < 0.0f) return std::nullopt;
    const Vector3 axis = (ray * (along + std::sqrt(discriminant)) - at.Grip).Normalized();

    const Vector3 face = at.Strike - axis * Vector3::Dot(at.Strike, axis);
    if (face.LengthSq() < Tiny) return std::nullopt;

    // Turns the item's forward onto the striking axis and its face towards the strike.
    const Quaternion wanted = Quaternion::LookRotation(axis, face.Normalized()) *
                              Quaternion::LookRotation(Vector3::Forward, strikeFace.Normalized()).Inverse();
    const Quaternion pivot = Quaternion::Euler(swing.Hit.Pivot);
    const Quaternion held = Quaternion::LookRotation(pose.Fwd, pose.Up);
    // A key is applied as pivot, then wrist, then held rotation, so the wrist is found by removing
    // the other two from either side. The offset undoes the pivot in the same way.
    const Quaternion wrist = pivot.Inverse() * wanted * held.Inverse();
    const Vector3 offset = pivot.Inverse() * (at.Grip - pose.Pivot) - (pose.Grip - pose.Pivot);
    return Key{offset, swing.Hit.Pivot, Signed180(wrist.EulerAngles())};
}

}  // namespace OstrelKethra::Client
