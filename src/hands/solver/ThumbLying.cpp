#include "hands/solver/ThumbLying.h"

#include <algorithm>
#include <array>
#include <span>

namespace OstrelKethra::Client::HandContact {
namespace {

// Degrees of the root's flex and spread that a thumb lying down turns by, finer and finer, and how many steps of each.
constexpr std::array LieDownSteps{ReachStep / 2.0f, ReachStep / 4.0f, ReachStep / 8.0f};
constexpr int LieDownPasses = 4;

}  // namespace

// A thumb that stands off lies down from where it rests a few degrees at a time, resting at every step, for as long as
// its root and middle come closer. Where that leaves it standing off, it lies down so from each fit of its whole reach
// that rests standing less far off, the nearest first, each root's turn from the ease counting as a little more off,
// and takes the first that rests on the item's exact surface too. Taken straight from its whole reach by the weighed
// gaps, a first-person thumb round the stone crusher's haft took fits 30 degrees apart in root and spread at places a
// millimetre apart; and with the ball of the thumb weighed at a third, one whose root stood 8 mm off the pickaxe's
// haft counted as lying along it.
LaidFit ThumbLying::LaidAlong(const LaidFit& resting) {
    LaidFit chosen = resting;
    const LaidFit lying = LieDownFrom(resting);
    if (lying.Standing < chosen.Standing && _gauge.RestsExactly(lying.Angles)) chosen = lying;
    if (!(chosen.Standing > StandingOff)) return chosen;
    std::array<LaidFit, CoarseFits> closer{};
    std::size_t count = 0;
    _reach.EachCoarseFit([&](const LaidFit& laid) {
        if (laid.Standing < chosen.Standing) closer.at(count++) = laid;
    });
    const std::span nearestFirst = std::span(closer).first(count);
    std::ranges::sort(nearestFirst, {}, [&](const LaidFit& fit) { return fit.Standing + _reach.TurnCharge(fit); });
    for (const LaidFit& coarse : nearestFirst) {
        const LaidFit start = coarse.Rests() ? coarse : _reach.Refine(coarse);
        if (!start.Rests()) continue;
        const LaidFit laid = LieDownFrom(start);
        if (!(laid.Standing < chosen.Standing) || !_gauge.RestsExactly(laid.Angles)) continue;
        return laid;
    }
    return chosen;
}

LaidFit ThumbLying::LieDownFrom(LaidFit fit) {
    for (const float step : LieDownSteps) {
        bool moved = true;
        for (int pass = 0; pass < LieDownPasses && moved; ++pass) {
            const FingerAngles centre = fit.Angles;
            moved = false;
            for (const float flexStep : {-step, 0.0f, step}) {
                for (const float sideStep : {-step, 0.0f, step}) {
                    if (flexStep == 0.0f && sideStep == 0.0f) continue;
                    const float side = Clamp(centre.Side + sideStep, -MostRootSide, MostRootSide);
                    const LaidFit laid = _reach.Laid(centre.Flex[Phalanx::Proximal] + flexStep, side);
                    if (!laid.Rests() || !(laid.Standing < fit.Standing)) continue;
                    fit = laid;
                    moved = true;
                }
            }
        }
    }
    return fit;
}

}  // namespace OstrelKethra::Client::HandContact
