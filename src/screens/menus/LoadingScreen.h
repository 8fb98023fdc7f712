// Shown from the start of a connection until the world is ready.
#pragma once

#include "screens/HudPart.h"

namespace OstrelKethra::Client {

class LoadingScreen : public HudPart {
public:
    using HudPart::HudPart;

    void Draw();
};

}  // namespace OstrelKethra::Client
