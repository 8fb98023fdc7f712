// What the searches of the thumb's fit share: the joints it moves, where its root is at ease, the reach that its root
// is swept over, and what the request asks of the thumb. Degrees, and metres in the world.
#pragma once

#include <cstddef>

#include "hands/rig/HandRig.h"
#include "hands/solver/Closing.h"
#include "hands/solver/GripRequest.h"

namespace OstrelKethra::Client::HandContact {

inline constexpr int RootJoint = HandRig::Id(Finger::Thumb, Phalanx::Proximal);
inline constexpr int TipJoint = HandRig::Id(Finger::Thumb, Phalanx::Distal);

// Where the root is most at ease, and how far from there it is searched.
struct ThumbRoot {
    float Flex = 0.0f;
    float Side = 0.0f;
    float Range = 0.0f;
};

inline constexpr ThumbRoot AlongRoot{12.0f, 0.0f, 14.0f};
inline constexpr ThumbRoot WrapRoot{30.0f, 22.0f, 16.0f};
inline constexpr ThumbRoot FistRoot{30.0f, 32.0f, 16.0f};

inline constexpr float RestRange = 0.03f;
inline constexpr float ReachStep = 10.0f;
inline constexpr float ReachMargin = 10.0f;   // Degrees short of the root's limit, where the thumb folds into the palm.
inline constexpr float MostRootSide = 45.0f;  // Either way; further, the thumb leaves its cone.
// The fits of the root's whole reach, each its flex and spread a step of the reach apart.
inline constexpr std::size_t CoarseFits =
    static_cast<std::size_t>((HandRig::ThumbMax[0] - ReachMargin - HandRig::ThumbMin[0]) / ReachStep + 1.0f) *
    static_cast<std::size_t>(2.0f * MostRootSide / ReachStep + 1.0f);
// Metres that a resting thumb's root or middle may stand off what it holds before it looks for a fit lying closer
// along its length.
inline constexpr float StandingOff = 0.0015f;
inline constexpr float RootAllowance =
    2.0f * Closing::Tol;                    // The ball of the thumb is soft: it may sink in twice as far.
inline constexpr float RootGapCost = 0.3f;  // Per metre.

// The fingers as the thumb meets them: at their whole girth, or thinner by the give of their flesh under a thumb that
// presses on them.
enum class Girth { Whole, Given };

// What the request asks of the thumb, the whole fit long.
struct ThumbHold {
    ThumbMode Mode = ThumbMode::Wrap;
    bool Squeezes = false;       // The hand grips its item firmly, the thumb pressing on the fingers wherever it lies.
    bool BesideTrigger = false;  // The hand holds a gun, its index kept for the trigger.
    bool SecondHand = false;     // The hand closes among the other hand's fingers.
    bool LiesDown =
        false;  // The thumb lies along the item where it can, rather than stand off it reaching for the fingers.

    // Laid on whatever it meets after the search, a fist's thumb no longer presses.
    bool PressesWhenLaid() const { return Squeezes || Mode == ThumbMode::Along; }
    Girth GirthWhenLaid() const { return PressesWhenLaid() ? Girth::Given : Girth::Whole; }
    // Over the fingers, round a haft that the hand squeezes or round a gun's grip beside the trigger.
    constexpr bool ClosesAFist() const { return Mode == ThumbMode::Wrap && (Squeezes || BesideTrigger); }
};

// Where the root of a thumb holding so is most at ease.
constexpr const ThumbRoot& EaseOf(const ThumbHold& hold) {
    if (hold.ClosesAFist()) return FistRoot;
    return hold.Mode == ThumbMode::Wrap ? WrapRoot : AlongRoot;
}

}  // namespace OstrelKethra::Client::HandContact
