// The palm seat: how far a hand moves back along its palm's normal so that the palm lies on the item, pressed in no
// deeper than it may be.
//
// Round a real item the palm's clearance need not grow steadily as the palm backs away: its sides may wrap a grip,
// another part of the item may lie behind it, and a palm pressed far enough into a thin part comes out at its other
// side. So the palm is clear at some depths, sunk at others and clear again beyond, and the seat is where the palm
// comes to lie as it is laid on the item from outside along its normal: a palm that is clear presses in from where it
// stands until it first touches, and one that is sunk comes in from as far back as it may stand until it first
// touches. Halving the whole range instead takes whichever crossing its middle points happen to fall beside, so that
// two hands a millimetre apart could be seated centimetres apart, and a palm on a thin part would be pushed through it.
#include <algorithm>
#include <cmath>
#include <optional>
#include <span>
#include <vector>

#include "hands/solver/HandContact.h"

namespace OstrelKethra::Client::HandContact {
namespace {

constexpr float SeatRange = 0.012f;
constexpr float ItemUnderPalm = 0.03f;  // An item further away is not one to seat the palm on.
constexpr float ItemSearchRange = 0.035f;
// No point comes nearer to the item, or goes further into it, by more than it moves: a step of this share of the
// clearance cannot cross the surface unseen, even where the interpolated field is steeper than the true distance.
constexpr float StepShare = 0.5f;
constexpr float LeastStep = 0.0002f;  // Metres.
constexpr int Halvings = 10;          // Of the last step, to well below a micrometre.
constexpr int RangeHalvings = 14;

class PalmClearance {
public:
    PalmClearance(std::span<const Vector3> points, const GripTarget& target, const SeatQuery& query)
        : _points(points), _target(target), _query(query) {}

    // Of the palm's deepest point, with the palm moved back by `depth`: negative in the item.
    float At(float depth) const {
        const Vector3 back = _query.Normal * depth + _query.Shift;
        float least = SeatRange;
        for (const Vector3 point : _points) least = Min(least, _target.Distance(point - back, SeatRange));
        return least;
    }

    // The depth nearest `from`, on the way to `to`, at which the clearance crosses `level`: the end of that crossing
    // on the side of `level` or above. None when it does not cross before `to`.
    std::optional<float> FirstCrossing(float from, float to, float level) const {
        const bool startsAbove = At(from) >= level;
        float depth = from;
        float clearance = At(from);
        while (depth != to) {
            const float step = Max(std::abs(clearance - level) * StepShare, LeastStep);
            const float next = to > from ? Min(depth + step, to) : Max(depth - step, to);
            const float ahead = At(next);
            if ((ahead >= level) != startsAbove)
                return startsAbove ? Narrow(depth, next, level) : Narrow(next, depth, level);
            depth = next;
            clearance = ahead;
        }
        return std::nullopt;
    }

private:
    float Narrow(float above, float below, float level) const {
        for (int i = 0; i < Halvings; ++i) {
            const float middle = (above + below) * 0.5f;
            (At(middle) >= level ? above : below) = middle;
        }
        return above;
    }

    std::span<const Vector3> _points;
    const GripTarget& _target;
    const SeatQuery& _query;
};

// Where the palm does not touch the item even pressed in as far as it may be.
float NothingToPressOn(std::span<const Vector3> palmPoints, const GripTarget& target, const SeatQuery& query) {
    const auto isNearItem = [&](Vector3 point) {
        return target.DistanceExact(point - query.Shift, ItemSearchRange) <= ItemUnderPalm;
    };
    return std::ranges::any_of(palmPoints, isNearItem) ? query.MinDepth : 0.0f;
}

}  // namespace

float SeatPoints(std::span<const Vector3> palmPoints, const GripTarget& target, const SeatQuery& query) {
    if (palmPoints.empty()) return 0.0f;
    const PalmClearance palm(palmPoints, target, query);
    const float deepest = -query.Press;
    const float start = Clamp(0.0f, query.MinDepth, query.MaxDepth);
    if (palm.At(start) < deepest) {
        if (palm.At(query.MaxDepth) < deepest) return query.MaxDepth;
        return palm.FirstCrossing(query.MaxDepth, start, deepest).value_or(start);
    }
    if (const std::optional<float> touch = palm.FirstCrossing(start, query.MinDepth, deepest)) return *touch;
    return NothingToPressOn(palmPoints, target, query);
}

float SeatByHalves(std::span<const Vector3> palmPoints, const GripTarget& target, const SeatQuery& query) {
    if (palmPoints.empty()) return 0.0f;
    const PalmClearance palm(palmPoints, target, query);
    const auto isClearAt = [&](float depth) { return palm.At(depth) >= -query.Press; };
    float sunk = query.MinDepth;
    float clear = query.MaxDepth;
    if (isClearAt(sunk)) return NothingToPressOn(palmPoints, target, query);
    if (!isClearAt(clear)) return clear;
    for (int i = 0; i < RangeHalvings; ++i) {
        const float middle = (sunk + clear) * 0.5f;
        (isClearAt(middle) ? clear : sunk) = middle;
    }
    return clear;
}

float Seat(const HandRig& rig, GripTarget& target, const SeatQuery& query) {
    std::vector<Vector3> points;
    for (const Vector3 point : rig.PalmSkin) points.push_back(rig.Hand->TransformPoint(point));
    target.Refresh();
    return SeatPoints(points, target, query);
}

}  // namespace OstrelKethra::Client::HandContact
