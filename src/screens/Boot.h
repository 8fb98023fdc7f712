// Starts the game: loads the settings and makes the root object with its interface.
#pragma once

namespace OstrelKethra::Client {

class GameRoot;

// The root's node also carries the `Hud`.
GameRoot& Boot();

}  // namespace OstrelKethra::Client
