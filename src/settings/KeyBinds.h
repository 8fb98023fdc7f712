// The player's key bindings: which key an action has now, whether it is down, and rebinding.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "base/EnumNames.h"
#include "settings/KeyDefaults.h"

namespace OstrelKethra::Client::KeyBinds {

// clang-format off
OSTREL_ENUM(Act, int,
    Forward, Back, Left, Right, Sprint, Jump, Crouch, CrouchHold, Attack, Aim, Use, Reload, Inventory,
    Build, Talk, Social, Rotate, Demolish, Lock, View, Up, Down, AutoRun, Map, Count);
// clang-format on
static_assert(static_cast<int>(Act::Count) == KeyDefaults::ActionCount);

using KeyDefaults::All;
using KeyDefaults::Def;

KeyCode Key(Act action);
KeyDefaults::KeyList Current();

// The right-hand Shift, Control and Alt count as the left ones. A stored number that names no key is never held.
bool Held(Act action);
// In this frame.
bool Down(Act action);

bool IsDefault(Act action);
void Set(Act action, KeyCode key);
void ResetAll();

// Refuses a fixed key, and swaps keys with an action that has this one. Returns what to tell the player, if anything.
std::string Rebind(Act action, KeyCode key);

// Per action: whether its key clashes with a fixed key or another action's.
std::array<bool, KeyDefaults::ActionCount> Clashing();

std::string Name(KeyCode key);
inline std::string Name(Act action) {
    return Name(Key(action));
}

// The right-hand key of a left Shift, Control or Alt; otherwise None.
KeyCode Twin(KeyCode key);

}  // namespace OstrelKethra::Client::KeyBinds
