// The base of every screen and on-screen element: it hands the class what they all draw with and read.
#pragma once

#include "screens/HudState.h"
#include "screens/widgets/Ui.h"

namespace OstrelKethra::Client {

class GameRoot;

struct HudContext {
    Ui& Frame;
    GameRoot& Root;
    HudState& State;
};

class HudPart {
public:
    explicit HudPart(const HudContext& context) : _ui(context.Frame), _root(context.Root), _state(context.State) {}
    HudPart(const HudPart&) = delete;
    HudPart& operator=(const HudPart&) = delete;

protected:
    ~HudPart() = default;

    Ui& _ui;
    GameRoot& _root;
    HudState& _state;
};

}  // namespace OstrelKethra::Client
