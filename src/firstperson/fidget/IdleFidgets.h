// The idle fidgets: short motions that the first-person view plays now and then while the player stands still with
// an item, and which held items each of them fits. The table is built once and only read.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "firstperson/fidget/FidgetTrack.h"
#include "firstperson/fidget/HandTrack.h"
#include "weapons/clips/ReloadClip.h"

namespace OstrelKethra::Client {

class IdleFidgets {
public:
    enum class FidgetClass : std::uint8_t {
        None,
        Rifle,
        Pistol,
        Shotgun,
        Bow,
        Crossbow,
        Launcher,
        Melee,
        Unarmed,
        Rock,
        Held
    };
    enum class FidgetKind : std::uint8_t { Turn, MagCheck, Chamber, Breech, Touch, Flip, Thumb, Toss, Hands, Pluck };

    // Where things are on one gun, in its own space, for the makers of its fidget clips.
    struct GunAnchors {
        Vector3 Rest, Mag, MagBase, Slide, Cover, Port, Muzzle;
        Pose Main, Support;
        bool Handgun = false;
        bool HasMag = false;
        bool HasSlide = false;
        bool HasCover = false;
        bool HasCylinder = false;
    };

    using Curve = ReloadClip::Curve;
    using ClipMaker = std::function<ReloadClip(const WeaponRig&, const GunAnchors&)>;

    struct Fidget {
        std::string Name;
        std::string Source = "hand-keyed";
        FidgetClass Class = FidgetClass::None;
        FidgetKind Kind = FidgetKind::Turn;
        float Length = 3.0f;  // Seconds.
        float Odds = 1.0f;
        bool OneHand = true;       // A melee fidget fits items held in one hand,
        bool TwoHand = false;      // or in both.
        FidgetTrack Move;          // Of the held item over the share.
        bool AboutMiddle = false;  // A gun turns about the middle of grip and muzzle, not about the grip.
        Curve LeftAway;            // The left hand leaves the item for `LeftAwayAt`.
        Curve RightAway;           // The right hand lets go.
        Vector3 LeftAwayAt{-0.16f, -0.46f, 0.22f};
        FidgetTrack RightFree;  // The right hand's drift while it has let go.
        float FreeCurl = 0.35f;
        Curve Open;        // The holding hand opens to toss.
        FidgetTrack Toss;  // A tossed item, relative to the hand.
        Curve Face;        // An edge turns towards the eye.
        Curve Reach;       // The free thumb reaches the edge,
        Curve Along;       // at this place along it, from -1 to 1.
        Curve Draw;        // Of a bow's string.
        std::shared_ptr<const HandTrack> HandR, HandL;
        ClipMaker Hands;  // The gun fidget's hand clip for one gun.
    };

    using List = std::vector<const Fidget*>;

    static constexpr Vector3 ElbowL = ReloadClip::ElbowL;
    static constexpr Vector3 ElbowR = ReloadClip::ElbowR;
    static constexpr float RubGap = 0.032f;  // Half the gap between rubbing hands.

    static const List& All();
    static const List& For(FidgetClass fidgetClass);
    // Only among the fidgets that fit the item.
    static const Fidget* Find(std::string_view name, ItemId item);
    static FidgetClass ClassOf(ItemId item);
    // The support hand holds close to the firing hand.
    static bool IsHandgun(const WeaponRig* rig);
    static bool HasEdge(ItemId id);

    // Hand clips of gun fidgets.
    static ReloadClip MagCheck(const WeaponRig& rig, const GunAnchors& a);
    static ReloadClip Chamber(const WeaponRig& rig, const GunAnchors& a);
    static ReloadClip Breech(const WeaponRig& rig, const GunAnchors& a);
    static ReloadClip Touch(const WeaponRig& rig, const GunAnchors& a);
    // Tracks of bare hands, in the space in which the idle arms are posed.
    static HandTrack LookHand(bool left, float lag);
    static HandTrack RubHand(bool left);
    static HandTrack OneHand();

    static std::string_view NameOf(FidgetClass fidgetClass);
    static std::string_view NameOf(FidgetKind kind);

private:
    struct Table;
    static const Table& Get();
};

}  // namespace OstrelKethra::Client
