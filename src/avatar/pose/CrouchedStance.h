// Narrowing a crouched body's stance on steep ground. Its clips set the feet apart by more than each travels aside, so
// that a sidestep never passes one over the other; walking aside up or down steep ground, that width stands one foot
// far up the slope and the other far down it. On the steepest ground the motor walks, the uphill foot came up to the
// height of the hips, its leg folded to 157 degrees and the foot turned 50-60 degrees off the body's forward. There
// each foot is drawn in toward the body's line, the more the steeper the ground rises along the body's side, and the
// feet of a sidestep may pass one another as they do walking upright.
#pragma once

#include "settings/Namespaces.h"

namespace OstrelKethra::Client {

class PlayerAvatar;

class CrouchedStance {
public:
    // Metres that the ground rises over a metre along the body's side: from the first, about 24 degrees, each foot is
    // drawn in, and from the second, the steepest the motor walks, by all of `Narrowing`.
    static constexpr float GentleRise = 0.45f;
    static constexpr float SteepRise = 1.11f;
    // Metres, for a 1.8 m body, that each foot is drawn in at most: a little more than the clips set a sidestep's
    // feet apart by beyond a straight walk's, 13 cm. Drawn in by only that, the own body crouched aside with the long
    // gun on the steepest slope snapped a knee 8.1 times a second (limit 8).
    static constexpr float Narrowing = 0.15f;
    // Metres, for a 1.8 m body, that each foot of a crouched walk ahead, back or diagonally is drawn in at most, on
    // ground as steep as the motor walks however it lies to the body. Set 15 cm from the body's line, walking back or
    // diagonally back on the steepest slope, the feet pointed up to 14.3 degrees off the way (limit 10) and the toes
    // rose up to 32 degrees (limit 18); set so much closer on level ground too, a crouched body walking ahead as the
    // view turned pointed its feet 12.3 degrees off.
    static constexpr float StraightNarrowing = 0.014f;
    // Of the way of travel that goes aside of the hips: from the first share, 67.5 degrees off the way they face, each
    // foot is drawn in, and walking straight aside by all of `Narrowing`. A diagonal walk keeps its feet apart, drawn
    // in by no more than `StraightNarrowing`: its feet passing one another would stand across the body's line.
    static constexpr float DiagonalAside = 0.924f;
    static constexpr float StraightAside = 1.0f;

    explicit CrouchedStance(PlayerAvatar& avatar) : _avatar(avatar) {}

    // Before the legs are aligned and planted: the clip's feet, turned as they are.
    void Narrow() const;

private:
    // Metres that each foot is drawn in by now, for a 1.8 m body.
    float DrawnIn() const;

    PlayerAvatar& _avatar;
};

}  // namespace OstrelKethra::Client
