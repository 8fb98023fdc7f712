// A thumb whose tip rests but whose root and middle stand off what it holds lies down along it: from where it rests a
// few degrees at a time, and else from a fit of its whole reach that stands less far off.
#pragma once

#include "hands/solver/ThumbGauge.h"
#include "hands/solver/ThumbReach.h"

namespace OstrelKethra::Client::HandContact {

class ThumbLying {
public:
    ThumbLying(ThumbGauge& gauge, ThumbReach& reach) : _gauge(gauge), _reach(reach) {}

    LaidFit LaidAlong(const LaidFit& resting);

private:
    LaidFit LieDownFrom(LaidFit fit);

    ThumbGauge& _gauge;
    ThumbReach& _reach;
};

}  // namespace OstrelKethra::Client::HandContact
