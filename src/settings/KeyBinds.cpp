/*
 * Turns an action into the key it has now, and tests or changes that key. Key looks in
 * Settings::Hud by the action's Id and falls back to the table in KeyDefaults. Rebind checks a new
 * key against the Current list, then writes through Set, which also raises Settings::Dirty. Name
 * gives the key text used in its replies.
 */
#include "settings/KeyBinds.h"

#include <algorithm>

#include <fmt/format.h>

#include "platform/input/Input.h"
#include "settings/Settings.h"

namespace OstrelKethra::Client::KeyBinds {
namespace {

// Name looks keys up here after Canon, so a left modifier stands for both sides and a right one
// listed here would never match.
constexpr std::pair<KeyCode, std::string_view> SpecialNames[] = {
    {KeyCode::None, "—"},          {KeyCode::Return, "Enter"},     {KeyCode::Space, "Пробел"},
    {KeyCode::Minus, "-"},         {KeyCode::Equals, "="},         {KeyCode::Numlock, "Num Lock"},
    {KeyCode::LeftShift, "Shift"}, {KeyCode::LeftControl, "Ctrl"}, {KeyCode::LeftAlt, "Alt"},
    {KeyCode::Mouse0, "ЛКМ"},      {KeyCode::Mouse1, "ПКМ"},       {KeyCode::Mouse2, "СКМ"},
    {KeyCode::Mouse3, "Мышь 4"},   {KeyCode::Mouse4, "Мышь 5"},
};

const Def& DefOf(Act action) {
    // The static_assert on Act::Count checks only the length, so Act and All must be reordered
    // together.
    return All[static_cast<size_t>(action)];
}

// Where a fixed key cannot be taken, said before what holds it: nothing for one held everywhere. A key fixed in a seat
// is free on foot, so a refusal that leaves this out reads as if the key the player just bound were taken.
std::string_view WhereFixed(std::string_view fixedName) {
    const auto fixed = std::ranges::find(KeyDefaults::Fixed, fixedName, &KeyDefaults::Def::Name);
    if (fixed == KeyDefaults::Fixed.end() || fixed->Ctx == KeyContext::Any) return "";
    return fixed->Ctx == KeyContext::Vehicle ? "в транспорте " : "пешком ";
}

}  // namespace

KeyCode Key(Act action) {
    return static_cast<KeyCode>(Settings::Hud.KeyOr(DefOf(action).Id, static_cast<int>(DefOf(action).Key)));
}

KeyDefaults::KeyList Current() {
    KeyDefaults::KeyList keys;
    for (size_t action = 0; action < keys.size(); ++action) keys[action] = Key(static_cast<Act>(action));
    return keys;
}

bool Held(Act action) {
    const KeyCode key = Key(action);
    return Input::Held(key) || Input::Held(Twin(key));
}

bool Down(Act action) {
    const KeyCode key = Key(action);
    return Input::Pressed(key) || Input::Pressed(Twin(key));
}

bool IsDefault(Act action) {
    return !Settings::Hud.Keys.contains(DefOf(action).Id);
}

void Set(Act action, KeyCode key) {
    const std::string id(DefOf(action).Id);
    // Choosing the default key erases the record, whose absence is what IsDefault tests.
    if (key == DefOf(action).Key) {
        Settings::Hud.Keys.erase(id);
    } else {
        Settings::Hud.Keys[id] = static_cast<int>(key);
    }
    Settings::Dirty = true;
}

void ResetAll() {
    Settings::Hud.Keys.clear();
    Settings::Dirty = true;
}

// Both refusals come before the first Set, so a refused request changes nothing. With B on Build
// and G on Demolish, giving G to Build gives B to Demolish. With Sprint on the up arrow, giving it
// E is refused: Use would get an arrow that is fixed in vehicles.
std::string Rebind(Act action, KeyCode key) {
    // Read before Set, since afterwards Key would return the new key.
    const KeyCode old = Key(action);
    // Going from left Shift to right Shift counts as no change.
    if (KeyDefaults::Canon(key) == KeyDefaults::Canon(old)) return {};
    std::string_view fixedHit;
    const int other = KeyDefaults::ClashWith(static_cast<int>(action), key, Current(), fixedHit);
    if (!fixedHit.empty()) return fmt::format("«{}» занята: {}. Выберите другую клавишу.", Name(key), fixedHit);
    // The other action may act where the old key is fixed: one used on foot cannot take a slot's digit, nor one used
    // in a seat a steering arrow.
    std::string_view oldFixedHit;
    if (other >= 0) KeyDefaults::ClashWith(other, old, Current(), oldFixedHit);
    if (!oldFixedHit.empty()) {
        return fmt::format("«{}» у «{}», а ему нельзя отдать «{}» — {}она занята: {}. Выберите другую клавишу.",
                           Name(key), All[other].Name, Name(old), WhereFixed(oldFixedHit), oldFixedHit);
    }
    Set(action, key);
    if (other < 0) return {};
    Set(static_cast<Act>(other), old);
    return fmt::format("«{}» была у «{}»: теперь у него «{}».", Name(key), All[other].Name, Name(old));
}

std::array<bool, KeyDefaults::ActionCount> Clashing() {
    std::array<bool, KeyDefaults::ActionCount> clashing{};
    for (const KeyDefaults::KeyClash& clash : KeyDefaults::Clashes(Current())) {
        clashing[clash.Action] = true;
        // Other is -1 for a fixed key and must not be used as an index.
        if (clash.Other >= 0) clashing[clash.Other] = true;
    }
    return clashing;
}

std::string Name(KeyCode key) {
    for (const auto& [special, name] : SpecialNames) {
        if (special == KeyDefaults::Canon(key)) return std::string(name);
    }
    const int code = static_cast<int>(key);
    // Digits are named by their distance from Alpha0: Alpha7 gives "7".
    if (key >= KeyCode::Alpha0 && key <= KeyCode::Alpha9)
        return std::to_string(code - static_cast<int>(KeyCode::Alpha0));
    const std::string_view name = KeyCodeName(key);
    return name.empty() ? std::to_string(code) : std::string(name);
}

// Undoes Canon for the three left modifiers; Held and Down use it to accept either side.
KeyCode Twin(KeyCode key) {
    switch (key) {
        case KeyCode::LeftShift: return KeyCode::RightShift;
        case KeyCode::LeftControl: return KeyCode::RightControl;
        case KeyCode::LeftAlt: return KeyCode::RightAlt;
        default: return KeyCode::None;
    }
}

}  // namespace OstrelKethra::Client::KeyBinds
