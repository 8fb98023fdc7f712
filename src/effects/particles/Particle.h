// One particle of an effect. Recipes name only the fields that they need; the rest are zero.
#pragma once

#include "platform/math/Color.h"
#include "settings/Namespaces.h"

namespace OstrelKethra::Client {

struct Particle {
    Vector3 Pos{};
    Vector3 Vel{};
    float Life = 0.0f;     // Seconds left.
    float Max = 0.0f;      // The life that fading and growth are measured against; usually the first `Life`.
    float Size = 0.0f;     // Half the width.
    float Grow = 0.0f;     // A share of the size, per second of age.
    float Drag = 0.0f;     // Per second.
    float Gravity = 0.0f;  // Above 0 it also bounces on the terrain.
    float Length = 0.0f;   // Of a streak.
    float Rot = 0.0f;      // Degrees about the view axis.
    float Spin = 0.0f;     // Degrees a second.
    Color Col{};
    bool Streak = false;   // A ribbon that trails along its velocity, instead of a square that faces the camera.
    bool Angular = false;  // A streak that looks equally wide at any distance.
    float FadeIn = 0.0f;   // Seconds.
    bool Flat = false;     // A square in the plane whose unit normal is `N`.
    Vector3 N{};
};

}  // namespace OstrelKethra::Client
