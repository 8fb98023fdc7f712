// Says how the player died, and offers the places to wake up at.
#pragma once

#include "screens/HudPart.h"

namespace OstrelKethra::Client {

class DeathScreen : public HudPart {
public:
    using HudPart::HudPart;

    void Draw();
};

}  // namespace OstrelKethra::Client
