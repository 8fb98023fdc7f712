// The kicks that the own vehicle has given a parked one, shown as a drift until the server's samples catch up.
#pragma once

#include <array>

#include "shared/vehicles/VehicleState.h"

namespace OstrelKethra::Shared {

class Shoved {
public:
    static constexpr int Max = 12;
    static constexpr float ShoveFade = 0.8f;  // Seconds in which a kick falls to 1/e.

    struct Offset {
        Vec3 Pos, Vel;
        float Yaw = 0.0f, YawRate = 0.0f;  // Radians.

        void ApplyTo(VehicleState& state) const;
    };

    // When full, the oldest kick gives way.
    void Add(Vec3 velocityChange, float yawRateChange, double now);

    // What the samples, which are `lag` seconds behind, do not show yet.
    Offset ShovedOffset(double now, float lag) const;
    bool Faded(double now) const;

private:
    struct Kick {
        Vec3 Dv;
        float SpinY = 0.0f;
        double At = 0.0;
    };

    std::array<Kick, Max> _kicks{};  // Oldest first.
    int _count = 0;
};

}  // namespace OstrelKethra::Shared
