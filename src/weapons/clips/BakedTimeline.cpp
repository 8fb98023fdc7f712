/*
 * Builds a table of event times against shares, then reads it: TimeAt turns a share into a baked
 * second, while TimeOf and ShareOf look up one event. The constructor admits events in row order
 * with rising times, and TimeAt relies on that order to search and interpolate.
 */
#include "weapons/clips/BakedTimeline.h"

#include <algorithm>
#include <array>

#include "weapons/clips/FpClip.h"

namespace OstrelKethra::Client {
namespace {

constexpr float MinGapSeconds = 0.001f;
constexpr float MinGapShare = 1e-4f;
// Without a rack to work, the hand is back sooner than at the table's 0.96.
constexpr float BackWithoutRack = 0.88f;

struct EventRow {
    ReloadEvent Event;
    const char* Name;
    float LongGunShare;
    float HandgunShare;
};

// Neither column of shares may fall from row to row, or the binary search in TimeAt breaks.
constexpr std::array<EventRow, 9> EventRows{{
    {ReloadEvent::Leave, "leave", 0.03f, 0.03f},
    {ReloadEvent::Grab, "grab", 0.12f, 0.08f},
    {ReloadEvent::Drop, "drop", 0.28f, 0.08f},
    {ReloadEvent::Pouch, "pouch", 0.4f, 0.3f},
    {ReloadEvent::Insert, "insert", 0.56f, 0.55f},
    {ReloadEvent::Seat, "seat", 0.61f, 0.61f},
    {ReloadEvent::Rack, "rack", 0.79f, 0.79f},
    {ReloadEvent::RackEnd, "rackend", 0.87f, 0.87f},
    {ReloadEvent::Back, "back", 0.96f, 0.96f},
}};

}  // namespace

BakedTimeline::BakedTimeline(const FpClip& baked, bool handgun, bool fromEmpty) {
    for (const EventRow& row : EventRows) {
        if (!fromEmpty && (row.Event == ReloadEvent::Rack || row.Event == ReloadEvent::RackEnd)) continue;
        const float time = baked.Event(row.Name);
        // A negative time means the clip lacks the event. One recorded too early loses to those
        // already kept: after a grab at 0.5 s, a drop at 0.4 s is left out.
        if (time < 0 || (!_moments.empty() && time <= Last().Time + MinGapSeconds)) continue;
        const float share = handgun ? row.HandgunShare : row.LongGunShare;
        _moments.push_back({row.Event, time, row.Event == ReloadEvent::Back && !fromEmpty ? BackWithoutRack : share});
    }
}

float BakedTimeline::TimeAt(float share) const {
    const auto to = std::ranges::lower_bound(_moments, share, {}, &Moment::Share);
    if (to == _moments.begin()) return First().Time;
    if (to == _moments.end()) return Last().Time;
    const Moment& from = *(to - 1);
    // With seat (0.61) at 1.8 s and back (0.88) at 2.34 s, share 0.745 is halfway and gives 2.07
    // s.
    return Lerp(from.Time, to->Time, (share - from.Share) / Max(to->Share - from.Share, MinGapShare));
}

float BakedTimeline::TimeOf(ReloadEvent event) const {
    return Has(event) ? Find(event)->Time : -1.0f;
}

float BakedTimeline::ShareOf(ReloadEvent event) const {
    return Has(event) ? Find(event)->Share : -1.0f;
}

const BakedTimeline::Moment* BakedTimeline::Find(ReloadEvent event) const {
    const auto moment = std::ranges::find(_moments, event, &Moment::Event);
    return moment == _moments.end() ? nullptr : &*moment;
}

}  // namespace OstrelKethra::Client
