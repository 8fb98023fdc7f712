#include "base/HelperRecord.h"

#include <bit>

#include "base/Math.h"

namespace OstrelKethra {

bool HelperRecord::WantsHelpers() {
    if (_aloneLeft == 0) return true;
    --_aloneLeft;
    return false;
}

void HelperRecord::Record(Duration own, Duration waited) {
    if (Alone()) return;
    const bool late = waited > LeastLateWait && waited > own;
    _lateRuns = (_lateRuns << 1) | (late ? 1u : 0u);
    // Helpers that have kept time for a whole window since the last spell alone have earned a short one next time.
    if (++_watched == RecentRuns) _nextSpell = FirstAloneRuns;
    if (std::popcount(_lateRuns) >= LateRunsToGoAlone) GoAlone();
}

void HelperRecord::GoAlone() {
    _aloneLeft = _nextSpell;
    _nextSpell = Min(_nextSpell * 2, MostAloneRuns);
    _lateRuns = 0;
    _watched = 0;
}

}  // namespace OstrelKethra
