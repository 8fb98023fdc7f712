// Barrels, crates, cans and chests.
#include "content/world/props/PropShapes.h"
#include "meshes/builders/MeshBuilder.h"

namespace OstrelKethra::Client::WorldArt::PropShapes {
namespace {

using enum Stuff;

// Four bars round a box of this half width and half depth.
void AddBand(Workshop& shop, Vector2 half, float bottom, float top, float thickness) {
    // The side bars stop one thickness short of the front and back bars, which run the full width,
    // so the four meet at the corners without overlapping.
    shop.BlockPair({half.X - thickness, bottom, thickness - half.Y}, {half.X, top, half.Y - thickness});
    for (const float side : BothSides)
        shop.Block({-half.X, bottom, side * (half.Y - thickness)}, {half.X, top, side * half.Y});
}

// Two mirrored pairs make the four posts. They take whichever material the shop was last set to,
// as AddBand does.
void AddCornerPosts(Workshop& shop, Vector2 half, float bottom, float top, float width) {
    for (const float side : BothSides)
        shop.BlockPair({half.X - width, bottom, side * (half.Y - width)}, {half.X, top, side * half.Y});
}

// A loop that stands off a surface, between two feet.
void AddHandle(Workshop& shop, Vector3 from, Vector3 to, Vector3 standOff, float radius) {
    shop.Bent(radius, 6, {from, from + standOff, to + standOff, to});
}

// Each handle stands 18 mm off its side and hangs 45 mm below its feet. The sign of side turns the
// stand-off outwards on both sides. The material is the one last set by the caller.
void AddSideHandles(Workshop& shop, float halfWidth, float height, float halfSpan) {
    for (const float side : BothSides)
        AddHandle(shop, {side * halfWidth, height, -halfSpan}, {side * halfWidth, height, halfSpan},
                  {side * 0.018f, -0.045f, 0}, 0.008f);
}

// The size is that of the outside of the frame. The shop is left in the frame's material, which
// Crate relies on for its braces.
void AddFramedCrate(Workshop& shop, Vector3 size, Stuff frame) {
    constexpr float Batten = 0.07f, Proud = 0.02f;
    const Vector2 half = size.XZ() / 2;
    // The planks lie 20 mm inside the frame at the sides and bottom but only 4 mm below its top,
    // so none of their faces shares a plane with the frame's.
    shop.In(Planks).Block({Proud - half.X, Proud, Proud - half.Y}, {half.X - Proud, size.Y - 0.004f, half.Y - Proud});
    AddBand(shop.In(frame), half, 0, Batten, Batten);
    AddBand(shop, half, size.Y - Batten, size.Y, Batten);
    // The posts fill just the height between the two bands: 0.07 to 0.53 for a crate 0.6 high.
    AddCornerPosts(shop, half, Batten, size.Y - Batten, Batten);
}

}  // namespace

void Barrel(Workshop& shop) {
    constexpr float Radius = 0.292f, Height = 0.92f;
    constexpr int Sides = 20;
    // Each point is a distance along the axis and then a radius. The points must keep climbing, so
    // the hoops are listed from the bottom up; each swells the wall from 0.292 to 0.31.
    std::vector<Vector2> profile{{0, Radius}};
    for (const float hoop : {0.31f, 0.61f})
        profile.insert(profile.end(), {{hoop - 0.035f, Radius},
                                       {hoop - 0.025f, Radius},
                                       {hoop, 0.31f},
                                       {hoop + 0.025f, Radius},
                                       {hoop + 0.035f, Radius}});
    profile.push_back({Height - 0.01f, Radius});
    shop.In(Paint)
        .Lathe({}, Vector3::Up, profile, Sides)
        .Disc({0, Height - 0.025f, 0}, Vector3::Up, Radius, Sides)
        .Disc({0, 0.01f, 0}, Vector3::Down, Radius, Sides);
    // The profile returns to its first point, which closes the ring. The upper ring spans 0.89 to
    // 0.92 and so encloses the wall's top edge at 0.91, while the lid lies sunk at 0.895.
    for (const float rim : {0.0f, Height - 0.03f})
        shop.In(Rust).Lathe({0, rim, 0}, Vector3::Up,
                            {{0, 0.28f}, {0, 0.305f}, {0.03f, 0.305f}, {0.03f, 0.283f}, {0, 0.28f}}, Sides);
    // Both caps start at 0.89, just under the lid, so no gap shows, and end below the rim's top at
    // 0.92.
    shop.In(Iron)
        .Tube({0.17f, 0.89f, 0.06f}, {0.17f, 0.915f, 0.06f}, 0.038f, 8)
        .Tube({-0.19f, 0.89f, -0.07f}, {-0.19f, 0.91f, -0.07f}, 0.022f, 6);
}

void Crate(Workshop& shop) {
    AddFramedCrate(shop, {1.0f, 0.6f, 0.62f}, Timber);
    // At 27 degrees the 0.97 length spans about 0.86 across and 0.44 up, which brings the ends to
    // the corner posts and the bands. The angle changes sign with the side, so the brace leans the
    // same way seen from the front or the back.
    for (const float side : BothSides)
        shop.Box({0, 0.3f, side * 0.295f}, {0.97f, 0.065f, 0.024f}, Quaternion::Euler({0, 0, side * 27}));
}

void LargeCrate(Workshop& shop) {
    AddFramedCrate(shop, {0.8f, 0.5f, 0.55f}, Timber);
    // Reaches 3 mm past the frame in front and behind and 2 mm above it, so only a thin strap
    // shows of each solid block.
    shop.In(Iron).BlockPair({0.19f, 0.002f, -0.278f}, {0.225f, 0.502f, 0.278f});
}

void FuelCan(Workshop& shop) {
    shop.In(Paint).Bevelled({-0.15f, 0, -0.068f}, {0.15f, 0.35f, 0.068f}, 0.024f);
    for (const float side : BothSides) {
        // The two leans cross on each face, between 0.065 and 0.285. The rods are centred 4 mm
        // inside the face and show as ribs 7 mm high.
        for (const float lean : BothSides)
            shop.Tube({-0.095f, 0.175f - 0.11f * lean, side * 0.064f}, {0.095f, 0.175f + 0.11f * lean, side * 0.064f},
                      0.011f, 6);
    }
    for (const float z : {-0.036f, 0.0f, 0.036f})
        shop.Bent(0.009f, 6, {{-0.125f, 0.34f, z}, {-0.1f, 0.41f, z}, {0.02f, 0.41f, z}, {0.045f, 0.34f, z}});
    shop.In(Steel).Tube({0.09f, 0.33f, 0}, {0.112f, 0.385f, 0}, 0.024f, 10);
    shop.In(Dark).Tube({0.108f, 0.375f, 0}, {0.118f, 0.4f, 0}, 0.031f, 10);
}

void Strongbox(Workshop& shop) {
    shop.In(Paint)
        .Bevelled({-0.3f, 0, -0.195f}, {0.3f, 0.24f, 0.195f}, 0.012f)
        .Bevelled({-0.3f, 0.246f, -0.195f}, {0.3f, 0.335f, 0.195f}, 0.022f);
    // Fills the 6 mm gap between body and lid from slightly further in, so that it shows as a dark
    // seam.
    shop.In(Dark).Block({-0.285f, 0.23f, -0.18f}, {0.285f, 0.26f, 0.18f});
    shop.In(Steel)
        .BlockPair({0.17f, 0.002f, -0.202f}, {0.215f, 0.34f, 0.202f})
        .Bevelled({-0.075f, 0.11f, 0.185f}, {0.075f, 0.29f, 0.204f}, 0.005f);
    AddSideHandles(shop, 0.295f, 0.19f, 0.07f);
    shop.In(Yellow).Tube({0, 0.18f, 0.2f}, {0, 0.18f, 0.216f}, 0.038f, 12);
    // Ends 6 mm further out than the yellow disc round it; at equal depth the two ends would share
    // a plane.
    shop.In(Dark).Tube({0, 0.18f, 0.2f}, {0, 0.18f, 0.222f}, 0.016f, 8);
}

void WoodBox(Workshop& shop) {
    constexpr float Rim = 0.37f;
    AddBand(shop.In(Planks), {0.425f, 0.235f}, 0.02f, Rim, 0.03f);
    // Stands for the inside: its top lies 50 mm below the rim and its sides run 5 mm into the
    // walls, so no slit shows when the lid is off.
    shop.In(Dark).Block({-0.4f, 0.02f, -0.21f}, {0.4f, Rim - 0.05f, 0.21f});
    AddCornerPosts(shop.In(Timber), {0.437f, 0.245f}, 0, Rim - 0.002f, 0.06f);
    shop.In(Iron)
        .BlockPair({0.22f, 0.015f, -0.24f}, {0.265f, Rim - 0.055f, 0.24f})
        .Block({-0.035f, 0.27f, 0.23f}, {0.035f, 0.35f, 0.244f});
    AddSideHandles(shop, 0.424f, 0.27f, 0.07f);
}

void WoodBoxLid(Workshop& shop) {
    // Modelled where it lies when closed, 2 mm above the rim of WoodBox at 0.37. The iron bands
    // and the hasp below line up with the straps and the lock plate there, so the two shapes must
    // change together.
    shop.In(Planks).Bevelled({-0.44f, 0.372f, -0.243f}, {0.44f, 0.445f, 0.243f}, 0.014f);
    for (const float side : BothSides)
        shop.In(Iron).Bevelled({side * 0.22f, 0.37f, -0.248f}, {side * 0.265f, 0.45f, 0.248f}, 0.012f);
    shop.Block({-0.018f, 0.31f, 0.24f}, {0.018f, 0.42f, 0.25f});
}

void SteelBox(Workshop& shop) {
    constexpr float Rim = 0.354f;
    shop.In(Paint).Bevelled({-0.72f, 0.02f, -0.475f}, {0.72f, Rim - 0.01f, 0.475f}, 0.02f);
    // Tops the solid body by 5 mm and stays 5 mm below the rim, so the box looks dark inside.
    shop.In(Dark).Block({-0.7f, 0.3f, -0.455f}, {0.7f, Rim - 0.005f, 0.455f});
    AddBand(shop.In(Iron), {0.735f, 0.49f}, Rim - 0.035f, Rim, 0.035f);
    AddCornerPosts(shop, {0.73f, 0.485f}, 0, Rim - 0.035f, 0.08f);
    shop.In(Steel).BlockPair({0.36f, 0.21f, 0.47f}, {0.44f, 0.318f, 0.492f});
    AddSideHandles(shop, 0.724f, 0.24f, 0.13f);
}

void SteelBoxLid(Workshop& shop) {
    // 3 mm above the rim of SteelBox, so that the closed lid's band does not touch the box's. The
    // clasps below likewise reach down over the plates on the box.
    constexpr float Rim = 0.357f;
    shop.In(Paint).Bevelled({-0.72f, Rim, -0.475f}, {0.72f, 0.58f, 0.475f}, 0.035f);
    for (const float x : {-0.52f, -0.18f, 0.18f, 0.52f})
        shop.Bevelled({x - 0.04f, Rim + 0.02f, -0.487f}, {x + 0.04f, 0.6f, 0.487f}, 0.025f);
    AddBand(shop.In(Iron), {0.735f, 0.49f}, Rim, Rim + 0.035f, 0.05f);
    shop.In(Steel).BlockPair({0.375f, 0.28f, 0.485f}, {0.425f, 0.43f, 0.5f});
    shop.In(Yellow).Block({-0.1f, 0.43f, 0.47f}, {0.1f, 0.51f, 0.478f});
}

}  // namespace OstrelKethra::Client::WorldArt::PropShapes
