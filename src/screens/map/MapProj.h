// The projection between world metres and screen pixels that the map and the minimap draw through. North is up on
// screen unless the view turns with the player's heading.
#pragma once

#include "platform/math/Rect.h"
#include "platform/math/Vector2.h"
#include "settings/Namespaces.h"

namespace OstrelKethra::Client {

struct WorldXZ {
    float X = 0.0f, Z = 0.0f;
};

struct MapProj {
    Vector2 C{};           // The screen point that shows (Cx, Cz).
    float Cx = 0.0f;       // Metres.
    float Cz = 0.0f;       // Metres.
    float Ppm = 1.0f;      // Pixels per metre.
    float Cos = 1.0f;      // Of the heading; read only when Rot.
    float Sin = 0.0f;      // Of the heading; read only when Rot.
    float Heading = 0.0f;  // Degrees, clockwise from north.
    bool Rot = false;      // The picture turns so that the heading points up.

    // A view turned by a yaw in degrees, clockwise from north.
    static MapProj Turned(Vector2 centre, WorldXZ shown, float ppm, float yaw, bool rot);

    // The same view drawn inside a group begun over `area`, where what is drawn is placed from its top left corner.
    MapProj Within(const Rect& area) const;

    Vector2 ToScreen(float x, float z) const;
    WorldXZ ToWorld(Vector2 screen) const;
    // The on-screen angle, clockwise, of an icon that points along the yaw.
    float Angle(float yaw) const { return Rot ? yaw - Heading : yaw; }
};

}  // namespace OstrelKethra::Client
