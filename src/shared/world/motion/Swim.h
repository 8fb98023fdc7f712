// The rules of water: wading, swimming and breath. Depths are metres, speeds metres a second.
#pragma once

#include "shared/core/GameConfig.h"
#include "shared/core/InputCmd.h"
#include "shared/core/ItemId.h"
#include "shared/world/Plan.h"
#include "shared/world/motion/MotorState.h"

namespace OstrelKethra::Shared {

class CollisionWorld;
class HeightField;

namespace Swim {

inline constexpr float Surface = GameConfig::SeaLevel;  // metres: the height of the sea's surface
inline constexpr float StartDepth = 1.4f;  // Between these two depths a walker walks on and a swimmer swims on.
inline constexpr float StopDepth = 1.25f;
inline constexpr float FloatDepth = 1.3f;  // Of a floating swimmer's feet.
inline constexpr float Speed = 2.5f;
inline constexpr float SprintSpeed = 3.6f;
inline constexpr float VerticalSpeed = 2.4f;
inline constexpr float VerticalAccel = 7.0f;
inline constexpr float Buoyancy = 0.6f;
inline constexpr float BreathSeconds = 30.0f;
inline constexpr float RecoverSeconds = 6.0f;
inline constexpr float DrownDamagePerSecond = 7.0f;
inline constexpr float LevelPitch = 15.0f;  // Degrees of look pitch within which a swimmer stays level.

// The height of the water that a swimmer floats in: the island's water level there.
float SurfaceAt(const HeightField& field, float x, float z);
bool HeadUnder(const MotorState& state, const HeightField& field);
// Under the sea only.
bool HeadUnder(const MotorState& state);
// The breath left, 0..1.
float Breath(const MotorState& state);
// Whether a swimmer can eat or apply an item.
bool CanUse(ItemId item);
// How much the water hinders a walker, 0..1.
float Wade(float feetY, float surface);

// `wish` is the move input turned into the world, `forwardInput` its forward part.
void Step(MotorState& state, const InputCmd& cmd, PlanVec wish, float forwardInput, float dt,
          const CollisionWorld& world);
void Breathe(MotorState& state, float dt, const HeightField& field);

}  // namespace Swim
}  // namespace OstrelKethra::Shared
