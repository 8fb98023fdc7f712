// What the hands and a gun's moving parts do during one reload, rack or fidget. Time is a share from 0 to 1: the player
// chooses the duration, and resolves the anchors. A finished clip is only read, and sampling allocates nothing.
#pragma once

#include <functional>
#include <initializer_list>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/math/Pose.h"
#include "platform/math/Vector2.h"
#include "weapons/WeaponRig.h"
#include "weapons/clips/HandTarget.h"

namespace OstrelKethra::Client {

struct FpClip;

struct ReloadClip {
    // `Rest` leaves the hand in its hold. `Mag` is whatever the gun loads: a cylinder, a rocket, a bolt.
    enum class At : int { Rest, Mag, Pouch, Slide, Cover, Port, Muzzle };
    // An anchor's position, in the space in which the player wants the hand targets.
    using AnchorOf = std::function<Vector3(At)>;
    // The gun's pose before the camera at a share of the clip being converted, whose gun track is filled by then.
    using GunInCamera = std::function<Pose(const ReloadClip& clip, float share)>;

    struct Key {
        float T = 0.0f;
        At A = At::Rest;
        Vector3 Off;    // From the anchor.
        Vector3 Thumb;  // The goal's forward axis.
        Vector3 Elbow;  // Its up hint.
        float Curl = 0.0f;
    };

    // Eases from key to key, and holds its end values. Keys are (share, value), ascending.
    class Curve {
    public:
        Curve() = default;
        Curve(std::initializer_list<Vector2> keys) : _keys(keys) {}

        Curve& Add(float share, float value);
        bool Empty() const { return _keys.empty(); }
        float At(float share) const;

    private:
        std::vector<Vector2> _keys;
    };

    // The shares from `From` up to, but not including, `To`. Empty unless set.
    struct Window {
        float From = -1.0f;
        float To = -1.0f;

        bool IsSet() const { return From >= 0.0f; }
        bool Contains(float share) const { return IsSet() && share >= From && share < To; }
    };

    // An offset of the whole gun, in its parent's space.
    struct GunSample {
        float T = 0.0f;
        Pose Offset;
    };

    static constexpr Vector3 Fwd{0.0f, 0.0f, 1.0f};
    static constexpr Vector3 ElbowL{-0.6f, -0.7f, -0.4f};
    static constexpr Vector3 ElbowR{0.6f, -0.7f, -0.4f};
    // A crossbow's string rides the hands between these two shares, and is latched after them.
    static constexpr float StringHookAt = 0.18f;
    static constexpr float StringSpanAt = 0.47f;
    // How much of a baked clip's gun motion and tilt a conversion keeps. Scripts may tune them.
    static inline float GunMoveScale = 0.25f;
    static inline float GunTurnScale = 0.35f;
    static inline float BakedTiltScale = 0.85f;

    std::vector<Key> Left, Right;  // Ascending.
    std::vector<GunSample> Gun;    // Only converted clips have any.
    const FpClip* Baked = nullptr;
    bool IsRack = false;

    float GrabT = -1.0f;         // A carried magazine keeps the pose relative to the hand that it has at this share.
    Window Carry1;               // The left hand pulls the old magazine out.
    Window Carry2;               // It brings the new one in.
    Window Hide;                 // The gun's own magazine is not shown.
    float DropAt = -1.0f;        // A copy of the old magazine falls.
    bool DropFree = false;       // Straight out of its well, not from the hand.
    bool MagRidesSlide = false;  // Unless carried, the magazine moves with the slide: a shell in a breech.

    Curve Slide;  // Of the rig's slide travel.
    Curve Lift;   // Of a bolt handle's lift.
    Curve Cover;  // Of the rig's hinge angle.
    Curve Tilt;   // Of the player's reload pose.
    Curve Spin;   // A cylinder's turn, in degrees.

    // Built clips

    static ReloadClip For(const WeaponRig& rig, bool handgun, bool fromEmpty, int rounds);
    static ReloadClip Rack(ItemId item);
    // One stroke of the bolt, after a shot.
    static ReloadClip BoltCycle();

    // Converted clips

    // The baked clip that suits the gun; empty when none does.
    static std::string_view TrackFor(const WeaponRig& rig, bool handgun);
    // Fits a baked reload to one gun. `anchor` answers `Rest` with the support hand's hold, and `mainGrip` is the
    // firing hand's pose in the same space. Nothing for a null clip, or one that lacks the events.
    static std::optional<ReloadClip> FromTrack(const FpClip* baked, const WeaponRig& rig, bool handgun, bool fromEmpty,
                                               const AnchorOf& anchor, const Pose& mainGrip,
                                               const GunInCamera& gunInCamera = {});

    // Making one. Each hand's keys are added in ascending order.

    void L(float share, At anchor, Vector3 offset, Vector3 thumb, Vector3 elbow, float curl);
    void R(float share, At anchor, Vector3 offset, Vector3 thumb, Vector3 elbow, float curl);
    void LRest(float share) { Left.push_back({.T = share}); }
    void RRest(float share) { Right.push_back({.T = share}); }
    void DropFreeAt(float share);

    // Playing one

    // A hand fades in and out beside a `Rest` key, and never travels across one.
    static HandTarget Sample(const std::vector<Key>& keys, float share, const AnchorOf& anchor);
    static HandTarget PoseOf(const Key& key, const AnchorOf& anchor, float weight);
    // Nothing without a gun track; no offset at and beyond its ends.
    std::optional<Pose> GunAt(float share) const;
};

}  // namespace OstrelKethra::Client
