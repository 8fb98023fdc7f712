// Thirst: how fast it grows and what quenches it; and the full mark that hunger shares with it.
#pragma once

namespace OstrelKethra::Shared::Survival {

inline constexpr float MaxThirst = 100.0f;
inline constexpr float MaxHunger = MaxThirst;  // One scale for both bars.
inline constexpr float RespawnThirst = 70.0f;
inline constexpr float ThirstPerSecond = 0.06666667f;
inline constexpr float SprintThirstFactor = 1.8f;
inline constexpr float HeatThirstFactor = 1.3f;
inline constexpr float DehydrationDamagePerSecond = 1.2f;

inline constexpr float DrinkReach = 3.2f;
inline constexpr float GulpWater = 20.0f;
inline constexpr float GulpCooldown = 0.8f;
inline constexpr float SeaWaterPenalty = 4.0f;
inline constexpr int FlaskSips = 5;
inline constexpr float SipWater = 20.0f;

// The hours around noon.
constexpr bool IsHot(float dayFraction) {
    return dayFraction > 0.37f && dayFraction < 0.63f;
}

// Thirst lost per second.
constexpr float ThirstDrain(bool sprinting, float dayFraction) {
    const float effort = sprinting ? ThirstPerSecond * SprintThirstFactor : ThirstPerSecond;
    return effort * (IsHot(dayFraction) ? HeatThirstFactor : 1.0f);
}

}  // namespace OstrelKethra::Shared::Survival
