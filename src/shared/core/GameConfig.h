// The constants that client and server must agree on. Lengths are metres, times seconds.
#pragma once

namespace OstrelKethra::Shared::GameConfig {

inline constexpr int DefaultPort = 7777;
inline constexpr int ProtocolVersion = 39;
inline constexpr int MaxPlayers = 64;

inline constexpr int TickRate = 20;
// Must stay the reciprocal of TickRate, 1 / 20 = 0.05. Neither is derived from the other, so
// change both together, or simulated time drifts from the tick count.
inline constexpr float TickDt = 0.05f;
// At 20 ticks a second, one snapshot every 2 ticks makes 10 a second, 0.1 s apart.
inline constexpr int SnapshotEveryTicks = 2;
inline constexpr float InterestRadius = 200.0f;
inline constexpr float HearShotRadius = 420.0f;

inline constexpr float WorldHalfSize = 400.0f;
inline constexpr float SeaLevel = 0.0f;

inline constexpr float PlayerRadius = 0.35f;
inline constexpr float PlayerHeight = 1.8f;
inline constexpr float EyeHeight = 1.6f;
inline constexpr float CrouchHeight = 1.15f;
inline constexpr float CrouchEyeHeight = 1.0f;
inline constexpr float StepUp = 0.8f;  // The highest ordinary platform that a player walks onto.

inline constexpr float WalkSpeed = 4.5f;
inline constexpr float SprintSpeed = 7.0f;
inline constexpr float CrouchSpeed = 2.2f;
// Together with Gravity this sets the jump: under constant pull the peak is 6.6 * 6.6 / (2 * 15),
// about 1.45 m, and the flight lasts 0.88 s on level ground.
inline constexpr float JumpSpeed = 6.6f;
inline constexpr float Gravity = -15.0f;

inline constexpr float InteractRange = 3.0f;
inline constexpr float ContainerRange = 4.0f;
inline constexpr float BuildReach = 8.0f;
inline constexpr float CupboardRadius = 30.0f;

inline constexpr float NodeRespawnSeconds = 180.0f;
inline constexpr float LootBagSeconds = 300.0f;
inline constexpr int MaxCraftQueue = 10;
inline constexpr float MaxHp = 100.0f;

}  // namespace OstrelKethra::Shared::GameConfig
