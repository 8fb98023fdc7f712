// What a server sends about signal flares, cargo planes and falling crates. Each stage uses some of the fields.
#pragma once

#include "net/protocol/Protocol.h"
#include "net/protocol/Wire.h"
#include "shared/loot/Airdrops.h"

namespace OstrelKethra::Shared::ToClient {

struct Flare {
    static constexpr S2C Type = S2C::Flare;
    enum class Stage : std::uint8_t { Launched, Landed, Out };  // Any other value is out too.

    Stage What = Stage::Launched;
    int Id = 0;
    int Owner = 0;
    Vec3 Pos{}, Vel{};  // At the launch; once landed, only where.
    float Burn = 0.0f;

    void Transfer(Wire& wire);
};

struct Airdrop {
    static constexpr S2C Type = S2C::Airdrop;
    enum class Stage : std::uint8_t { Plane, PlaneGone, Crate };  // Any other value means nothing.
    static constexpr std::uint8_t FlagChute = 1, FlagLanded = 2;

    Stage What = Stage::Plane;
    int Id = 0;  // The plane's, or that of the crate's structure.

    AirdropCause Cause = AirdropCause::Flare;
    float Age = 0.0f;  // Seconds that the plane has flown already.
    PlanePath Path{};

    Vec3 Pos{};
    std::uint8_t Flags = 0;
    float Smoke = 0.0f;  // Seconds left.

    void Transfer(Wire& wire);
};

}  // namespace OstrelKethra::Shared::ToClient
