// The keys and mouse buttons that act on foot: attack, use, build mode, the hammer, reloading and the hotbar.
#pragma once

namespace OstrelKethra::Client {

class GameRoot;

// `mouseArmed` is false just after the cursor was locked, so that the click which locked it does not attack.
void HandleShortcuts(GameRoot& root, bool mouseArmed);

}  // namespace OstrelKethra::Client
