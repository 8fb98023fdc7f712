/*
 * Keeps a gait value and a phase, moves both on by the pace, and hands out a beat that the leg,
 * trunk, head and tail poses read. The gait slides between 0, 1 and 2, so footfalls and duty blend
 * between neighbouring gaits instead of jumping. Advance changes the state and belongs once in
 * each time step; the GaitBeat methods only compute from the beat.
 */
#include "creatures/animals/built/GaitCycle.h"

#include "platform/math/Scalar.h"

namespace OstrelKethra::Client {
namespace {

constexpr float SlowestPace = 0.05f;
constexpr float FastestCycle = 3.6f;  // Per second.
constexpr float GaitChangeRate = 2.2f;
constexpr float SettleRate = 0.8f;  // Cycles a second, towards standing square.
constexpr float PhaseWrap = 1000.0f;

// Blends two places on a cycle the shorter way round.
float Circ(float from, float to, float share) {
    // From 0.9 to 0.1 the gap of -0.8 becomes 0.2, so the blend climbs through 1.0. The result may
    // leave 0..1; LegPhase wraps it.
    const float gap = to - from;
    return from + (gap - RoundHalfEven(gap)) * share;
}

}  // namespace

float GaitBeat::Moving() const {
    return Clamp01(2.0f * Pace);
}

float GaitBeat::Walking() const {
    return Clamp01(1.0f - Gait);
}

float GaitBeat::Running() const {
    return Clamp01(Gait - 1.0f);
}

float GaitBeat::Angle() const {
    return TwoPi * Phase;
}

float GaitBeat::LegPhase(const GaitStyle& style, int leg) const {
    const float offset =
        Gait < 1.0f ? Circ(style.Walk[leg], style.Trot[leg], Gait) : Circ(style.Trot[leg], style.Run[leg], Gait - 1.0f);
    return Frac(offset + Phase);
}

GaitBeat GaitCycle::Advance(float pace, float dt) {
    // Like a pendulum, a shorter leg swings faster.
    const float rate = Min(std::sqrt(0.9f / _legLength) * Min(pace * 0.33f + 0.55f, 2.8f) * _style.Freq, FastestCycle);
    const bool stepping = pace > SlowestPace;

    _gait = MoveTowards(_gait, GaitFor(pace), GaitChangeRate * dt);
    _phase = stepping ? _phase + rate * dt : MoveTowards(_phase, RoundHalfEven(_phase), SettleRate * dt);
    // Whole cycles come off, so no sine or leg phase jumps.
    if (_phase > PhaseWrap) _phase -= PhaseWrap;

    const float duty = _gait < 1.0f ? Lerp(_style.DutyWalk, _style.DutyTrot, _gait)
                                    : Lerp(_style.DutyTrot, _style.DutyRun, _gait - 1.0f);
    // A planted foot covers this stride at the body's own pace, so it does not skid.
    return {pace, _gait, _phase, stepping ? pace / rate : 0.0f, duty};
}

float GaitCycle::GaitFor(float pace) const {
    if (pace < _animal.WalkSpeed * 1.5f) return 0.0f;
    return pace >= (_animal.TrotSpeed + Min(_animal.RunSpeed, _animal.TiredSpeed)) * 0.5f ? 2.0f : 1.0f;
}

}  // namespace OstrelKethra::Client
