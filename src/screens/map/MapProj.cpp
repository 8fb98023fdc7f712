/*
 * Converts between world metres and screen pixels about one shared point; ToWorld is the inverse
 * of ToScreen, so a change to either needs its counterpart in the other.
 */
#include "screens/map/MapProj.h"

#include "platform/math/Scalar.h"

namespace OstrelKethra::Client {

MapProj MapProj::Turned(Vector2 centre, WorldXZ shown, float ppm, float yaw, bool rot) {
    return {.C = centre,
            .Cx = shown.X,
            .Cz = shown.Z,
            .Ppm = ppm,
            .Cos = CosDeg(yaw),
            .Sin = SinDeg(yaw),
            .Heading = yaw,
            .Rot = rot};
}

MapProj MapProj::Within(const Rect& area) const {
    MapProj inside = *this;
    inside.C = C - area.Min();
    return inside;
}

Vector2 MapProj::ToScreen(float x, float z) const {
    const float dx = x - Cx, dz = z - Cz;
    float sx = Ppm * dx, sz = Ppm * dz;
    if (Rot) {
        // At yaw 90, Cos is 0 and Sin 1: a point 10 m east gives sx = 0 and sz = 10 * Ppm,
        // straight up.
        sx = Ppm * (dx * Cos - dz * Sin);
        sz = Ppm * (dz * Cos + dx * Sin);
    }
    return {C.X + sx, C.Y - sz};
}

WorldXZ MapProj::ToWorld(Vector2 screen) const {
    const float across = (screen.X - C.X) / Ppm, up = (C.Y - screen.Y) / Ppm;
    if (!Rot) return {Cx + across, Cz + up};
    return {Cx + across * Cos + up * Sin, Cz + up * Cos - across * Sin};
}

}  // namespace OstrelKethra::Client
