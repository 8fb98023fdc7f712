// The sound of taking an item into the hands or putting it away, by the kind of item: a gun comes out of cloth with
// a handling noise, a blade rings, a heavy tool thuds.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "base/EnumNames.h"
#include "shared/core/ItemId.h"

namespace OstrelKethra::Shared {

OSTREL_ENUM(DrawKind, std::uint8_t, None, Gun, Blade, Heavy, Wood, Bow, Saw, Light);

struct DrawCue {
    std::string Group;
    float Volume = 1.0f;
    float Delay = 0.0f;  // Seconds.
    float Pitch = 1.0f;

    // "draw_gun@0.07s".
    std::string ToString() const;
};

namespace DrawSounds {

inline constexpr float HearRange = 12.0f;  // Metres within which another player's draw is heard.
inline constexpr std::string_view Cloth = "draw_cloth", Gun = "draw_gun", Blade = "draw_blade", Heavy = "draw_heavy",
                                  Wood = "draw_wood", Bow = "draw_bow", Saw = "draw_saw", Light = "draw_light",
                                  HolsterCloth = "holster_cloth", HolsterBlade = "holster_blade",
                                  HolsterGun = "holster_gun";
inline constexpr std::array<std::string_view, 11> Groups = {Cloth, Gun,   Blade,        Heavy,        Wood,      Bow,
                                                            Saw,   Light, HolsterCloth, HolsterBlade, HolsterGun};

DrawKind KindOf(ItemId id);
bool IsHandgun(ItemId id);
// Each clears the list first.
void Draw(ItemId id, std::vector<DrawCue>& into);
void Holster(ItemId id, std::vector<DrawCue>& into);
// Putting one item away and taking the other; the draw waits for the holster unless the hands were empty.
void Switch(ItemId from, ItemId to, float holsterSeconds, std::vector<DrawCue>& into);
bool Heard(float distance);

}  // namespace DrawSounds
}  // namespace OstrelKethra::Shared
