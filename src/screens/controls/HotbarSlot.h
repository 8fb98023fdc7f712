// One slot of the hotbar, with the stack that the player has in it.
#pragma once

#include "screens/widgets/Ui.h"

namespace OstrelKethra::Client {

class GameRoot;

// For the repaint pass, in the world.
void DrawHotbarSlot(const Ui& ui, const Rect& rect, const GameRoot& root, int slot, bool active);

}  // namespace OstrelKethra::Client
