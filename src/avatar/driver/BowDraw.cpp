/*
 * Runs the bow's cycle on Seq and Raise. Update first waits out a release, then takes one step:
 * nocking, raising and drawing, letting the string down, or lowering the bow.
 */
#include "avatar/driver/BowDraw.h"

#include "platform/math/Scalar.h"

namespace OstrelKethra::Client {
namespace {

constexpr float LetDownSeconds = 0.4f;
constexpr float LowerSeconds = 0.35f;
constexpr float RenockLowerSeconds = 0.3f;

}  // namespace

void BowDraw::Renock(float dt) {
    Seq = Min(Seq + Nocked * dt / BowRenockTime, Nocked);
    Raise = MoveTowards(Raise, Min(Raise, BowRenockRaise), dt / RenockLowerSeconds);
}

void BowDraw::RaiseAndDraw(float dt, float drawSeconds) {
    Raise = MoveTowards(Raise, 1.0f, dt / BowRaiseTime);
    if (Raise < 1.0f) {
        Seq = Max(Seq, Nocked + (Raised - Nocked) * Clamp01(Raise));
    } else {
        // The raise is part of the draw time: with drawSeconds at 1.13 the string takes 1 s. The
        // floor of 0.01 keeps the divisor positive.
        Seq = Min(1.0f, Max(Seq, Raised) + (1.0f - Raised) * dt / Max(drawSeconds - BowRaiseTime, 0.01f));
    }
}

float BowDraw::Update(float dt, bool aiming, float drawSeconds) {
    if (Loose > 0.0f) {
        Loose = Max(0.0f, Loose - dt / BowLooseTime);
        if (Loose > 0.0f) return Raise;
        Seq = 0.0f;
    }
    if (Seq < 0.0f) {
        // The first draw finds an arrow already nocked; only a release sends Seq back to 0.
        Seq = Nocked;
    }
    if (Seq < Nocked) {
        Renock(dt);
    } else if (aiming) {
        RaiseAndDraw(dt, drawSeconds);
    } else if (Seq > Raised) {
        Seq = Max(Seq - (1.0f - Raised) * dt / LetDownSeconds, Raised);
    } else {
        Seq = Nocked;
        Raise = MoveTowards(Raise, 0.0f, dt / LowerSeconds);
    }
    return Raise;
}

}  // namespace OstrelKethra::Client
