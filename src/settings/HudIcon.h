// The symbols that on-screen controls can carry. HudIcons draws them.
#pragma once

#include "base/EnumNames.h"

namespace OstrelKethra::Client {

// clang-format off
OSTREL_ENUM(HudIcon, int,
    None, Fire, Strike, Aim, Reload, Jump, Crouch, Sprint, Use, Bag, Map, Build, Place, Repair, Cancel, Chat, Mic,
    MicOff, Channel, Enter, Exit, Drift, Horn, Up, Down, Left, Right, YawLeft, YawRight, Menu, Gas, Brake, Handbrake,
    Flip, View, Demolish, Lock, Push, Crate, Settings, Move, Check, Reset, Count);
// clang-format on

}  // namespace OstrelKethra::Client
