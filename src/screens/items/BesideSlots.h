// Where a machine's controls stand: under its slots while they fit above the panel's foot, and in a column of their
// own at the panel's right, from the slots' top, in a panel too short for both and wide enough for the slots at their
// narrowest beside the column (the inventory stacked across a window near square).
#pragma once

namespace OstrelKethra::Client {

struct ControlsRoom {
    float Width = 0.0f;       // Pixels, for the slots and the controls.
    float Under = 0.0f;       // Where the controls' foot would stand under the slots.
    float Foot = 0.0f;        // The panel's.
    float SlotsLeast = 0.0f;  // Pixels: the slots at their narrowest.
    float Column = 0.0f;      // Units: the controls' column beside them.
};

struct ControlsPlace {
    float SlotsWidth = 0.0f;   // Pixels: the whole width where the controls stand under the slots.
    float ColumnWidth = 0.0f;  // Pixels at the right; 0 where they stand under the slots.
    bool Beside() const { return ColumnWidth > 0.0f; }
};

ControlsPlace PlaceControls(const ControlsRoom& room, float unit);

// The three columns of slots that a machine's grid never goes below.
float ThreeColumns(float side, float gap);

}  // namespace OstrelKethra::Client
