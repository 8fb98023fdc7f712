// Smooth gradient noise, for flicker, sway and procedural textures.
#pragma once

namespace OstrelKethra::Platform {

// In 0..1, and 0.5 at whole coordinates. Features are about one unit across. Safe on any thread.
float PerlinNoise(float x, float y);

}  // namespace OstrelKethra::Platform
