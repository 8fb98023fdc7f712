// Picks a quality tier for the device when a world is built, and keeps a phone's frame rate up while it runs.
#pragma once

#include "base/EnumNames.h"
#include "platform/render/Fwd.h"
#include "settings/Namespaces.h"

namespace OstrelKethra::Client::MobileQuality {

OSTREL_ENUM(Tier, int, Low, Mid, High);

// As of the last Apply.
inline Tier Current = Tier::High;

// The switch "-tier low|mid|high" overrules the device.
Tier Detect();
Tier Apply();

void SetupCamera(Camera& camera);
void SetPostProcessing(Camera& camera, bool on);
void SetShadowDistance(float metres);

// Pins the render scale until the next Apply.
void ForceScale(float scale);
float RenderScale();

// Once a frame, with the unscaled frame time.
void Tick(float dt);

}  // namespace OstrelKethra::Client::MobileQuality
