/*
 * Tells from a knock's record and the clock whether an animal lies, rises or limps, and shapes the
 * rise. KnockState::Of picks the stage and the strength of the limp. While the animal rises, Rise
 * turns the elapsed time into a pose: a mild knock goes straight to StandUp, a severe one through
 * FailedTry first.
 */
#include "creatures/animals/Knock.h"

#include "meshes/motion/Ease.h"
#include "net/client/remote/RemoteAnimals.h"
#include "platform/math/Scalar.h"

namespace OstrelKethra::Client {
namespace {

constexpr float MildestLie = 1.9f;
constexpr float SeverityRange = 1.6f;
constexpr float ShortestStage = 0.1f;
constexpr float Afterglow = 0.5f;        // How long a record outranks the flags once its limp is over.
constexpr float UnrecordedLimp = 0.45f;  // For an animal whose knock-down this client never heard of.

// After a severe knock, the first try at getting up fails. Both are shares of the rise.
constexpr float SevereFrom = 0.3f;
constexpr float FirstTryPeak = 0.18f;
constexpr float FirstTryEnd = 0.32f;

// Lifts off the flank from 1 to 0.35, then slumps back to 0.8. StandUp is started with that same
// 0.8, so the two join without a jump.
RisePose FailedTry(float progress) {
    RisePose pose{.FrontLow = 1.0f, .HindLow = 1.0f};
    if (progress < FirstTryPeak) {
        pose.Side = 1.0f - 0.65f * Ease::OutQuad(progress / FirstTryPeak);
    } else {
        const float slump = InverseLerp(FirstTryPeak, FirstTryEnd, progress);
        pose.Side = 0.35f + 0.45f * Square(slump);
        pose.Wobble = 0.5f * std::sin(slump * Pi);
    }
    return pose;
}

// Rolls onto its belly, lifts the chest, then the haunch, and staggers.
RisePose StandUp(float progress, float side, float severity) {
    // Stays 1 until `from` and 0 after `to`, so each part of the body is raised only in its own
    // span.
    const auto lowOver = [&](float from, float to) { return 1.0f - Ease::InOutSine(InverseLerp(from, to, progress)); };
    RisePose pose{
        .Side = side * lowOver(0.0f, 0.25f), .FrontLow = lowOver(0.25f, 0.55f), .HindLow = lowOver(0.55f, 0.8f)};
    if (progress >= 0.8f) {
        const float stagger = InverseLerp(0.8f, 1.0f, progress);
        pose.Stumble = std::sin(stagger * Pi) * (0.35f * severity + 0.55f);
        pose.Wobble = 0.6f * (1.0f - stagger) * std::sin(3.0f * stagger * Pi);
    } else if (progress >= 0.55f) {
        pose.Wobble = 0.35f * std::sin(TwoPi * InverseLerp(0.55f, 0.8f, progress));
    }
    return pose;
}

}  // namespace

// Measured by the time on the ground: 1.9 s or less gives 0, 2.7 s gives 0.5, and 3.5 s or more
// gives 1.
float Knock::Severity() const {
    return Clamp01((Lie - MildestLie) / SeverityRange);
}

KnockState KnockState::Of(const RemoteAnimal& animal, const Knock* record, float now) {
    KnockState state;
    if (animal.Dead()) return state;
    // For half a second after the limp the record still holds, so a replicated limping flag that
    // lingers does not start the limp again.
    if (record && now - record->At < record->Duration() + Afterglow) {
        state.Record = *record;
        state.Elapsed = now - record->At;
    }
    state.Knocked = animal.Knocked() || state.Down();
    state.Rising = state.Record && !state.Down() && !state.Risen();
    if (state.Risen()) {
        // One second into a limp of 4 s, healed is 0.25; at severity 0.5 that leaves 0.775 *
        // 0.75^0.8, about 0.62. The shortest stage guards against dividing by zero.
        const float healed = Clamp01((state.Elapsed - record->Lie - record->Up) / Max(record->Limp, ShortestStage));
        state.Limp = (record->Severity() * 0.45f + 0.55f) * std::pow(1.0f - healed, 0.8f);
    } else if (!state.Record && animal.Limping()) {
        state.Limp = UnrecordedLimp;
    }
    return state;
}

RisePose Rise(const Knock& knock, float elapsed) {
    const float progress = Clamp01((elapsed - knock.Lie) / Max(knock.Up, ShortestStage));
    const float severity = knock.Severity();
    if (severity <= SevereFrom) return StandUp(progress, 0.0f, severity);
    // A rise of 2 s after a severe knock spends its first 0.64 s on the failed try, and the rest
    // is stretched to a full StandUp.
    if (progress < FirstTryEnd) return FailedTry(progress);
    return StandUp(InverseLerp(FirstTryEnd, 1.0f, progress), 0.8f, severity);
}

}  // namespace OstrelKethra::Client
