/*
 * Maps finger offsets to stick and pad values, and those to vehicle controls. The functions are
 * pure and keep no state, so they can be called in any order. Screen y runs down, so Stick and Pad
 * negate it to make forward positive, and both return zeros for a control without size.
 */
#include "app/input/TouchMap.h"

#include <array>

namespace OstrelKethra::Client::TouchMap {
namespace {

constexpr float StickDeadZone = 0.0001f;
constexpr float ThrottleDeadZone = 0.6f;  // Wide, so that steering with the stick does not drive.

// Anticlockwise from the right.
constexpr std::array<PadDirection, 8> Sectors{{{1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}, {0, -1}, {1, -1}}};
constexpr float SectorDegrees = 45.0f;

}  // namespace

StickAxes Stick(Vector2 offset, float radius) {
    if (radius <= 0.0f) return {};
    const Vector2 inRadii = offset / radius;
    const float length = inRadii.Length();
    // Also guards the divisions by length below.
    if (length < StickDeadZone) return {};
    const float push = Min(length, 1.0f);
    const float forward = -inRadii.Y / length * push;
    return {.X = inRadii.X / length * push, .Z = forward, .Sprint = forward > SprintForward && push > SprintPush};
}

PadDirection Pad(Vector2 offset, float halfSize, bool horizontalOnly) {
    if (halfSize <= 0.0f) return {};
    const float right = offset.X / halfSize;
    // With one axis the dead zone is halved: 0.11 of the half size to either side is enough.
    if (horizontalOnly) return {.X = (right > PadDeadZone * 0.5f) - (right < -PadDeadZone * 0.5f)};

    const float forward = -offset.Y / halfSize;
    if (right * right + forward * forward < Square(PadDeadZone)) return {};
    // Adding 360 makes negative angles positive, and half a sector centres each sector on its
    // direction. Straight up is 90 degrees: 472.5 wraps to 112.5, and 112.5 / 45 floors to sector
    // 2, which is {0, 1}.
    const float degrees = std::fmod(Atan2Deg(forward, right) + 360.0f + SectorDegrees * 0.5f, 360.0f);
    return Sectors[static_cast<std::size_t>(FloorToInt(degrees / SectorDegrees)) % Sectors.size()];
}

CarAxes Car(float stickX, float stickZ, bool gas, bool brake, bool driftButton) {
    const bool drift = driftButton || (gas && brake);
    // The dead zone applies only without a pedal: stickZ 0.5 alone gives 0, but with the brake it
    // gives -0.5.
    const bool coasting = std::abs(stickZ) < ThrottleDeadZone && !gas && !brake;
    const float throttle = coasting ? 0.0f : Clamp1(stickZ + Axis(gas, brake));
    // Gas and brake together would cancel out, so a drift sets full throttle instead.
    return {.Throttle = drift ? 1.0f : throttle, .Steer = Clamp1(stickX), .Drift = drift};
}

CopterAxes Copter(float leftX, float leftZ, float rightX, float rightZ) {
    return {.Lift = Clamp1(leftZ), .Yaw = Clamp1(leftX), .Pitch = Clamp1(rightZ), .Roll = Clamp1(rightX)};
}

}  // namespace OstrelKethra::Client::TouchMap
