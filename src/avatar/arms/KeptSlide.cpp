/*
 * Eased only reads the stored slide; Took replaces it together with the node it belongs to.
 */
#include "avatar/arms/KeptSlide.h"

#include <cmath>

namespace OstrelKethra::Client {

float KeptSlide::Eased(Node& item, float dt) const {
    // Written as a negated range so that a NaN `dt` also gives zero.
    if (_of.Get() != &item || !(dt > 0.0f && dt < LongestFrame)) return 0.0f;
    return _slide * std::exp(-EaseRate * dt);
}

void KeptSlide::Took(Node& item, float slide) {
    _slide = slide;
    _of = &item;
}

}  // namespace OstrelKethra::Client
