/*
 * Holds the bindable actions and the fixed keys, and decides when two uses of a key collide. Clash
 * is the single test: the same key after Canon, and a shared context. ClashWith applies it to one
 * proposed key and stops at the first hit, while Clashes applies it to a whole KeyList and gathers
 * the hits. An action's number is its index in both All and KeyList.
 */
#include "settings/KeyDefaults.h"

#include <algorithm>

namespace OstrelKethra::Client::KeyDefaults {
namespace {

using enum KeyContext;

// Names here must stay unique, since KeyBinds finds an entry's context by its name.
constexpr Def FixedKeys[] = {
    {"esc", "Меню / закрыть", KeyCode::Escape, Any},
    {"admin", "Админ-панель", KeyCode::F1, Any},
    {"chat", "Чат", KeyCode::Return, Any},
    {"hit", "Удар (F)", KeyCode::F, Foot},
    {"alt", "Курсор / обзор", KeyCode::LeftAlt, Foot},
    {"arrows.up", "Стрелка вверх", KeyCode::UpArrow, Vehicle},
    {"arrows.down", "Стрелка вниз", KeyCode::DownArrow, Vehicle},
    {"arrows.left", "Стрелка влево", KeyCode::LeftArrow, Vehicle},
    {"arrows.right", "Стрелка вправо", KeyCode::RightArrow, Vehicle},
    {"slot1", "Слот 1", KeyCode::Alpha1, Foot},
    {"slot2", "Слот 2", KeyCode::Alpha2, Foot},
    {"slot3", "Слот 3", KeyCode::Alpha3, Foot},
    {"slot4", "Слот 4", KeyCode::Alpha4, Foot},
    {"slot5", "Слот 5", KeyCode::Alpha5, Foot},
    {"slot6", "Слот 6", KeyCode::Alpha6, Foot},
    {"slot7", "Слот 7", KeyCode::Alpha7, Foot},
    {"slot8", "Слот 8", KeyCode::Alpha8, Foot},
    {"slot9", "Слот 9", KeyCode::Alpha9, Foot},
};

}  // namespace

// Each Id is the key of a saved binding, so changing one loses what players stored under it. It
// must not contain ';' or '=', which divide the stored text.
constinit const std::array<Def, ActionCount> All = {{
    {"fwd", "Вперёд", KeyCode::W, Any},
    {"back", "Назад", KeyCode::S, Any},
    {"left", "Влево", KeyCode::A, Any},
    {"right", "Вправо", KeyCode::D, Any},
    {"sprint", "Бег", KeyCode::LeftShift, Foot},
    {"jump", "Прыжок / ручник", KeyCode::Space, Any},
    {"crouch", "Присесть (переключить)", KeyCode::C, Foot},
    {"crouchhold", "Присесть (держать)", KeyCode::LeftControl, Foot},
    {"attack", "Удар / огонь", KeyCode::Mouse0, Foot},
    {"aim", "Прицел", KeyCode::Mouse1, Foot},
    {"use", "Взять / сесть", KeyCode::E, Any},
    {"reload", "Перезарядка / улучшить", KeyCode::R, Any},
    {"inv", "Вещи", KeyCode::Tab, Any},
    {"build", "Строить", KeyCode::B, Foot},
    {"talk", "Голос (микрофон)", KeyCode::V, Any},
    {"social", "Команда, клан и голос", KeyCode::P, Any},
    {"rotate", "Повернуть постройку", KeyCode::T, Foot},
    {"demolish", "Снести постройку", KeyCode::G, Foot},
    {"lock", "Пароль своей двери", KeyCode::L, Foot},
    {"view", "Вид из транспорта", KeyCode::Q, Vehicle},
    {"up", "Вертолёт: вверх", KeyCode::LeftShift, Vehicle},
    {"down", "Вертолёт: вниз", KeyCode::LeftControl, Vehicle},
    {"autorun", "Автобег вперёд", KeyCode::Equals, Foot},
    {"map", "Карта", KeyCode::M, Any},
}};

constinit const std::span<const Def> Fixed = FixedKeys;

KeyList DefaultKeys() {
    KeyList keys;
    std::ranges::transform(All, keys.begin(), &Def::Key);
    return keys;
}

KeyCode Canon(KeyCode key) {
    switch (key) {
        case KeyCode::RightShift: return KeyCode::LeftShift;
        case KeyCode::RightControl: return KeyCode::LeftControl;
        case KeyCode::RightAlt: return KeyCode::LeftAlt;
        default: return key;
    }
}

bool Clash(KeyCode a, KeyContext contextA, KeyCode b, KeyContext contextB) {
    // Contexts are bit flags: Foot & Vehicle is 1 & 2 = 0, so Sprint and Up can share left Shift,
    // while Any & Vehicle is 3 & 2 = 2.
    const bool shareContext = (static_cast<int>(contextA) & static_cast<int>(contextB)) != 0;
    // Testing one key for None is enough, as the other must equal it; two actions without a key do
    // not clash.
    return a != KeyCode::None && Canon(a) == Canon(b) && shareContext;
}

// Fixed keys are tried first, so -1 means a free key only when `fixedHit` is empty. Sprint with
// Alpha1 meets a slot key fixed on foot; Up with Alpha1 does not, being a vehicle action. Among
// several clashing actions, the first in table order is returned.
int ClashWith(int action, KeyCode key, const KeyList& keys, std::string_view& fixedHit) {
    const KeyContext context = All[action].Ctx;
    fixedHit = {};
    for (const Def& fixed : Fixed) {
        if (!Clash(key, context, fixed.Key, fixed.Ctx)) continue;
        fixedHit = fixed.Name;
        return -1;
    }
    for (int other = 0; other < ActionCount; ++other) {
        if (other != action && Clash(key, context, keys[other], All[other].Ctx)) return other;
    }
    return -1;
}

std::vector<KeyClash> Clashes(const KeyList& keys) {
    std::vector<KeyClash> clashes;
    for (int action = 0; action < ActionCount; ++action) {
        const KeyContext context = All[action].Ctx;
        for (const Def& fixed : Fixed) {
            if (Clash(keys[action], context, fixed.Key, fixed.Ctx)) clashes.push_back({action, -1, fixed.Name});
        }
        // Starting after `action` reports each pair once and keeps an action from meeting itself.
        // The default keys give an empty list.
        for (int other = action + 1; other < ActionCount; ++other) {
            if (Clash(keys[action], context, keys[other], All[other].Ctx))
                clashes.push_back({action, other, All[other].Name});
        }
    }
    return clashes;
}

}  // namespace OstrelKethra::Client::KeyDefaults
