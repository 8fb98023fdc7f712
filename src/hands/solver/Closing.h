// The one-dimensional searches that close a finger until it touches.
//
// `contact(angle)` poses the finger at that angle and returns its clearance beyond the gap it should keep: negative
// when it is in too deep. Each search leaves the finger posed at the angle it returns.
#pragma once

#include <optional>

#include "base/Math.h"

namespace OstrelKethra::Client::Closing {

inline constexpr float Tol = 0.0007f;  // A clearance within this of zero counts as touching.
inline constexpr int Halvings = 5;

struct Range {
    float Start = 0.0f;
    float Low = 0.0f;
    float High = 0.0f;
    float Step = 0.0f;
};

struct Probe {
    float Angle = 0.0f;
    float Clearance = 0.0f;
};

float Settle(const auto& contact, float angle) {
    contact(angle);
    return angle;
}

// Narrows the way from a clear angle to a touching one, and takes the clear end.
float Between(const auto& contact, float clear, float touching) {
    for (int i = 0; i < Halvings; ++i) {
        const float middle = (clear + touching) * 0.5f;
        (contact(middle) > 0.0f ? clear : touching) = middle;
    }
    return Settle(contact, clear);
}

Probe StepOn(const auto& contact, float from, const Range& range) {
    const float angle = Min(from + range.Step, range.High);
    return {angle, contact(angle)};
}

// For a finger that starts inside a thin part and is already on its way out at the other side.
std::optional<Probe> PassThrough(const auto& contact, Probe start, const Range& range) {
    Probe probe = StepOn(contact, start.Angle, range);
    if (!(probe.Clearance > start.Clearance)) return std::nullopt;
    while (probe.Angle < range.High && probe.Clearance < -Tol) probe = StepOn(contact, probe.Angle, range);
    return probe.Clearance >= -Tol ? std::optional(probe) : std::nullopt;
}

float OpenUntilClear(const auto& contact, const Range& range) {
    for (float angle = range.Start - range.Step; angle >= range.Low - 0.001f; angle -= range.Step) {
        if (contact(angle) >= -Tol) return Between(contact, angle, angle + range.Step);
    }
    return Settle(contact, range.Low);
}

float CloseUntilTouching(const auto& contact, Probe previous, const Range& range) {
    float lastClear = previous.Angle;
    for (;;) {
        const Probe probe = StepOn(contact, previous.Angle, range);
        const bool closingIn = probe.Clearance < previous.Clearance - 1e-5f;
        if (probe.Clearance <= Tol && closingIn)
            return previous.Clearance > 0.0f ? Between(contact, lastClear, probe.Angle) : Settle(contact, lastClear);
        if (probe.Angle >= range.High) return range.High;
        if (probe.Clearance >= previous.Clearance || probe.Clearance > 0.0f) lastClear = probe.Angle;
        previous = probe;
    }
}

// From an angle that touches within the tolerance, on in steps until it meets what it closes on, and narrowed to where
// it does: the clear end. It stays where it was where it never meets it, or where closing on draws it away.
float CloseOntoContact(const auto& contact, float angle, const Range& range) {
    Probe clear{angle, contact(angle)};
    if (!(clear.Clearance > 0.0f)) return angle;
    while (clear.Angle < range.High) {
        const Probe probe = StepOn(contact, clear.Angle, range);
        if (probe.Clearance <= 0.0f) return Between(contact, clear.Angle, probe.Angle);
        if (!(probe.Clearance < clear.Clearance)) break;
        clear = probe;
    }
    return Settle(contact, angle);
}

// The largest angle at which the finger only just touches.
float CloseBy(const auto& contact, const Range& range) {
    const Probe start{range.Start, contact(range.Start)};
    if (start.Clearance >= -Tol) return CloseUntilTouching(contact, start, range);
    if (const std::optional<Probe> beyond = PassThrough(contact, start, range))
        return CloseUntilTouching(contact, *beyond, range);
    return OpenUntilClear(contact, range);
}

}  // namespace OstrelKethra::Client::Closing
