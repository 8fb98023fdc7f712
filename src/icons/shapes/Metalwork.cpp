/*
 * Builds gears, springs, pipes, ingots and scrap, partly from hand-wound quads and partly from
 * lathed or swept profiles. The helpers draw at the mesh's current placement, so callers pass them
 * the result of At; AddIngot is the exception and places itself. Colour factors above and below 1
 * imitate light on flat faces. The random flakes come from a fixed seed, which keeps the icon the
 * same on each run.
 */
#include "icons/shapes/Metalwork.h"

#include <array>
#include <cmath>

#include "shared/world/SeededRandom.h"

namespace OstrelKethra::Client::IconModels {
namespace {

// A toothed wheel lying flat round the origin.
void Cog(IconMesh& mesh, float radius, float thickness, int teeth, Color color) {
    // Each tooth takes four corners. With 12 teeth there are 48, spaced 7.5 degrees apart.
    const int corners = 4 * teeth;
    const Vector3 up{0, thickness / 2, 0};
    const auto direction = [&](int corner) {
        return Vector3(std::cos(corner * TwoPi / corners), 0, std::sin(corner * TwoPi / corners));
    };
    // Bit 2 splits each group of four: corners 0 and 1 lie on the full radius, 2 and 3 at 0.82 of
    // it. The steps between the pairs form the slanted flanks.
    const auto rim = [&](int corner) { return direction(corner) * (corner & 2 ? 0.82f * radius : radius); };
    const auto hole = [&](int corner) { return direction(corner) * (0.3f * radius); };
    // In the last round to equals corners and needs no wrapping: its angle is a full turn, and
    // being a multiple of 4 it gets the same radius as corner 0, so the ring closes.
    for (int from = 0, to = 1; from < corners; ++from, ++to) {
        mesh.FlatQuad(hole(from) + up, hole(to) + up, rim(to) + up, rim(from) + up, color * 1.1f);
        // Runs round the opposite way from the top face, so that it faces down.
        mesh.FlatQuad(hole(from) - up, rim(from) - up, rim(to) - up, hole(to) - up, color * 0.8f);
        mesh.FlatQuad(rim(from) + up, rim(to) + up, rim(to) - up, rim(from) - up, color);
        mesh.FlatQuad(hole(to) + up, hole(from) + up, hole(from) - up, hole(to) - up, color * 0.6f);
    }
}

// Centred on its origin, with the first point repeated at the end; without that the wall would
// lack its lower end face.
IconMesh::Profile Sleeve(float outer, float inner, float halfLength) {
    return {{outer, -halfLength}, {outer, halfLength}, {inner, halfLength}, {inner, -halfLength}, {outer, -halfLength}};
}

// Stands on its origin, unlike Sleeve. The hexagon comes from the caller, who lathes it with 6
// facets.
IconMesh::Profile Nut(float inner, float outer, float height) {
    return {{inner, 0}, {outer, 0}, {outer, height}, {inner, height}, {inner, 0}};
}

// Takes twelve values from the shared generator, two per corner. Changing that number would
// reshape the later flakes as well.
void AddFlake(IconMesh& mesh, SeededRandom& random, Color color) {
    std::array<Vector3, 6> outline;
    for (int corner = 0; corner < 6; ++corner) {
        // The shift stays within half a radian, less than the 1.05 between corners, so the outline
        // can't cross itself.
        const float angle = corner * TwoPi / 6 + 0.5f * random.NextUnit();
        const float reach = 0.04f + 0.035f * random.NextUnit();
        outline[corner] = {1.3f * reach * std::cos(angle), 0.012f * std::abs(std::cos(angle)), reach * std::sin(angle)};
    }
    // The underside is the top lowered by 0.006, centre included: 0.01 becomes 0.004.
    const Vector3 drop{0, 0.006f, 0};
    for (int corner = 0; corner < 6; ++corner) {
        const Vector3 from = outline[corner];
        const Vector3 to = outline[(corner + 1) % 6];
        mesh.FlatTri({0, 0.01f, 0}, to, from, color);
        mesh.FlatTri({0, 0.004f, 0}, from - drop, to - drop, color * 0.7f);
        mesh.FlatQuad(from, to, to - drop, from - drop, C("5a3422"));
    }
}

void AddIngot(IconMesh& mesh, Vector3 at, float yaw) {
    constexpr std::array<Vector3, 4> Foot{
        {{-0.11f, 0, -0.05f}, {0.11f, 0, -0.05f}, {0.11f, 0, 0.05f}, {-0.11f, 0, 0.05f}}};
    constexpr std::array<Vector3, 4> Top{
        {{-0.088f, 0.05f, -0.032f}, {0.088f, 0.05f, -0.032f}, {0.088f, 0.05f, 0.032f}, {-0.088f, 0.05f, 0.032f}}};
    const Color side = C("8e98a4");
    const Color top = C("c9d1da");
    // Draws the quad in both windings, so the order of the corners can't hide a face.
    const auto bothSides = [&](Vector3 a, Vector3 b, Vector3 c, Vector3 d, Color color) {
        mesh.FlatQuad(a, b, c, d, color).FlatQuad(d, c, b, a, color);
    };
    mesh.At(at, {0, yaw, 0});
    bothSides(Top[0], Top[3], Top[2], Top[1], top);
    for (int from = 0; from < 4; ++from) {
        const int to = (from + 1) % 4;
        // Foot and Top list their corners in the same order, so equal indices make an edge. Odd
        // sides are the short ends and get the darker tone.
        bothSides(Foot[from], Top[from], Top[to], Foot[to], from % 2 ? C("6e7682") : side);
    }
    mesh.Box({0, 0.051f, 0}, {0.0792f, 0.002f, 0.0256f}, side, top * 0.9f);  // The stamp.
}

}  // namespace

void Shards(IconMesh& mesh) {
    SeededRandom random(7);
    mesh.Use(IconMat::Satin);
    for (int flake = 0; flake < 6; ++flake) {
        // Drawn in statements of their own because the evaluation order of function arguments
        // isn't fixed, and a swap would change the result.
        const float pitch = 30 * random.NextUnit() - 15;
        const float roll = 30 * random.NextUnit() - 15;
        // Distances cycle through 0, 0.06 and 0.12 while the angle advances about 60 degrees.
        // Flake 4, for example, lies 0.06 out at 4.2 radians and 0.04 high. The rising height
        // keeps the pile layered.
        const float out = 0.06f * (flake % 3);
        mesh.At({out * std::cos(1.05f * flake), 0.012f + 0.007f * flake, out * std::sin(1.05f * flake)},
                {pitch, 63.0f * flake, roll});
        AddFlake(mesh, random, C(flake == 2 ? "8d9198" : flake % 2 ? "8a4a2c" : "b0643a"));
    }
}

void Ingots(IconMesh& mesh) {
    mesh.Use(IconMat::Metal);
    AddIngot(mesh, {0, 0, -0.055f}, 0);
    AddIngot(mesh, {0, 0, 0.055f}, 0);
    // Lies across the other two, raised by the height of one ingot.
    AddIngot(mesh, {0, 0.05f, 0}, 90);
}

void BrassCogs(IconMesh& mesh) {
    const Color brass = C("e6b53a");
    const Color worn = C("d39a2a");
    const Color polished = C("f2cf63");
    mesh.Use(IconMat::Satin);
    Cog(mesh.At({-0.025f, 0.075f, 0.05f}, {-58, 8, 0}), 0.085f, 0.018f, 12, brass);
    // Still in the large cog's placement. Its radius of 0.026 just covers the cog's hole of 0.3 *
    // 0.085 = 0.0255, and it sticks out 0.005 on both faces.
    mesh.Lathe(Sleeve(0.026f, 0.014f, 0.014f), 16, C("b07d22"));
    Cog(mesh.At({0.078f, 0.05f, -0.005f}, {-46, -24, 10}), 0.056f, 0.015f, 10, worn);
    Cog(mesh.At({-0.07f, 0.012f, -0.055f}, {-12, 20, 0}), 0.04f, 0.013f, 8, polished);
    Cog(mesh.At({0.02f, 0.03f, -0.07f}, {-70, 0, -18}), 0.032f, 0.011f, 8, brass);

    const IconMesh::Profile bolt{{0.005f, -0.03f}, {0.005f, 0.02f}, {0.012f, 0.02f}, {0.012f, 0.03f}, {0, 0.03f}};
    mesh.Use(IconMat::Metal);
    mesh.At({0.085f, 0.008f, -0.07f}, {0, 15, 0}).FacetedLathe(Nut(0.007f, 0.016f, 0.011f), 6, worn);
    mesh.At({-0.12f, 0.008f, 0}, {0, 40, 0}).FacetedLathe(Nut(0.006f, 0.014f, 0.01f), 6, brass);
    mesh.At({0.115f, 0.01f, 0.05f}, {0, 30, 82}).FacetedLathe(bolt, 8, polished);
}

void ScrapPile(IconMesh& mesh) {
    const Color rust = C("b8643a");
    const Color bare = C("b4b8be");
    mesh.Use(IconMat::Satin);
    mesh.At({-0.02f, 0.012f, 0}, {0, 20, 8}).Box({}, {0.2f, 0.01f, 0.14f}, C("9a4e2a"), rust);
    mesh.At({0.02f, 0.03f, 0.05f}, {-6, -25, 14}).Box({}, {0.12f, 0.008f, 0.08f}, rust, C("c8784a"));
    mesh.At({-0.06f, 0.04f, 0}, {0, -30, 80}).Lathe(Sleeve(0.022f, 0.016f, 0.07f), 14, rust);

    const IconMesh::Profile bolt{{0.007f, -0.035f}, {0.007f, 0.022f}, {0.015f, 0.022f}, {0.015f, 0.035f}, {0, 0.035f}};
    // The metal set here also serves the two bolts that follow.
    Cog(mesh.Use(IconMat::Metal).At({0.05f, 0.06f, -0.02f}, {75, 15, 0}), 0.055f, 0.014f, 10, bare);
    mesh.At({0.09f, 0.02f, 0.07f}, {0, 0, 90}).FacetedLathe(bolt, 6, bare);
    mesh.At({-0.08f, 0.02f, 0.05f}, {0, 50, 90}).FacetedLathe(bolt, 6, bare);
}

void Gears(IconMesh& mesh) {
    mesh.Use(IconMat::Metal);
    Cog(mesh.At({-0.03f, 0.008f, 0}), 0.07f, 0.015f, 12, C("8a8e94"));
    Cog(mesh.At({0.07f, 0.02f, 0.05f}, {0, 10, 12}), 0.045f, 0.013f, 9, C("a0846a"));
}

void Spring(IconMesh& mesh) {
    // Eight turns over a height of 0.22 make 0.0275 per turn, well above the wire's thickness of
    // 0.012, so gaps remain. The 160 steps give 20 per turn.
    const auto coil = [](float along) {
        return Vector3(0.04f * std::cos(16 * Pi * along), 0.22f * along, 0.04f * std::sin(16 * Pi * along));
    };
    mesh.Use(IconMat::Chrome).At({}).Tube(Trace(160, coil), 0.006f, 6, C("a8acb2"));
}

void Springs(IconMesh& mesh) {
    Spring(mesh);
    // Six turns along z, in the chrome that Spring left set.
    const auto lying = [](float along) {
        return Vector3(0.028f * std::cos(12 * Pi * along), 0.028f * std::sin(12 * Pi * along), 0.14f * along);
    };
    mesh.At({0.08f, 0.03f, -0.07f}, {0, 30, 0}).Tube(Trace(120, lying), 0.005f, 6, C("8e9298"));
}

void Pipes(IconMesh& mesh) {
    mesh.Use(IconMat::Metal);
    for (int pipe = 0; pipe < 3; ++pipe) {
        const bool onTop = pipe == 1;
        mesh.At({(pipe - 1) * 0.045f, onTop ? 0.057f : 0.022f, 0}, {90, 8.0f * pipe, 0});
        mesh.Lathe(Sleeve(0.02f, 0.015f, 0.15f), 16, C(onTop ? "8e5a38" : "8a8e94"));
    }
}

void SheetMetal(IconMesh& mesh) {
    const auto corrugation = [](float u, float) { return 0.006f * std::sin(10 * Pi * u); };
    mesh.Use(IconMat::Metal);
    for (int layer = 0; layer < 3; ++layer) {
        // Patches of rust: the blend is 0 where the sine reaches 0.55 and 0.9 at its peak, so the
        // rust colour never covers fully. Adding layer shifts the pattern from sheet to sheet.
        const auto corroded = [=](float u, float v) {
            return Color::Lerp(C(layer == 2 ? "9aa0a6" : "80868c"), C("9a5a32"),
                               (std::sin(17 * u + 9 * v + layer) - 0.55f) * 2);
        };
        mesh.At(Vector3(0.008f, 0.016f, -0.006f) * layer, {0, 7.0f * layer - 7, 0});
        mesh.Sheet(0.24f, 0.17f, 24, 2, corrugation, corroded, 0.004f);
    }
}

void BladeBlank(IconMesh& mesh) {
    mesh.Use(IconMat::Chrome).At({});
    mesh.FlatQuad({-0.15f, 0.006f, -0.03f}, {-0.15f, 0.006f, 0.03f}, {0.18f, 0, 0.02f}, {0.15f, 0.006f, -0.025f},
                  C("b8bcc4"));
    // The tip at x 0.18 has height 0 in both faces, so the blade thins out to nothing there. The
    // corner order is reversed to face down.
    mesh.FlatQuad({-0.15f, 0, -0.03f}, {0.15f, 0, -0.025f}, {0.18f, 0, 0.02f}, {-0.15f, 0, 0.03f}, C("8a8e94"));
    mesh.FlatQuad({-0.15f, 0, -0.03f}, {-0.15f, 0.006f, -0.03f}, {0.15f, 0.006f, -0.025f}, {0.15f, 0, -0.025f},
                  C("6a6e74"));
}

}  // namespace OstrelKethra::Client::IconModels
