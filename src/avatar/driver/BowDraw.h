// The bow's draw cycle as one sequence value: 0 to 0.62 nocking an arrow, to 0.66 raising the bow, to 1 drawing the
// string. While a bow is held its raise replaces the aim amount.
#pragma once

#include "settings/Namespaces.h"

namespace OstrelKethra::Client {

struct BowDraw {
    static constexpr float BowLooseTime = 0.2f;
    static constexpr float BowRenockTime = 0.55f;
    static constexpr float BowRaiseTime = 0.13f;
    static constexpr float BowRenockRaise = 0.35f;
    static constexpr float Nocked = 0.62f;
    static constexpr float Raised = 0.66f;

    float Seq = -1.0f;  // -1 before the first draw.
    float Loose = 0.0f;
    float Raise = 0.0f;

    void Reset() {
        Seq = -1.0f;
        Loose = 0.0f;
    }
    // Returns the aim amount while a bow is held; `drawSeconds` is the bow's time to full draw.
    float Update(float dt, bool aiming, float drawSeconds);
    void OnLoose() {
        Seq = 1.0f;
        Loose = 1.0f;
    }

private:
    void Renock(float dt);
    void RaiseAndDraw(float dt, float drawSeconds);
};

}  // namespace OstrelKethra::Client
