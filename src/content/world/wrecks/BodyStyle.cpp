/*
 * Holds the measurements of each vehicle body as a table and works out the cross-section between
 * the places measured. Each function below fills one BodyStyle, and BodyStyles gathers them into a
 * list. Stations run from the front, at the highest z, to the rear, and BodyStyle::At relies on
 * that order to find the two around a given z. A style keeps a reference to its collision shape,
 * which must outlive it.
 */
#include "content/world/wrecks/BodyStyle.h"

#include "content/world/wrecks/VehicleExtras.h"

namespace OstrelKethra::Client::WorldArt {
namespace {

// Lets a station's last value read as a word. It belongs on the station at the front of a sloping
// pane, not on the one behind it.
constexpr bool Screen = true;

// The result of Get is dereferenced unchecked, so each model named below must have a shape. The
// style keeps the reference, not a copy.
const WreckShape& ShapeOf(WreckModel model) {
    return *WreckShapes::Get(model);
}

// A station is z, half width, belt, the roof's half width and the roof's height.
// clang-format off
BodyStyle Jeep() {
    // The stations cover only the bonnet, ending at z 0.4, well ahead of the rear axle at -1.1.
    // JeepTub is named as the extra for this body.
    return {.Shape = ShapeOf(WreckModel::Jeep), .Paint = {0.46f, 0.52f, 0.36f}, .Sill = 0.2f,
            .Stations = {{1.64f, 0.66f, 0.86f, 0.56f, 1.0f}, {1.5f, 0.68f, 0.92f, 0.6f, 1.05f}, {0.4f, 0.7f, 0.95f, 0.64f, 1.08f}},
            .Axles = {1.1f, -1.1f}, .WheelRadius = 0.38f, .Running = Wheels::Sunken, .Extras = VehicleExtras::JeepTub};
}

BodyStyle Armoured() {
    // The windscreen is the short steep stretch from 0.8 to 0.55, where the roof climbs from 1.68
    // to 1.9. With no Windows listed, the sides have no openings.
    return {.Shape = ShapeOf(WreckModel::Armoured), .Paint = {0.42f, 0.48f, 0.37f}, .Sill = 0.3f,
            .Stations = {{2.28f, 0.88f, 1.0f, 0.68f, 1.2f}, {1.75f, 1.02f, 1.12f, 0.76f, 1.4f}, {0.95f, 1.02f, 1.3f, 0.82f, 1.55f},
                         {0.8f, 1.02f, 1.34f, 0.82f, 1.68f, Screen}, {0.55f, 1.02f, 1.38f, 0.84f, 1.9f}, {0.35f, 1.02f, 1.4f, 0.86f, 2.03f},
                         {-1.5f, 1.03f, 1.4f, 0.86f, 2.03f}, {-2.0f, 1.02f, 1.3f, 0.8f, 1.8f}, {-2.28f, 0.92f, 1.18f, 0.72f, 1.52f}},
            .Axles = {1.45f, -1.35f}, .WheelRadius = 0.52f, .Running = Wheels::Sunken, .Glazed = 1, .Extras = VehicleExtras::Turret};
}

BodyStyle Ambulance() {
    // The cab turns into the wider, taller box between 0.22 and 0.16. Such a step needs two
    // stations a little apart, since At would have no length to measure along if they shared one
    // z.
    return {.Shape = ShapeOf(WreckModel::Ambulance), .Paint = {0.98f, 0.96f, 0.88f}, .Sill = 0.24f,
            .Stations = {{2.55f, 0.92f, 0.9f, 0.72f, 1.08f}, {2.3f, 0.98f, 1.02f, 0.78f, 1.22f}, {1.35f, 1.0f, 1.2f, 0.86f, 1.34f, Screen},
                         {0.9f, 0.98f, 1.3f, 0.88f, 1.98f}, {0.22f, 0.98f, 1.3f, 0.9f, 2.02f}, {0.16f, 1.06f, 1.3f, 1.02f, 2.35f},
                         {-2.55f, 1.06f, 1.3f, 1.02f, 2.35f}},
            .Windows = {{0.35f, 1.15f}}, .Axles = {1.75f, -1.45f}, .WheelRadius = 0.42f, .Running = Wheels::Sunken, .Seats = {0.6f},
            .Extras = VehicleExtras::AmbulanceMarks};
}

BodyStyle Kung() {
    // Two equal sections make a plain box. There are no axles and WheelRadius is left out, so it
    // is 0 and ArchRadius gives 0 too.
    return {.Shape = ShapeOf(WreckModel::Kung), .Paint = {0.48f, 0.56f, 0.44f}, .Sill = 0.08f,
            .Stations = {{2.08f, 1.21f, 1.36f, 0.92f, 1.77f}, {-2.08f, 1.21f, 1.36f, 0.92f, 1.77f}},
            .Windows = {{0.75f, 1.45f}, {-0.35f, 0.35f}, {-1.45f, -0.75f}}, .Glazed = 0.8f, .Extras = VehicleExtras::CabinFittings};
}

BodyStyle Sedan1() {
    // Two stretches are screens: from 0.95 to 0.38 the windscreen, and from -1.0 to -1.6 the rear
    // window. Windows read rear first and then front, the other way round from the stations, and
    // the gap from -0.28 to -0.1 stays solid.
    return {.Shape = ShapeOf(WreckModel::Sedan1), .Paint = {0.5f, 0.68f, 0.8f}, .Sill = 0.17f,
            .Stations = {{2.22f, 0.78f, 0.68f, 0.7f, 0.8f}, {2.05f, 0.82f, 0.76f, 0.73f, 0.88f}, {0.95f, 0.85f, 0.88f, 0.76f, 1.0f, Screen},
                         {0.38f, 0.85f, 0.92f, 0.66f, 1.4f}, {-1.0f, 0.84f, 0.94f, 0.66f, 1.41f, Screen}, {-1.6f, 0.84f, 0.96f, 0.72f, 1.1f},
                         {-2.12f, 0.8f, 0.92f, 0.7f, 1.06f}, {-2.22f, 0.78f, 0.8f, 0.68f, 0.93f}},
            .Windows = {{-0.1f, 0.76f}, {-1.0f, -0.28f}}, .Axles = {1.5f, -1.48f}, .WheelRadius = 0.34f, .Seats = {0.15f, -0.8f}};
}

BodyStyle Sedan2() {
    // Axles are given although Running stays at None, so this body has places for wheels but no
    // wheels. The first sedan does the same.
    return {.Shape = ShapeOf(WreckModel::Sedan2), .Paint = {0.82f, 0.4f, 0.3f}, .Sill = 0.09f,
            .Stations = {{2.27f, 0.8f, 0.48f, 0.74f, 0.6f}, {2.1f, 0.84f, 0.54f, 0.77f, 0.66f}, {0.85f, 0.86f, 0.62f, 0.78f, 0.74f, Screen},
                         {0.33f, 0.86f, 0.66f, 0.66f, 1.08f}, {-0.9f, 0.85f, 0.68f, 0.66f, 1.08f, Screen}, {-1.4f, 0.85f, 0.68f, 0.76f, 0.8f},
                         {-2.27f, 0.82f, 0.6f, 0.75f, 0.72f}},
            .Windows = {{-0.08f, 0.7f}, {-0.96f, -0.3f}}, .Axles = {1.5f, -1.48f}, .WheelRadius = 0.27f, .Seats = {0.1f, -0.75f}};
}

BodyStyle Crashed() {
    // The bonnet rises to 1.1 at z 1.9 and dips to 1.02 behind it, which buckles it. At the tail
    // the roof drops from 1.25 to 0.68 within 0.07.
    return {.Shape = ShapeOf(WreckModel::Crashed), .Paint = {0.36f, 0.55f, 0.48f}, .Sill = 0.34f,
            .Stations = {{2.22f, 0.88f, 0.78f, 0.8f, 0.9f}, {1.9f, 0.92f, 0.86f, 0.84f, 1.1f}, {1.65f, 0.94f, 0.88f, 0.84f, 1.02f},
                         {1.1f, 0.92f, 1.02f, 0.84f, 1.15f, Screen}, {0.5f, 0.9f, 1.15f, 0.78f, 1.78f}, {-1.72f, 0.9f, 1.2f, 0.78f, 1.84f, Screen},
                         {-1.92f, 0.88f, 1.1f, 0.82f, 1.25f}, {-1.99f, 0.88f, 0.56f, 0.82f, 0.68f}, {-2.22f, 0.84f, 0.52f, 0.8f, 0.64f}},
            .Windows = {{-0.18f, 0.85f}, {-1.12f, -0.42f}, {-1.65f, -1.28f}}, .Axles = {1.55f, -1.5f}, .WheelRadius = 0.39f,
            .Running = Wheels::Sunken, .Glazed = 0.25f, .Seats = {0.15f, -0.8f}};
}

BodyStyle Zil() {
    // Only bonnet and cab have stations, which end at 0.72, while the rear axle is at -1.7.
    // LorryBed is the extra for this body.
    return {.Shape = ShapeOf(WreckModel::Zil), .Paint = {0.42f, 0.66f, 0.78f}, .Sill = 0.42f,
            .Stations = {{3.24f, 1.08f, 1.1f, 0.72f, 1.4f}, {3.0f, 1.16f, 1.16f, 0.76f, 1.56f}, {2.05f, 1.14f, 1.3f, 0.82f, 1.68f},
                         {1.98f, 1.1f, 1.58f, 0.98f, 1.72f, Screen}, {1.62f, 1.1f, 1.66f, 0.96f, 2.33f}, {0.72f, 1.1f, 1.66f, 0.96f, 2.37f}},
            .Windows = {{0.92f, 1.8f}}, .Axles = {2.55f, -1.7f}, .WheelRadius = 0.52f, .Running = Wheels::Sunken, .Seats = {1.15f},
            .Extras = VehicleExtras::LorryBed};
}

BodyStyle Bus() {
    // Between 3.6 and -3.6 the section stays the same, so two stations do for the long middle. The
    // six windows fit inside that stretch, and both ends have a screen.
    return {.Shape = ShapeOf(WreckModel::Bus), .Paint = {1.0f, 0.78f, 0.3f}, .Sill = 0.26f,
            .Stations = {{4.1f, 1.2f, 1.32f, 1.14f, 1.46f, Screen}, {3.92f, 1.26f, 1.48f, 1.14f, 2.42f}, {3.6f, 1.3f, 1.5f, 1.18f, 2.72f},
                         {-3.6f, 1.3f, 1.5f, 1.18f, 2.72f}, {-3.98f, 1.25f, 1.5f, 1.14f, 2.46f, Screen}, {-4.1f, 1.21f, 1.46f, 1.14f, 1.6f}},
            .Windows = {{2.6f, 3.6f}, {1.36f, 2.46f}, {0.12f, 1.22f}, {-1.12f, -0.02f}, {-2.36f, -1.26f}, {-3.6f, -2.5f}},
            .Axles = {2.6f, -2.1f}, .WheelRadius = 0.5f, .Running = Wheels::Sunken, .Seats = {3.0f, 1.6f, 0.6f, -0.4f, -1.4f, -2.4f, -3.4f},
            .Extras = VehicleExtras::BusTrim};
}

BodyStyle Van() {
    // The first window reaches forward to 1.66, past the station at 1.42 and into the windscreen's
    // stretch, where the roof is already sloping down.
    return {.Shape = ShapeOf(WreckModel::Van), .Paint = {0.66f, 0.7f, 0.66f}, .Sill = 0.2f,
            .Stations = {{2.14f, 0.84f, 0.9f, 0.76f, 1.04f}, {1.88f, 0.92f, 1.1f, 0.84f, 1.24f, Screen}, {1.42f, 0.93f, 1.2f, 0.82f, 1.94f},
                         {1.0f, 0.93f, 1.2f, 0.84f, 2.08f}, {-1.9f, 0.93f, 1.2f, 0.84f, 2.08f}, {-2.13f, 0.9f, 1.2f, 0.8f, 1.98f}},
            .Windows = {{0.7f, 1.66f}, {-0.45f, 0.5f}, {-1.6f, -0.65f}}, .Axles = {1.15f, -1.2f}, .WheelRadius = 0.37f,
            .Running = Wheels::Sunken, .Glazed = 0.55f, .Seats = {0.95f}};
}

BodyStyle Fiat() {
    // The roof is an arch with its top of 1.4 at z -0.2, so it needs a station in the middle where
    // a flat roof would not.
    return {.Shape = ShapeOf(WreckModel::Fiat), .Paint = {0.95f, 0.56f, 0.26f}, .Sill = 0.13f,
            .Stations = {{1.58f, 0.6f, 0.52f, 0.52f, 0.64f}, {1.35f, 0.68f, 0.64f, 0.58f, 0.79f}, {0.72f, 0.72f, 0.78f, 0.62f, 0.91f, Screen},
                         {0.36f, 0.72f, 0.86f, 0.56f, 1.33f}, {-0.2f, 0.72f, 0.88f, 0.58f, 1.4f}, {-0.75f, 0.72f, 0.88f, 0.56f, 1.35f, Screen},
                         {-1.15f, 0.7f, 0.84f, 0.58f, 1.04f}, {-1.56f, 0.63f, 0.64f, 0.52f, 0.78f}},
            .Windows = {{-0.2f, 0.55f}, {-0.8f, -0.3f}}, .Axles = {1.0f, -1.0f}, .WheelRadius = 0.27f, .Running = Wheels::Sunken, .Seats = {-0.05f}};
}

BodyStyle Burnt() {
    // The station at -0.3 lets the roof sag to 1.16 between 1.21 and 1.22. Glazed is 0, so no
    // window is whole.
    return {.Shape = ShapeOf(WreckModel::Burnt), .Paint = {0.36f, 0.3f, 0.27f}, .Sill = 0.08f,
            .Stations = {{2.26f, 0.82f, 0.48f, 0.74f, 0.6f}, {1.7f, 0.88f, 0.58f, 0.78f, 0.7f}, {0.9f, 0.9f, 0.68f, 0.8f, 0.8f, Screen},
                         {0.33f, 0.9f, 0.74f, 0.68f, 1.21f}, {-0.3f, 0.9f, 0.75f, 0.68f, 1.16f}, {-0.92f, 0.9f, 0.76f, 0.68f, 1.22f, Screen},
                         {-1.48f, 0.89f, 0.7f, 0.78f, 0.83f}, {-2.26f, 0.84f, 0.6f, 0.76f, 0.72f}},
            .Windows = {{-0.2f, 0.7f}, {-1.1f, -0.32f}}, .Axles = {1.5f, -1.4f}, .WheelRadius = 0.29f, .Glazed = 0, .Seats = {0.1f}};
}

BodyStyle Police() {
    // The widest of the low cars, with a half width of 0.98. Its marks come from the Extras
    // function, as the body itself has one paint.
    return {.Shape = ShapeOf(WreckModel::Police), .Paint = {0.24f, 0.3f, 0.46f}, .Sill = 0.09f,
            .Stations = {{2.38f, 0.9f, 0.48f, 0.8f, 0.6f}, {1.9f, 0.97f, 0.58f, 0.85f, 0.7f}, {0.95f, 0.98f, 0.68f, 0.87f, 0.8f, Screen},
                         {0.38f, 0.98f, 0.75f, 0.74f, 1.17f}, {-0.92f, 0.98f, 0.76f, 0.74f, 1.17f, Screen}, {-1.52f, 0.98f, 0.72f, 0.85f, 0.84f},
                         {-2.38f, 0.93f, 0.64f, 0.83f, 0.77f}},
            .Windows = {{-0.2f, 0.72f}, {-1.1f, -0.32f}}, .Axles = {1.58f, -1.45f}, .WheelRadius = 0.29f, .Seats = {0.1f, -0.75f},
            .Extras = VehicleExtras::PoliceMarks};
}

BodyStyle Truck() {
    // Its shape comes from WreckShapes::Truck, not from a WreckModel. Axles and wheel radius are
    // read from the same shared numbers, so that the arches stay over the wheels if those move.
    // This is the one body here whose wheels are Turning.
    return {.Shape = WreckShapes::Truck(), .Paint = {0.74f, 0.36f, 0.28f}, .Sill = 0.42f,
            .Stations = {{2.54f, 0.98f, 0.9f, 0.76f, 1.12f}, {2.3f, 1.08f, 0.98f, 0.82f, 1.26f}, {1.26f, 1.08f, 1.06f, 0.86f, 1.35f},
                         {1.18f, 1.02f, 1.26f, 0.94f, 1.38f, Screen}, {0.8f, 1.02f, 1.34f, 0.88f, 1.98f}, {-0.08f, 1.02f, 1.36f, 0.88f, 2.01f, Screen},
                         {-0.2f, 1.02f, 1.34f, 0.94f, 1.46f}},
            .Windows = {{0.02f, 1.02f}}, .Axles = {WreckShapes::TruckWheels[0].Z, WreckShapes::TruckWheels[2].Z},
            .WheelRadius = WreckShapes::TruckWheelRadius, .Running = Wheels::Turning, .Glazed = 0, .Seats = {0.33f},
            .Extras = VehicleExtras::PickupBed};
}
// clang-format on

}  // namespace

// Needs at least two stations, ordered from front to rear with no two at the same z.
Station BodyStyle::At(float z) const {
    // Starting at 1 leaves a station in front of `next`, and the loop stops at the last one. A z
    // beyond either end is therefore worked out from the nearest pair, and a z right on an inner
    // station belongs to the stretch ahead of it.
    size_t next = 1;
    while (next + 1 < Stations.size() && Stations[next].Z > z) ++next;
    const Station &front = Stations[next - 1], &rear = Stations[next];
    // Blends one field by where z lies between the two stations. For the Van at z 1.65, halfway
    // from 1.88 to 1.42, Belt is 1.15 and Roof 1.59. Screen is a flag for the whole stretch, so it
    // is taken from the front station and not blended.
    const auto between = [&](float Station::*field) { return Remap(z, front.Z, rear.Z, front.*field, rear.*field); };
    return {z,
            between(&Station::HalfWidth),
            between(&Station::Belt),
            between(&Station::RoofHalfWidth),
            between(&Station::Roof),
            front.Screen};
}

// Builds the whole list afresh on each call, so callers that need it often should keep it. Since
// Shape is a reference, a style can be copied into a new one but not assigned over another.
std::vector<BodyStyle> BodyStyles() {
    return {Jeep(), Armoured(), Ambulance(), Kung(), Sedan1(), Sedan2(), Crashed(),
            Zil(),  Bus(),      Van(),       Fiat(), Burnt(),  Police(), Truck()};
}

}  // namespace OstrelKethra::Client::WorldArt
