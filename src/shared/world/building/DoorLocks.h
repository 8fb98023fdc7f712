// The code lock of a door: its limits, its bits in the door's lock byte, and the server's answers to the keypad.
#pragma once

#include <cstdint>

namespace OstrelKethra::Shared::DoorLocks {

inline constexpr int Digits = 4;
inline constexpr int MaxCode = 9999;
inline constexpr float HoldSeconds = 0.6f;
inline constexpr float ServerMinHold = 0.5f;
inline constexpr int MaxTries = 3;
inline constexpr float LockoutSeconds = 30.0f;

inline constexpr std::uint8_t HasCode = 1, Blinking = 2;

inline constexpr std::uint8_t FlagAuthorized = 1, FlagPromptSet = 2, FlagPromptEnter = 4;
inline constexpr std::uint8_t FlagWrong = 8, FlagLockedOut = 16, FlagOpened = 32;

}  // namespace OstrelKethra::Shared::DoorLocks
