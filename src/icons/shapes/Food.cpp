/*
 * Shapes meat, fat, bones, hide and fish mainly from lumpy blobs and lathed profiles. Much of the
 * look comes from colour callbacks that choose a tone from the surface position, the normal or the
 * profile point, so one mesh call can carry fat, marbling or a pale belly. Placement persists
 * between calls, letting knobs and ties follow the part they sit on.
 */
#include "icons/shapes/Food.h"

#include <cmath>

namespace OstrelKethra::Client::IconModels {
namespace {

// Shared by the steak's blob and its colouring, so the fat rim keeps following the outline when
// the size changes.
constexpr Vector3 SteakRadii{0.12f, 0.024f, 0.085f};

Color SteakColor(Vector3 at, Vector3 normal, bool cooked) {
    const Color fat = C(cooked ? "d8a060" : "f0e0d0");
    // Fat wins over grill marks and marbling, and lies on the positive z side alone. The
    // hypotenuse is 1 on the ellipse's outline: at x 0, z 0.08 gives 0.94 and is fat, while z 0.07
    // gives 0.82 and is meat.
    if (at.Z > 0 && std::hypot(at.X / SteakRadii.X, at.Z / SteakRadii.Z) > 0.86f) return fat;
    const Color meat = Color::Lerp(C(cooked ? "7a3a1c" : "b0222a"), C(cooked ? "a0582a" : "d8464a"), normal.Y);
    if (cooked) {
        // Diagonal stripes on surfaces facing up. They repeat whenever x + z grows by 0.025, since
        // 40 * 0.025 = 1, and the first 16 percent of each period is dark.
        const bool grillMark = normal.Y > 0.7f && Frac(40 * at.X + 40 * at.Z) < 0.16f;
        return grillMark ? C("2a140a") : meat;
    }
    // The inner sine bends the veins; the high threshold keeps them thin.
    const bool marbled = std::sin(120 * at.X + 2 * std::sin(90 * at.Z)) > 0.93f;
    return marbled ? Color::Lerp(meat, fat, 0.6f) : meat;
}

void Bone(IconMesh& mesh, Vector3 at, Vector3 euler, float length, float radius) {
    const float end = length / 2;
    const Color ivory = C("e8dcc0");
    // The heights rise in order just while length exceeds 5.6 times radius; a stubbier bone would
    // fold the profile back on itself.
    const IconMesh::Profile shaft{{0, -end - 0.6f * radius},
                                  {1.3f * radius, -end},
                                  {0.85f * radius, -end + 1.4f * radius},
                                  {0.6f * radius, -end / 2},
                                  {0.55f * radius, 0},
                                  {0.6f * radius, end / 2},
                                  {0.85f * radius, end - 1.4f * radius},
                                  {1.3f * radius, end},
                                  {0, end + 0.6f * radius}};
    // The tips have a radius of exactly 0, so comparing for equality picks them out for the darker
    // tone.
    mesh.At(at, euler).Lathe(
        shaft, 12, [&](int point) { return shaft[point].X == 0 ? C("c4b48e") : ivory; }, 0.85f);
    int seed = 0;
    for (const float y : {end, -end}) {
        // Each knob gets its own seed, 1 to 4, so the four lumps differ, yet come out the same for
        // each bone.
        for (const float side : {1, -1})
            mesh.Blob({0.7f * radius * side, y, 0}, Vector3::Uniform(0.85f * radius), ++seed, 0.05f, ivory, 8);
    }
}

}  // namespace

void Steak(IconMesh& mesh, bool cooked) {
    mesh.Use(cooked ? IconMat::Satin : IconMat::Gloss).At({0, 0.025f, 0}, {0, 10, 0});
    mesh.Blob(
        {}, SteakRadii, 17, 0.12f, [=](Vector3 at, Vector3 normal) { return SteakColor(at, normal, cooked); }, 20);
    const IconMesh::Profile boneStub{{0, -0.03f}, {0.016f, -0.025f}, {0.012f, 0}, {0.017f, 0.02f}, {0, 0.028f}};
    mesh.Use(IconMat::Satin)
        .At({0.11f, 0.024f, -0.03f}, {0, 0, 90})
        .Lathe(boneStub, 10, C(cooked ? "d8c09a" : "eee2cc"));
}

void Fat(IconMesh& mesh) {
    const auto color = [](Vector3, Vector3 normal) { return Color::Lerp(C("d8c8a2"), C("fff4dc"), normal.Y); };
    mesh.Use(IconMat::Gloss).At({});
    mesh.Blob({-0.03f, 0.04f, 0}, {0.07f, 0.04f, 0.055f}, 21, 0.2f, color, 18);
    mesh.Blob({0.06f, 0.03f, 0.03f}, {0.045f, 0.03f, 0.04f}, 22, 0.22f, color, 18);
    mesh.Blob({0.02f, 0.025f, -0.06f}, {0.035f, 0.024f, 0.03f}, 23, 0.2f, color, 18);
}

void Bones(IconMesh& mesh) {
    mesh.Use(IconMat::Satin);
    Bone(mesh, {0, 0.025f, 0}, {90, 35, 0}, 0.24f, 0.02f);
    // Lifted 0.035 above the first, more than the 0.021 that the two shafts' middle radii add up
    // to, so the bones cross without cutting into each other.
    Bone(mesh, {0, 0.06f, 0}, {90, -35, 0}, 0.22f, 0.018f);
}

void HideRoll(IconMesh& mesh) {
    const IconMesh::Profile roll{{0, -0.12f},     {0.05f, -0.12f}, {0.058f, -0.08f}, {0.062f, 0},
                                 {0.058f, 0.08f}, {0.05f, 0.12f},  {0, 0.12f}};
    const auto layers = [](float out) { return C(FloorToInt(5 * out) % 2 ? "6a4a2c" : "caa070"); };
    mesh.Use(IconMat::Cloth).At({0, 0.06f, 0}, {0, 0, 90});
    mesh.Lathe(roll, 16, [&](int point) { return C(roll[point].X == 0 ? "5a3c22" : "8a6038"); });
    mesh.Use(IconMat::Matte).Disc({0, 0.1205f, 0}, Vector3::Up, 0.05f, 16, layers, 5);
    mesh.Use(IconMat::Satin);
    for (const float tie : {-0.06f, 0.06f})
        mesh.Tube(Hoop(16, 0.064f, tie), 0.006f, 5, C("3a2616"), IconMesh::Ends::Open);
}

void Fish(IconMesh& mesh) {
    const auto scales = [](Vector3, Vector3 normal) {
        // A normal pointing up gives 0 and the dark back; one pointing down gives 1 and the pale
        // belly.
        return Color::Lerp(C("6a7a86"), C("d8dee2"), 0.5f - 0.5f * normal.Y);
    };
    mesh.Use(IconMat::Gloss).At({0, 0.03f, 0}).Blob({}, {0.12f, 0.035f, 0.022f}, 31, 0.02f, scales, 18);
    const Vector3 root{-0.11f, 0.03f, 0}, upper{-0.17f, 0.075f, 0}, lower{-0.17f, -0.015f, 0};
    // The same triangle in both windings, so the flat tail shows from either side.
    mesh.FlatTri(root, upper, lower, C("5a6a76")).FlatTri(root, lower, upper, C("5a6a76"));
}

}  // namespace OstrelKethra::Client::IconModels
