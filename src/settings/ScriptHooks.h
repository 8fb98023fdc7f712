// The switches through which the developer tools steer the game. All are at rest in normal play.
#pragma once

#include <optional>

#include "platform/math/Vector2.h"
#include "settings/Namespaces.h"
#include "shared/core/ItemId.h"

namespace OstrelKethra::Client {

struct ScriptHooks {
    bool HideHud = false;
    ItemId HeldOverride = ItemId::Count;  // Shown in the hands instead of the hotbar's item; Count is no override.
    bool AimOverride = false;             // As a held aim button.
    bool FireHeld = false;                // As a held attack button.
    bool Walking = false;                 // Forward, facing WalkYaw.
    float WalkYaw = 0.0f;
    bool Sprinting = false;
    bool SwimUp = false;          // As a held jump.
    std::optional<Vector2> Move;  // Replaces the sideways (x) and forward (y) input; Walking comes first.

    bool PoseEditorOpen = false;  // The hand-pose editor has the screen in place of the menu.
};

inline ScriptHooks Script;

}  // namespace OstrelKethra::Client
