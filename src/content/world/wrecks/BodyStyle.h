// What each vehicle looks like. The sizes follow its collision boxes, in the same frame.
#pragma once

#include <vector>

#include "content/world/props/Workshop.h"
#include "shared/world/wrecks/WreckShapes.h"

namespace OstrelKethra::Client::WorldArt {

// The body's cross-section at one place along it.
struct Station {
    float Z;
    float HalfWidth, Belt;      // At the bottom of the windows.
    float RoofHalfWidth, Roof;  // Or of the bonnet, or the boot.
    bool Screen = false;        // From here to the next station the roof is a windscreen.
};

struct Stretch {
    float Rear, Front;

    bool Holds(float z) const { return Rear < z && z < Front; }
};

enum class Wheels { None, Sunken, Turning };

struct BodyStyle {
    const WreckShape& Shape;
    Color Paint;
    float Sill;                     // The height of the body's lower edge.
    std::vector<Station> Stations;  // From the front.
    std::vector<Stretch> Windows;
    std::vector<float> Axles;
    float WheelRadius;
    Wheels Running = Wheels::None;
    float Glazed = 0.4f;       // The share of the windows that are whole.
    std::vector<float> Seats;  // Where their rows stand.
    void (*Extras)(Workshop& shop) = nullptr;

    Station At(float z) const;
    float ArchRadius() const { return 1.16f * WheelRadius; }
};

// The wrecks and the truck.
std::vector<BodyStyle> BodyStyles();

}  // namespace OstrelKethra::Client::WorldArt
