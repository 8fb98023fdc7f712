/*
 * Splits a panel's width between slots and controls from the caller's measurements, keeping no
 * state.
 */
#include "screens/items/BesideSlots.h"

namespace OstrelKethra::Client {
namespace {

constexpr float ColumnSkip = 16.0f;  // Units between the slots and the column beside them.

}  // namespace

ControlsPlace PlaceControls(const ControlsRoom& room, float unit) {
    const bool beside = room.Under > room.Foot && room.Width >= room.SlotsLeast + (ColumnSkip + room.Column) * unit;
    if (!beside) return {.SlotsWidth = room.Width};
    const float column = room.Column * unit;
    // At a unit of 1, a width of 700 with a column of 200 leaves 484 for the slots.
    return {.SlotsWidth = room.Width - column - ColumnSkip * unit, .ColumnWidth = column};
}

float ThreeColumns(float side, float gap) {
    return 3.0f * side + 2.0f * gap;
}

}  // namespace OstrelKethra::Client
