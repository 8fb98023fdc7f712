// What every vehicle has besides its shell: a floor, seats, an engine, lamps, bumpers and what is left of its wheels.
#include "content/world/wrecks/Coachwork.h"
#include "meshes/builders/MeshBuilder.h"

namespace OstrelKethra::Client::WorldArt {
namespace {

using enum Stuff;

constexpr float BumperDepth = 0.08f;
constexpr float TyreWidth = 0.62f;  // Of its radius.

// The height that seats and the floor between the wheels share. AddSeats stands its cushions on
// it, so the two must go on using the same figure.
float FloorHeight(const BodyStyle& style) {
    return style.Sill + 0.08f;
}

// Lays a narrow block along the whole body, then slabs in the gaps between the wheel arches, with
// a raised housing over each axle. Stations and Axles must run from front to back, since the slabs
// are laid rearwards from the nose.
void AddFloor(Workshop& shop, const BodyStyle& style) {
    const Station &front = style.Stations.front(), &rear = style.Stations.back();
    const float narrowest = Min(front.HalfWidth, rear.HalfWidth) - 0.07f;
    // On turning wheels the block ends 0.06 under the sill and leaves the wheels clear; otherwise
    // it goes down to height zero.
    const float underside = style.Running == Wheels::Turning ? style.Sill - 0.06f : 0;
    shop.In(Dark).Block({0.25f - narrowest, underside, rear.Z + 0.1f}, {narrowest - 0.25f, style.Sill, front.Z - 0.1f});
    // Between the wheels the floor reaches from sill to sill.
    float from = front.Z - 0.02f;
    // Fills the gap from `from` back to `to`, as wide as its narrower end allows. A gap of no
    // length is skipped, as when an arch reaches past the rear of the shell.
    const auto floorTo = [&](float to) {
        to = Max(to, rear.Z + 0.02f);
        const float halfWidth = Min(style.At(from).HalfWidth, style.At(to).HalfWidth) - 0.07f;
        if (from > to) shop.Block({-halfWidth, style.Sill, to}, {halfWidth, FloorHeight(style), from});
    };
    for (const float axle : style.Axles) {
        // With an axle at 1.3 and a reach of 0.4, the slab before it ends at 1.7 and the next
        // begins at 0.9. A half width of 0.9 and a wheel radius of 0.35 leave a housing 0.58 wide
        // to each side, clear of the tyres.
        const float reach = style.ArchRadius(),
                    inside = style.At(axle).HalfWidth - TyreWidth * style.WheelRadius - 0.1f;
        floorTo(axle + reach);
        from = axle - reach;
        // An axle behind the shell has no housing, as there is no body there to hide it.
        if (axle > rear.Z)
            shop.Block({-inside, style.Sill, from}, {inside, Min(1.7f * style.WheelRadius, style.At(axle).Belt - 0.2f),
                                                     Min(axle + reach, front.Z - 0.02f)});
    }
    // With no axles this one call lays the whole floor.
    floorTo(rear.Z);
}

void AddSeats(Workshop& shop, const BodyStyle& style) {
    for (const float z : style.Seats) {
        const Station station = style.At(z);
        // The cushion lies 0.4 under the belt but at least 0.14 above the floor. With a sill of
        // 0.3 the floor is at 0.38, so a belt of 0.85 gives 0.52 and not 0.45.
        const float cushion = Max(station.Belt - 0.4f, FloorHeight(style) + 0.14f), outer = station.HalfWidth - 0.2f;
        for (const float side : BothSides) {
            shop.In(Canvas).Bevelled({side * 0.08f, FloorHeight(style), z - 0.25f}, {side * outer, cushion, z + 0.25f},
                                     0.04f);
            // The back starts 0.05 below the cushion's top and overlaps it by 0.03 lengthwise, so
            // that no gap shows between them.
            shop.Bevelled({side * 0.08f, cushion - 0.05f, z - 0.36f}, {side * outer, station.Belt + 0.16f, z - 0.22f},
                          0.05f);
        }
    }
}

// Places the dashboard, the panel below it and the steering wheel from the first row of seats, so
// Seats must not be empty.
void AddControls(Workshop& shop, const BodyStyle& style) {
    constexpr int RimPoints = 10;
    const Station cowl = style.At(style.Seats.front() + 0.72f);
    const float halfWidth = cowl.HalfWidth - 0.1f;
    shop.In(Dark).Bevelled({-halfWidth, cowl.Belt - 0.26f, cowl.Z - 0.08f},
                           {halfWidth, cowl.Belt + 0.03f, cowl.Z + 0.14f}, 0.04f);
    // Its top is 0.06 above the dashboard's underside, which closes the footwell without a slit.
    shop.Block({-halfWidth, style.Sill, cowl.Z + 0.1f}, {halfWidth, cowl.Belt - 0.2f, cowl.Z + 0.13f});

    const Vector3 hub{-0.42f, cowl.Belt + 0.02f, cowl.Z - 0.24f};
    const Quaternion rake = Quaternion::Euler({-62, 0, 0});
    std::vector<Vector3> rim;
    // Ten tubes need eleven points: the last one comes back round to the first and closes the rim.
    for (int point = 0; point <= RimPoints; ++point) rim.push_back(hub + rake * OnRing(point, RimPoints, 0.17f, 0));
    for (int point = 0; point < RimPoints; ++point) shop.In(Rubber).Tube(rim[point], rim[point + 1], 0.015f, 5, false);
    for (const int spoke : {2, 5, 8}) shop.Tube(hub, rim[spoke], 0.012f, 4, false);
    // The column leans with the same rake as the rim, so that changing the rake turns both.
    shop.Tube(hub, hub + rake * Vector3::Down * 0.3f, 0.03f, 6);
}

// Only seen where the bonnet opens.
void AddEngine(Workshop& shop, const BodyStyle& style) {
    // The engine sits on the front axle, so a style that has parts must also have an axle.
    const float z = style.Axles.front(), top = style.At(z).Belt - 0.04f;
    shop.In(Rust).Bevelled({-0.26f, style.Sill, z - 0.3f}, {0.26f, top - 0.06f, z + 0.3f}, 0.04f);
    shop.In(Iron).Tube({0, top - 0.08f, z}, {0, top, z}, 0.17f, 10);
    shop.Block({-0.45f, style.Sill, z + 0.42f}, {0.45f, top - 0.08f, z + 0.48f});
}

// `outwards` is 1 at the nose and -1 at the tail. The bar starts 0.06 inside the shell, so that it
// looks fixed to it, and its height grows with the width of the body.
void AddBumper(Workshop& shop, const BodyStyle& style, const Station& end, float outwards) {
    const float bottom = style.Sill + 0.04f;
    shop.In(Iron).Bevelled({-end.HalfWidth, bottom, end.Z - outwards * 0.06f},
                           {end.HalfWidth, bottom + 0.14f * end.HalfWidth, end.Z + outwards * BumperDepth}, 0.025f);
}

void AddFace(Workshop& shop, const BodyStyle& style) {
    const Station& nose = style.Stations.front();
    // The shares 0.76 and 0.24 add up to one, so the grille's top meets the belt: a sill of 0.3
    // and a belt of 0.8 give a centre of 0.68 and a half height of 0.12.
    const float height = Lerp(style.Sill, nose.Belt, 0.76f), half = 0.24f * (nose.Belt - style.Sill),
                grille = 0.55f * nose.HalfWidth;
    shop.In(Dark).Block({-grille, height - half, nose.Z}, {grille, height + half, nose.Z + 0.01f});
    // The bars stand out further than the dark plate behind them, 0.022 against 0.01, or they
    // would be lost in it.
    for (const float bar : {-0.6f, 0.0f, 0.6f})
        shop.In(Steel).Block({-grille, height + bar * half - 0.012f, nose.Z},
                             {grille, height + bar * half + 0.012f, nose.Z + 0.022f});
    for (const float side : BothSides) {
        const Vector3 lamp{side * 0.76f * nose.HalfWidth, height, nose.Z};
        shop.In(Iron).Tube(lamp, lamp + Vector3::Forward * 0.03f, 0.11f * nose.HalfWidth, 12);
        // The lens is narrower than its iron ring and 0.006 further out, so both are seen. It is
        // dark on a vehicle with neither glass nor wheels left.
        shop.In(style.Glazed == 0 && style.Running == Wheels::None ? Dark : White)
            .Tube(lamp, lamp + Vector3::Forward * 0.036f, 0.085f * nose.HalfWidth, 12);
    }
    AddBumper(shop, style, nose, 1);
}

void AddTail(Workshop& shop, const BodyStyle& style) {
    const Station& tail = style.Stations.back();
    const float height = Lerp(style.Sill, tail.Belt, 0.8f);
    shop.In(Red).BlockPair({0.66f * tail.HalfWidth, height - 0.05f, tail.Z - 0.015f},
                           {0.9f * tail.HalfWidth, height + 0.05f, tail.Z});
    AddBumper(shop, style, tail, -1);
}

void AddDeadWheels(Workshop& shop, const BodyStyle& style) {
    const float radius = style.WheelRadius, width = TyreWidth * radius;
    for (const float axle : style.Axles) {
        for (const float side : BothSides) {
            // At 0.8 of the radius the tyre sinks a little: a radius of 0.4 puts the hub at 0.32
            // and the lowest 0.08 below zero.
            const Vector3 hub{side * (style.At(axle).HalfWidth - 0.6f * width), 0.8f * radius, axle};
            // Without tyres only a rusty drum is left, lower and smaller than the wheel.
            if (style.Running == Wheels::Sunken)
                shop.Wheel(hub, radius, width);
            else
                shop.In(Rust).Tube(hub.WithX(0.6f * hub.X).WithY(0.5f * radius), hub.WithY(0.5f * radius),
                                   0.55f * radius, 12);
        }
    }
}

}  // namespace

void AddFittings(Workshop& shop, const BodyStyle& style) {
    AddFloor(shop, style);
    AddSeats(shop, style);
    if (!style.Seats.empty()) AddControls(shop, style);
    if (!style.Shape.Parts.empty()) AddEngine(shop, style);
    if (style.Running != Wheels::Turning) AddDeadWheels(shop, style);
    if (style.Extras) style.Extras(shop);
    // The lines below read the last axle, so this must come first. A style without axles gets no
    // lamps or bumpers, but its Extras have been added by now.
    if (style.Axles.empty()) return;
    AddFace(shop, style);
    // Where the shell ends ahead of the last axle, as before an open bed, the rear is left to the
    // Extras.
    const bool shellReachesTail = style.Stations.back().Z < style.Axles.back();
    if (shellReachesTail) AddTail(shop, style);
}

}  // namespace OstrelKethra::Client::WorldArt
