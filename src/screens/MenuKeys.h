// The keys that open and close screens while in the world.
#pragma once

namespace OstrelKethra::Client {

class Hud;

namespace MenuKeys {

// `escape` false leaves the Escape key of this frame to the screen that is showing.
void Handle(Hud& hud, bool escape);

}  // namespace MenuKeys
}  // namespace OstrelKethra::Client
