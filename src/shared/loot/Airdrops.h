// Supply drops: where a crate may land, the flight that puts it there, its fall and its contents.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "base/EnumNames.h"
#include "shared/loot/LootTable.h"
#include "shared/loot/PlanePath.h"

namespace OstrelKethra::Shared {

class HeightField;
struct Structure;

OSTREL_ENUM(AirdropCause, std::uint8_t, Flare, Random, Admin);

struct AirdropConfig {
    bool RandomDrops = true;
    float RandomMinMinutes = 40.0f, RandomMaxMinutes = 75.0f;
    int MinPlayers = 1;
    int MaxPlanes = 4;
};

struct CrateFall {
    Vec3 Pos, Vel;
    float T = 0.0f;  // Seconds since the release.
    bool Chute = false;
};

namespace Airdrops {

inline constexpr float PlaneSpeed = 62.0f;
inline constexpr float Altitude = 165.0f;
inline constexpr float Approach = 20.0f, Departure = 20.0f;  // Seconds of flight before and after the drop.
inline constexpr float RampDrop = 3.0f;                      // The crate starts this far below the plane...
inline constexpr float Carry = 0.45f;                        // ...with this share of its velocity.
inline constexpr float ChuteDelay = 1.4f;
inline constexpr float ChuteSpeed = 5.5f;
inline constexpr float ChuteBrake = 1.6f;  // Per second, like the two drags.
inline constexpr float DragFree = 0.25f, DragChute = 1.4f;
inline constexpr float Scatter = 18.0f;
inline constexpr float SmokeSeconds = 240.0f;
inline constexpr float CrateLifetime = 1200.0f;
inline constexpr float UnlatchSeconds = 1.5f;
inline constexpr int CrateSlots = 12;
inline constexpr std::uint8_t LockFalling = 1, LockSmoke = 2;  // Bits of the crate's lock byte.
inline constexpr float CrateWidth = 1.95f, CrateDepth = 1.75f, CrateHeight = 1.78f;

struct Spot {
    float X = 0.0f, Z = 0.0f;
};

struct FallDrift {
    float Distance = 0.0f;  // Along the plane's heading.
    float Seconds = 0.0f;
};

bool Falling(const Structure& crate);
bool Smoking(const Structure& crate);

void StepCrate(CrateFall& fall, float dt);
FallDrift Drift(float planeSpeed, float height);

// The flight whose crate lands on the target.
PlanePath Plan(float targetX, float targetZ, float groundY, float headingDegrees);
CrateFall Release(const PlanePath& path);

// Seconds from a flare's signal to the crate's landing.
float FlareToLanding(float groundY);
float NextRandomDelay(SeededRandom& random, const AirdropConfig& config);

bool GoodSpot(const HeightField& field, float x, float z);

// The wanted point itself when nothing near it is good.
Spot NearSpot(const HeightField& field, SeededRandom& random, float x, float z);
std::optional<Spot> RandomSpot(const HeightField& field, SeededRandom& random);

// A crate holds one gun with ammunition for it, and a roll of the table.
const LootTable& Guns();
const LootTable& Table();
std::vector<ItemStack> Roll(SeededRandom& random);

}  // namespace Airdrops
}  // namespace OstrelKethra::Shared
