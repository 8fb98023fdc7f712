// The two optical sights: which guns have a rail for them, the view they give, and fitting them in an inventory.
#pragma once

#include <string>
#include <string_view>

#include "shared/combat/GunSights.h"

namespace OstrelKethra::Shared {

class Inventory;

namespace Attachments {

inline constexpr float HoloHeight = 0.03f;  // Of the sight line above the rail.
inline constexpr float ScopeHeight = 0.038f;
inline constexpr float HoloLength = 0.06f;
inline constexpr float ScopeLength = 0.2f;
inline constexpr float HoloEye = 0.24f;
inline constexpr float ScopeEye = 0.1f;
inline constexpr float ScopeFov = 14.0f;

// Where the middle of a sight's base sits, in the gun model's frame.
struct Mount {
    float X = 0.0f;
    float Y = 0.0f;
    float Z = 0.0f;
    bool Valid = false;  // The gun has a rail.
};

enum class Result { Ok, NotAGun, DoesNotFit, NoneInBag, NoRoom };

bool IsAttachment(ItemId item);
Mount MountOf(ItemId gun);
bool Accepts(ItemId gun);
bool Fits(ItemId gun, ItemId mod);

// The sight line with `mod` fitted; the iron sights when it does not fit.
SightLine Line(ItemId gun, ItemId mod);
float AdsFov(ItemId gun, ItemId mod, float ironFov);

// Fits, swaps or (with `None`) removes the sight of the gun in `slot`. A refusal changes nothing.
Result Attach(Inventory& inventory, int slot, ItemId mod);
std::string_view ResultText(Result result);
// The names of the guns that `mod` fits, in lower case and joined by commas.
std::string FitsText(ItemId mod);

}  // namespace Attachments
}  // namespace OstrelKethra::Shared
