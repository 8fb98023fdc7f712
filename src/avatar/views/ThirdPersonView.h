// The administrator's orbit camera around the own player: behind the shoulder, or at any yaw, pitch and distance.
// Holding Alt turns the mouse into the orbit and the wheel into a zoom.
#pragma once

#include "platform/math/Vector3.h"
#include "settings/Namespaces.h"

namespace OstrelKethra::Shared {
class CollisionWorld;
class HeightField;
}  // namespace OstrelKethra::Shared

namespace OstrelKethra::Platform {
class Node;
}

namespace OstrelKethra::Client {

class ThirdPersonView {
public:
    static constexpr float MinDistance = 1.0f;  // Metres from the pivot.
    static constexpr float MaxDistance = 9.0f;

    static inline bool On = false;
    static inline float OrbitYaw = 0.0f;     // Degrees around the player, added to the player's own yaw; 0 is behind.
    static inline float OrbitPitch = 14.0f;  // Degrees; positive looks down on the player.
    static inline float Distance = 3.2f;     // Before a wall pulls the camera in.
    // Alt is held and the mouse drives the orbit in this frame: mouse look and the wheel leave the view alone.
    static inline bool Orbiting = false;

    static void Toggle();
    // 0 behind, 1 beside, 2 in front.
    static void Preset(int k);
    // Negative steps come closer.
    static void Zoom(float steps);
    // Each frame, after the eye camera is placed; `active` while the third-person view is in effect.
    static void UpdateInput(bool active);
    // `world` and `field` may be null: the camera then neither avoids walls nor stays above the terrain.
    static void Place(Node& cam, Vector3 pivot, float lookYaw, const CollisionWorld* world, const HeightField* field);
};

}  // namespace OstrelKethra::Client
