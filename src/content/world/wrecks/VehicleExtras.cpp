/*
 * Adds the parts of particular vehicles to a workshop as blocks, tubes and wheels at fixed places
 * in the vehicle's frame. Each function stands alone and reads nothing of the style, so its
 * numbers must be changed along with the shell that it belongs to. A material chosen with In holds
 * for the shapes after it until the next In, so moving a line can change what it is made of. Pairs
 * are given for the right side and repeated on the left.
 */
#include "content/world/wrecks/VehicleExtras.h"

#include "meshes/builders/MeshBuilder.h"

namespace OstrelKethra::Client::WorldArt::VehicleExtras {

using enum Stuff;

void JeepTub(Workshop& shop) {
    // The rear boxes start at -0.56, which is 0.06 ahead of where the front sides end, so no slit
    // shows between them.
    shop.In(Paint)
        .BlockPair({0.64f, 0.2f, -0.62f}, {0.7f, 0.78f, 0.4f})
        .BlockPair({0.46f, 0.74f, -1.62f}, {0.72f, 1.18f, -0.56f});
    shop.Block({-0.7f, 0.3f, -1.66f}, {0.7f, 1.18f, -1.6f});
    shop.In(Dark)
        .Block({-0.64f, 0.1f, -0.62f}, {0.64f, 0.42f, 0.4f})
        .Block({-0.47f, 0.1f, -1.6f}, {0.47f, 0.8f, -0.62f});
    // The frame leans back by 0.22 over a height of 0.57. The middle post starts at 1.05, where
    // the frame has come to 0.44, so it lies in the same plane.
    shop.In(Paint)
        .Bent(0.028f, 6, {{-0.64f, 1.0f, 0.46f}, {-0.62f, 1.57f, 0.24f}, {0.62f, 1.57f, 0.24f}, {0.64f, 1.0f, 0.46f}})
        .Tube({0, 1.05f, 0.44f}, {0, 1.57f, 0.24f}, 0.02f, 6);
    shop.In(Rust).Bent(0.03f, 6,
                       {{-0.66f, 1.15f, -0.7f}, {-0.6f, 1.93f, -0.75f}, {0.6f, 1.93f, -0.75f}, {0.66f, 1.15f, -0.7f}});
    // The cushion's top is 0.04 above the foot of the backrest, and the two meet at -0.42.
    for (const float side : BothSides)
        shop.In(Canvas)
            .Bevelled({side * 0.08f, 0.42f, -0.42f}, {side * 0.56f, 0.64f, 0.08f}, 0.04f)
            .Bevelled({side * 0.08f, 0.6f, -0.56f}, {side * 0.56f, 1.14f, -0.42f}, 0.04f);
    shop.Bevelled({-0.42f, 0.8f, -1.56f}, {0.44f, 1.36f, -0.85f}, 0.1f);
    shop.Wheel({0.58f, 1.2f, -1.3f}, 0.22f, 0.14f);
}

void Turret(Workshop& shop) {
    // The profile runs to the axis at one end, which closes the shape.
    shop.In(Paint).Lathe({0, 2.0f, -0.2f}, Vector3::Up,
                         {{0, 0.6f}, {0.12f, 0.6f}, {0.56f, 0.44f}, {0.6f, 0.42f}, {0.62f, 0.36f}, {0.62f, 0}}, 10);
    shop.In(Rust).Tube({0.08f, 2.6f, -0.3f}, {0.08f, 2.7f, -0.3f}, 0.24f, 10);
    shop.Bevelled({-0.14f, 2.2f, 0.2f}, {0.14f, 2.46f, 0.45f}, 0.04f);
    // The barrel droops by 0.13 over a length of 1.1, about seven degrees. It starts inside the
    // block before it, which ends at 0.45, so the joint is hidden.
    shop.In(Dark).Tube({0, 2.33f, 0.4f}, {0, 2.2f, 1.5f}, 0.035f, 8);
    shop.In(Rust).BlockPair({0.9f, 0.6f, -0.5f}, {1.045f, 1.3f, 0.45f});
    for (const float z : {-1.2f, -0.5f, 0.1f})
        shop.In(Dark).BlockPair({0.85f, 1.62f, z - 0.14f}, {0.96f, 1.7f, z + 0.14f});
}

void AmbulanceMarks(Workshop& shop) {
    shop.In(Red).BlockPair({1.0f, 1.08f, -2.55f}, {1.066f, 1.26f, 0.16f});
    // Two bars of 0.72 by 0.2 cross at height 1.76 and -1.2 along the body. The upright stands
    // 0.002 further out, or the two faces would lie in one plane and flicker.
    shop.BlockPair({1.0f, 1.66f, -1.56f}, {1.05f, 1.86f, -0.84f})
        .BlockPair({1.0f, 1.4f, -1.3f}, {1.052f, 2.12f, -1.1f});
    shop.Bevelled({-0.5f, 2.0f, 0.4f}, {0.5f, 2.13f, 0.62f}, 0.03f);
    shop.In(Glass).BlockPair({0.14f, 1.45f, -2.56f}, {0.8f, 2.0f, -2.5f});
    // The dark line parts the rear into two doors, and lies between the two panes rather than over
    // them.
    shop.In(Dark).Block({-0.012f, 0.5f, -2.556f}, {0.012f, 2.2f, -2.5f});
}

void CabinFittings(Workshop& shop) {
    // These ribs and the runners and door after them share one rust material.
    for (const float z : {-1.9f, -0.55f, 0.55f, 1.9f})
        shop.In(Rust).BlockPair({1.14f, 0.1f, z - 0.035f}, {1.235f, 1.34f, z + 0.035f});
    shop.BlockPair({0.7f, 0, -2.12f}, {0.9f, 0.14f, 2.12f}).Block({-0.45f, 0.2f, 2.08f}, {0.45f, 1.6f, 2.11f});
    // The layers step outwards so that each is seen: the door to 2.11, the pane to 2.116 and the
    // handle to 2.126.
    shop.In(Glass).Block({-0.25f, 1.1f, 2.1f}, {0.25f, 1.45f, 2.116f});
    shop.In(Iron)
        .Block({0.3f, 0.85f, 2.1f}, {0.4f, 0.89f, 2.126f})
        .Bevelled({-0.5f, 0.8f, -2.128f}, {0.5f, 1.4f, -2.0f}, 0.02f);
}

void LorryBed(Workshop& shop) {
    shop.In(Dark).Block({-0.55f, 0.1f, -3.2f}, {0.55f, 1.14f, 0.72f});
    shop.In(Planks)
        .Block({-1.22f, 1.2f, -3.33f}, {1.22f, 1.3f, 0.62f})
        .BlockPair({1.17f, 1.3f, -3.33f}, {1.23f, 1.86f, 0.55f})
        .Block({-1.23f, 1.3f, 0.55f}, {1.23f, 1.86f, 0.62f});
    // The posts are 0.93 apart. They reach 1.265, outside the boards at 1.23, and the bearers end
    // at 1.2, just where the planks begin.
    for (const float z : {-3.25f, -2.32f, -1.39f, -0.46f, 0.47f})
        shop.In(Rust)
            .BlockPair({1.2f, 1.2f, z - 0.04f}, {1.265f, 1.88f, z + 0.04f})
            .Block({-1.25f, 1.1f, z - 0.05f}, {1.25f, 1.2f, z + 0.05f});
    for (const float side : BothSides) {
        shop.In(Rust).Tube({side * 0.86f, 0.6f, -0.85f}, {side * 0.86f, 0.6f, 0.5f}, 0.33f, 12);
        // The hub is lower than the radius, 0.44 against 0.52, so the tyre sinks 0.08 below zero.
        shop.Wheel({side * 0.98f, 0.44f, -2.8f}, 0.52f, 0.32f);
    }
}

void BusTrim(Workshop& shop) {
    shop.In(White).BlockPair({1.2f, 1.2f, -3.6f}, {1.306f, 1.4f, 3.6f});
    // Only the top of each hatch is meant to show; the rest goes down into the roof.
    for (const float z : {-2.0f, 0.2f, 2.2f})
        shop.In(Rust).Bevelled({-0.35f, 2.68f, z - 0.35f}, {0.35f, 2.777f, z + 0.35f}, 0.025f);
}

void PoliceMarks(Workshop& shop) {
    shop.In(White)
        .BlockPair({0.9f, 0.34f, -1.0f}, {0.986f, 0.62f, 0.95f})
        .Block({-0.16f, 1.17f, -0.27f}, {0.16f, 1.28f, -0.03f});
    shop.In(Red).Bevelled({-0.56f, 1.16f, -0.3f}, {-0.16f, 1.3f, 0}, 0.03f);
    // This lamp takes the body's own paint, so its colour changes with the style.
    shop.In(Paint).Bevelled({0.16f, 1.16f, -0.3f}, {0.56f, 1.3f, 0}, 0.03f);
}

void PickupBed(Workshop& shop) {
    shop.In(Dark).Block({-0.6f, 0.36f, -2.5f}, {0.6f, 0.86f, -0.2f});
    // The planks start at 0.86, where the dark frame ends; move both together.
    shop.In(Planks).Block({-0.99f, 0.86f, -2.5f}, {0.99f, 0.92f, -0.2f});
    for (const float side : BothSides) {
        shop.In(Paint).Bevelled({side * 0.98f, 0.88f, -2.6f}, {side * 1.1f, 1.38f, -0.22f}, 0.025f);
        // The lower panels leave the stretch from -1.83 to -0.76 open for the wheel.
        shop.Bevelled({side * 0.9f, 0.45f, -0.76f}, {side * 1.09f, 0.92f, -0.22f}, 0.025f)
            .Bevelled({side * 0.9f, 0.52f, -2.6f}, {side * 1.09f, 0.92f, -1.83f}, 0.025f);
        // The arm ends inside the mirror's head, so the two look joined.
        shop.In(Iron).Tube({side * 1.0f, 1.36f, 1.0f}, {side * 1.2f, 1.46f, 1.0f}, 0.012f, 5);
        shop.Bevelled({side * 1.13f, 1.42f, 0.98f}, {side * 1.258f, 1.62f, 1.02f}, 0.012f);
    }
    shop.In(Paint).Bevelled({-0.98f, 0.7f, -2.6f}, {0.98f, 1.36f, -2.5f}, 0.02f);
    // The bed has lamps and a bumper of its own, as AddFittings gives a tail only to a shell that
    // ends behind its last axle.
    shop.In(Red).BlockPair({0.97f, 0.95f, -2.612f}, {1.07f, 1.2f, -2.58f});
    shop.In(Iron).Bevelled({-1.05f, 0.5f, -2.658f}, {1.05f, 0.66f, -2.52f}, 0.025f);
}

}  // namespace OstrelKethra::Client::WorldArt::VehicleExtras
