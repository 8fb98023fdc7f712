// The bow in hand: turns the fire button into what the server is told, and gives the views the draw, nock and
// let-down progress. Times are seconds on any one monotonic clock.
#pragma once

#include <cstdint>
#include <limits>

#include "shared/combat/Ranged.h"

namespace OstrelKethra::Shared {

class BowDrawState {
public:
    enum class Phase : std::uint8_t { Bare, Nocked, Drawing, LettingDown };
    enum class Send : std::uint8_t { None, DrawStart, Release, LetDown };

    static constexpr float NockSeconds = Ranged::BowNockSeconds;
    static constexpr float NockTake = 0.36f;  // When, within the nock, the hand takes the next arrow...
    static constexpr float NockRest = 0.66f;  // ...and when it is back at rest.
    static constexpr float ArrowBackSeconds = 0.27f;
    static constexpr float LetDownSeconds = 0.4f;

    explicit BowDrawState(const LaunchStats& stats) : _stats(stats) {}

    // One step of the machine; `fire` is whether the button is held. The caller sends the result to the server.
    Send Update(float now, bool fire, bool hasArrows);
    // Lets a running draw down without telling anybody.
    void Cancel(float now);

    bool Drawing() const { return _drawStart >= 0.0f; }
    float ShotAt() const { return _shotAt; }
    float MinDraw() const { return _stats.MinDraw; }
    // The draw to show, 0..1: a draw that was let down eases back instead of snapping.
    float Draw(float now) const;
    bool ArrowBack(float now) const { return now >= _shotAt + ArrowBackSeconds; }
    float NockProgress(float now) const;
    Phase PhaseAt(float now, bool hasArrows) const;

    static float Smooth(float t) { return t * t * (3.0f - 2.0f * t); }

    float ReleaseDraw = 0.0f;  // The draw of the last release.

private:
    static constexpr float Never = -std::numeric_limits<float>::infinity();
    static constexpr float NotDrawing = -1.0f;

    bool Nocked(float now) const { return now >= _shotAt + NockSeconds; }
    Send Loose(float now);

    LaunchStats _stats;
    float _drawStart = NotDrawing;
    float _letFrom = 0.0f;
    float _letAt = Never;
    float _shotAt = Never;
    float _nextAt = 0.0f;
};

}  // namespace OstrelKethra::Shared
