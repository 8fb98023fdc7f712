// The blunt weapons, and the stone hatchet.

#include <cmath>

#include "weapons/WeaponBuilders.h"

namespace OstrelKethra::Client::WeaponBuilders {
namespace {

using namespace WeaponArt;
using Outlines::Ellipse;

}  // namespace

void Club(WeaponMesh& mesh) {
    // The section is a unit circle, so the two figures after z in a row act as its radii. The club
    // swells to 0.043 at z 0.46 and closes to 0.01 at its end.
    mesh.Use(WoodWorn).LoftZ(Ellipse(1, 1, 14), {{-0.12f, 0.016f, 0.016f, 0},
                                                 {-0.1f, 0.0175f, 0.017f, 0},
                                                 {0.05f, 0.019f, 0.019f, 0},
                                                 {0.22f, 0.026f, 0.025f, 0.001f},
                                                 {0.36f, 0.036f, 0.034f, 0.002f},
                                                 {0.46f, 0.043f, 0.041f, 0.002f},
                                                 {0.52f, 0.04f, 0.038f, 0.001f},
                                                 {0.55f, 0.026f, 0.024f, 0},
                                                 {0.56f, 0.01f, 0.01f, 0}});
    for (const Vector3 knot :
         {Vector3{0.03f, 0.01f, 0.3f}, {-0.028f, -0.018f, 0.4f}, {0.012f, -0.035f, 0.47f}, {-0.02f, 0.032f, 0.5f}}) {
        // The knot's offset from the axis doubles as the direction its stub grows in, so a knot
        // can't lie on the axis.
        const Vector2 outwards = knot.XY();
        // Starts inside the wood to hide the stub's base. The knot at (0.012, -0.035) is 0.037
        // from the axis, so its stub runs from 0.0296 out to 0.053.
        mesh.Use(WoodRaw).Tube({outwards * 0.8f, knot.Z}, {outwards + outwards.Normalized() * 0.016f, knot.Z}, 0.009f,
                               0.006f, 8);
    }
    mesh.Use(Wrap, {120, 85, 55});
    for (int turn = 0; turn < 7; ++turn) {
        // Turns are 0.02 long at a pitch of 0.023, so a strip of wood 0.003 wide shows between
        // them.
        const float z = -0.105f + 0.023f * turn;
        mesh.Tube({0, 0, z}, {0, 0, z + 0.02f}, 0.0198f, 0.0198f, 12, true, true, 0, -1, 0.4f * turn);
    }
}

void BoneClub(WeaponMesh& mesh) {
    mesh.Use(WoodWorn).LoftZ(Ellipse(1, 1, 12), {{-0.12f, 0.016f, 0.016f, 0},
                                                 {0.1f, 0.019f, 0.019f, 0},
                                                 {0.4f, 0.03f, 0.03f, 0},
                                                 {0.5f, 0.033f, 0.033f, 0},
                                                 {0.53f, 0.02f, 0.02f, 0}});
    mesh.Use(Ivory, {235, 225, 200});
    for (int spike = 0; spike < 6; ++spike) {
        // Even and odd spikes stand in two rings of three. Within a ring they are 120 degrees
        // apart, and the rings are offset by 60, so the spikes alternate around the shaft.
        const float angle = 60 * spike * DegToRad + 0.3f, z = spike % 2 == 0 ? 0.38f : 0.45f;
        const Vector2 outwards{std::cos(angle), std::sin(angle)};
        // Rooted at 0.026, below the shaft's surface, and leaning towards the head by 0.03.
        mesh.Tube({outwards * 0.026f, z}, {outwards * 0.075f, z + 0.03f}, 0.009f, 0.0012f, 6);
    }
    mesh.Use(Wrap, {110, 75, 48}).Rod(0.36f, 0.375f, 0.0315f, 12);
    mesh.Rod(0.465f, 0.48f, 0.034f, 12);
    for (int turn = 0; turn < 6; ++turn) mesh.Rod(-0.105f + 0.026f * turn, -0.084f + 0.026f * turn, 0.0195f, 12);
}

void Mallet(WeaponMesh& mesh) {
    // The head lies across the handle: a drum along Y, centred on z 0.27.
    const auto drum = [&](float y0, float y1, float radius0, float radius1) {
        mesh.Tube({0, y0, 0.27f}, {0, y1, 0.27f}, radius0, radius1, 20);
    };
    mesh.Use(WoodWorn).Taper(-0.135f, -0.12f, 0.021f, 0.0165f, 12);
    mesh.Taper(-0.12f, 0.305f, 0.0165f, 0.0145f, 12);
    // The handle ends at 0.32, just beyond the top of the head at 0.317, so its end shows.
    mesh.Rod(0.305f, 0.32f, 0.0145f, 12);
    mesh.Use(WoodRaw, {205, 170, 125});
    drum(-0.075f, 0.075f, 0.047f, 0.047f);
    // Multiplying both ends by the side makes each drum run outwards, so the smaller radius is at
    // the outer face on either side.
    for (const float side : {-1.0f, 1.0f}) drum(0.075f * side, 0.082f * side, 0.047f, 0.043f);
    mesh.Use(Parkerized);
    for (const float y : {-0.058f, 0.058f}) drum(y - 0.007f, y + 0.007f, 0.0495f, 0.0495f);
    mesh.Use(Bore).Box({0, 0, 0.32f}, {0.024f, 0.003f, 0.002f});
}

void StoneHatchet(WeaponMesh& mesh) {
    mesh.Use(WoodRaw, {170, 140, 105}).Taper(-0.14f, 0.33f, 0.0175f, 0.015f, 10);
    mesh.Taper(0.33f, 0.345f, 0.015f, 0.009f, 10);
    // Turns the loft's Z axis to lie along Y, so that the stone sits across the handle.
    mesh.Use(Ivory, {118, 116, 110}).Push({0, 0, 0.27f}, Quaternion::Euler(-90, 0, 0));
    mesh.LoftZ(Ellipse(1, 1, 12), {{-0.05f, 0.012f, 0.02f, 0},
                                   {-0.035f, 0.021f, 0.028f, 0},
                                   {0, 0.024f, 0.033f, 0},
                                   {0.045f, 0.017f, 0.042f, 0},
                                   {0.085f, 0.007f, 0.05f, 0},
                                   {0.1f, 0.002f, 0.046f, 0}});
    // Without this the lashings below would be laid out in the stone's turned frame.
    mesh.Pop();
    mesh.Use(Wrap, {160, 130, 90});
    for (int turn = 0; turn < 4; ++turn) {
        // Each turn lies 0.009 further from the stone, downwards from 0.22 and upwards from 0.314.
        const float below = 0.22f - 0.009f * turn, above = 0.314f + 0.009f * turn;
        mesh.Rod(below - 0.0035f, below + 0.0035f, 0.0195f, 10);
        mesh.Rod(above - 0.0035f, above + 0.0035f, 0.0185f, 10);
    }
    for (const float x : {-0.026f, 0.026f}) {
        // Each bar goes from y to -y, so the two on a side cross at z 0.27, over the middle of the
        // stone.
        for (const float y : {-0.012f, 0.012f}) mesh.Bar({x, y, 0.225f}, {x, -y, 0.315f}, 0.006f, 0.004f);
    }
}

}  // namespace OstrelKethra::Client::WeaponBuilders
