/*
 * Pairs client stamps with server times in a ring that overwrites its oldest entry, and reads a
 * server time off the pairs nearest to a given moment.
 */
#include "net/client/remote/ViewClock.h"

#include "base/Math.h"

namespace OstrelKethra::Shared {
namespace {

constexpr double MinSpan = 0.000001;

}  // namespace

void ViewClock::Add(double stamp, double serverTime) {
    _ring[_next] = {stamp, serverTime};
    _next = (_next + 1) % Capacity;
    _count = Min(_count + 1, Capacity);
}

double ViewClock::At(double time) const {
    if (_count == 0) return 0.0;
    const Entry* before = nullptr;
    const Entry* after = nullptr;
    for (int skipped = 0; skipped < _count; ++skipped) {
        const Entry& entry = Newest(skipped);
        if (entry.Stamp <= time) {
            if (!before || entry.Stamp > before->Stamp) before = &entry;
        } else if (!after || entry.Stamp < after->Stamp) {
            after = &entry;
        }
    }
    // With 10.0 paired to 50.0 and 10.1 to 50.2, a time of 10.05 gives 50.1.
    if (before && after)
        return before->Server +
               (after->Server - before->Server) * (time - before->Stamp) / Max(MinSpan, after->Stamp - before->Stamp);
    // Without a stamp on both sides, server time is taken to run at the client's pace from one
    // entry.
    const Entry& anchor = before ? *before : Newest(0);
    return anchor.Server + (time - anchor.Stamp);
}

}  // namespace OstrelKethra::Shared
