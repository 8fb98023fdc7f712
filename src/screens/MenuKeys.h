// The keys that open and close screens while in the world.
#pragma once

namespace OstrelKethra::Client {

class Hud;

namespace MenuKeys {

void Handle(Hud& hud);

}  // namespace MenuKeys
}  // namespace OstrelKethra::Client
