/*
 * Keeps three peaks apart, each with its own spot, since the frame with the most draws need not be
 * the one that allocated most. Record feeds in one frame, Include another record.
 */
#include "runner/stage/WorstView.h"

#include "runner/script/Report.h"

namespace OstrelKethra::Client {
namespace {

std::string Where(ViewSpot spot) {
    return fmt::format("{} {}° from {},{},{}", spot.View, spot.Yaw, spot.X, spot.Y, spot.Z);
}

}  // namespace

void WorstView::Peak::Offer(double value, ViewSpot at) {
    // The first offer is taken even at 0, so that it brings a spot; later an equal value leaves
    // the earlier spot in place.
    if (Seen && value <= Value) return;
    Value = value;
    At = at;
    Seen = true;
}

void WorstView::Record(ViewSpot spot, int draws, std::int64_t allocatedBytes, double mainThreadSeconds) {
    ++_frames;
    _draws.Offer(draws, spot);
    _allocated.Offer(static_cast<double>(allocatedBytes), spot);
    _mainThread.Offer(mainThreadSeconds, spot);
}

void WorstView::Include(const WorstView& other) {
    _frames += other._frames;
    // A peak that has seen no frame is passed over, so an empty record changes nothing.
    _draws.Offer(other._draws);
    _allocated.Offer(other._allocated);
    _mainThread.Offer(other._mainThread);
}

std::string WorstView::Describe() const {
    return fmt::format("worst draws {} ({}), allocated {} B ({}), main thread {} ms ({}), {} frames",
                       Fixed(_draws.Value, 0), Where(_draws.At), Fixed(_allocated.Value, 0), Where(_allocated.At),
                       Fixed(_mainThread.Value * 1000.0, 1), Where(_mainThread.At), _frames);
}

}  // namespace OstrelKethra::Client
