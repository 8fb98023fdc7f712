/*
 * Times each loading frame by the gap between two calls of Frame and labels it with the phase seen
 * at the previous call. Start must come first, since it sets the clock and the phase that the
 * first frame is measured from. Summary and Timeline only read the collected frames.
 */
#include "runner/stage/LoadingWatch.h"

#include <fmt/format.h>
#include <algorithm>

#include "app/GameRoot.h"
#include "net/client/GameClient.h"
#include "platform/scene/Time.h"

namespace OstrelKethra::Client {

void LoadingWatch::Start() {
    _start = _last = Time::RealtimePrecise();
    _enteredAt = 0.0f;
    _phase = Now();
    _frames.clear();
}

LoadingWatch::Phase LoadingWatch::Now() const {
    if (_root.InGame()) return Phase::World;
    // Without a client, or with one past connecting, everything short of the world counts as
    // arriving.
    return _root.Client && _root.Client->State == ClientState::Connecting ? Phase::Connecting : Phase::Arriving;
}

const char* LoadingWatch::NameOf(Phase phase) {
    switch (phase) {
        case Phase::Connecting: return "connecting";
        case Phase::Arriving: return "arriving";
        case Phase::World: return "world";
    }
    return "";
}

// A frame is put down to what the root was doing when it began.
void LoadingWatch::Frame() {
    const double now = Time::RealtimePrecise();
    // The subtraction is done in double and only the small difference is narrowed, so a large
    // clock value does not coarsen the times.
    _frames.push_back({static_cast<float>(now - _start), static_cast<float>((now - _last) * 1000.0), _phase});
    _last = now;
    _phase = Now();
    // 0 marks a world not yet entered, so only the first sight of it is kept.
    if (_phase == Phase::World && _enteredAt == 0.0f) _enteredAt = Time::Realtime();
}

std::string LoadingWatch::Summary() const {
    if (_frames.empty()) return "loading: no frames";
    const auto longest = std::ranges::max_element(_frames, {}, &Timed::Ms);
    const auto still = std::ranges::count_if(_frames, [](const Timed& frame) { return frame.Ms > StillMs; });
    return fmt::format("loading: {} frames in {:.2f} s, longest {:.0f} ms ({}, ending at {:.2f} s), {} over {:.0f} ms",
                       _frames.size(), _frames.back().Since, longest->Ms, NameOf(longest->During), longest->Since,
                       still, StillMs);
}

std::string LoadingWatch::Timeline() const {
    std::string lines = "# seconds since play, frame ms, phase\n";
    for (const Timed& frame : _frames)
        lines += fmt::format("{:.3f} {:.1f} {}\n", frame.Since, frame.Ms, NameOf(frame.During));
    return lines;
}

}  // namespace OstrelKethra::Client
