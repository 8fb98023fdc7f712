// The actions that can be bound to keys, the keys that cannot be taken, and when two bindings clash.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "platform/input/KeyCode.h"
#include "settings/Namespaces.h"

namespace OstrelKethra::Client {

// Flags: one key may serve one action on foot and another in a seat.
enum class KeyContext : std::uint8_t { Foot = 1, Vehicle = 2, Any = 3 };

namespace KeyDefaults {

inline constexpr int ActionCount = 24;

struct Def {
    std::string_view Id;  // What the binding is stored under.
    std::string_view Name;
    KeyCode Key;
    KeyContext Ctx;
};

// One key per action.
using KeyList = std::array<KeyCode, ActionCount>;

// In the order of KeyBinds::Act.
extern const std::array<Def, ActionCount> All;
extern const std::span<const Def> Fixed;

KeyList DefaultKeys();

// A right-hand modifier counts as the left one.
KeyCode Canon(KeyCode key);
bool Clash(KeyCode a, KeyContext contextA, KeyCode b, KeyContext contextB);

// The other action that `key` would clash with, or -1. A clash with a fixed key gives -1 and that key's name in
// `fixedHit`, which is otherwise emptied.
int ClashWith(int action, KeyCode key, const KeyList& keys, std::string_view& fixedHit);

struct KeyClash {
    int Action;
    int Other;  // A later action, or -1 for a fixed key.
    std::string_view OtherName;
};

std::vector<KeyClash> Clashes(const KeyList& keys);

}  // namespace KeyDefaults
}  // namespace OstrelKethra::Client
