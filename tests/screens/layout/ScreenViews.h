// Every screen and overlay that a visit to the world can show, each with the way to open it from the bare interface
// and to close it again, for the sweeps that walk them all.
#pragma once

#include <functional>
#include <vector>

#include "screens/PlayedWorld.h"
#include "screens/layout/PlacedThings.h"

namespace OstrelKethra::Client {

struct View {
    const char* Name;
    std::function<bool(PlayedWorld&)> Open;  // False when the screen did not come up.
    std::function<void(PlayedWorld&)> Close;
};

// What is built and called up for the container windows, the keypad and the vehicle's view.
struct Placed {
    int Box = 0, Furnace = 0, Cupboard = 0, Turret = 0, Door = 0, Truck = 0, Crate = 0;
};

// Builds a box, a furnace, a cupboard, a turret and a door around the spawn and calls up a truck and a supply crate.
// What did not come is 0, and is a failure of the test.
Placed PlaceEverything(PlayedWorld& world, PlacedThings& things);

// The screens of the world that need nothing built.
std::vector<View> WorldViews();

// The windows of what was placed, the truck's storage and its seat, and the keypad of the door. A supply crate that is
// gone by the time its window is wanted is called down again.
std::vector<View> PlacedViews(PlacedThings& things, Placed& placed);

}  // namespace OstrelKethra::Client
