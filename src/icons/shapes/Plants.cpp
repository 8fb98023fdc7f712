/*
 * Builds the plant icons from turned profiles, tubes, sheets and blobs, coloured by small
 * functions of position, normal or index. Scattered pieces are placed by a shared golden-angle
 * helper or by random sources with fixed seeds, so a shape comes out the same on each build.
 * Material and pose stay on the mesh between calls, and several pieces count on what the call
 * before them set.
 */
#include "icons/shapes/Plants.h"

#include <cmath>

#include "shared/world/SeededRandom.h"

namespace OstrelKethra::Client::IconModels {
namespace {

// About 137.5 degrees; steps of this size keep successive pieces from lining up in spokes.
constexpr float GoldenAngle = 2.4f;  // Radians.

Vector3 OnSpiral(int index, float radius, float height) {
    return {radius * std::cos(GoldenAngle * index), height, radius * std::sin(GoldenAngle * index)};
}

// The log is built upright around Y and centred on its middle, so a turn of 90 degrees about X
// lays it along Z. The seed shifts both the bulges and the colours.
void Log(IconMesh& mesh, Vector3 at, Vector3 euler, float radius, float length, int seed) {
    constexpr int Segments = 12;
    IconMesh::Profile profile;
    // Thirteen rings, both ends included. The sine keeps the radius between 90 and 100 percent,
    // and the end rings lose 2 percent more as a chamfer.
    for (int i = 0; i <= Segments; ++i) {
        const float chamfer = i == 0 || i == Segments ? 0.02f : 0;
        profile.emplace_back(radius * (0.95f + 0.05f * std::sin(2.3f * i + seed) - chamfer),
                             length * i / Segments - length / 2);
    }
    const auto bark = [=](int i) { return C((i + seed) % 3 == 0 ? "5e4430" : i % 2 ? "6c4e36" : "7a5a3e"); };
    mesh.At(at, euler).Use(IconMat::Satin).FacetedLathe(profile, 12, bark);

    // Beyond 0.86 comes the bark-coloured rim; inside it two wood tones alternate in bands a sixth
    // of the radius wide. An even seed starts pale at the centre, an odd one dark.
    const auto endGrain = [=](float out) {
        return C(out > 0.86f ? "6e5038" : FloorToInt(6 * out + seed) % 2 ? "c49a62" : "e2c48e");
    };
    // The end discs reuse the pose given to the bark above, so no other pose may be set in
    // between.
    mesh.Use(IconMat::Matte);
    mesh.Disc({0, length / 2, 0}, Vector3::Up, 0.94f * radius, 14, endGrain, 6);
    mesh.Disc({0, -length / 2, 0}, Vector3::Down, 0.96f * radius, 14, endGrain, 6);
}

}  // namespace

void Logs(IconMesh& mesh) {
    // The lower two logs have their axis one radius above the ground, so they lie on it; the third
    // rests over the gap between them.
    Log(mesh, {-0.08f, 0.075f, 0}, {90, 0, 0}, 0.075f, 0.62f, 0);
    Log(mesh, {0.08f, 0.075f, 0.02f}, {90, 4, 0}, 0.075f, 0.5828f, 1);
    Log(mesh, {0, 0.2025f, -0.03f}, {90, -6, 0}, 0.069f, 0.558f, 2);
}

void Resin(IconMesh& mesh) {
    mesh.Use(IconMat::Bark).At({}).Box({0, 0.012f, 0}, {0.22f, 0.024f, 0.12f}, C("7a5a3e"), C("9a7652"));
    // Faces pointing straight up take the full highlight, and those at the sides, where the
    // normal's Y is 0, keep the plain amber.
    const auto drop = [&](Vector3 center, Vector3 radii, int seed, Color highlight) {
        mesh.Blob(
            center, radii, seed, 0.1f,
            [=](Vector3, Vector3 normal) { return Color::Lerp(C("e08a1e"), highlight, normal.Y); }, 18);
    };
    mesh.Use(IconMat::Gloss);
    drop({-0.04f, 0.05f, 0}, {0.04f, 0.03f, 0.035f}, 3, C("ffd27a"));
    drop({0.05f, 0.045f, 0.01f}, {0.03f, 0.024f, 0.028f}, 4, C("ffcf6a"));
    drop({0.01f, 0.04f, -0.03f}, {0.02f, 0.016f, 0.02f}, 5, C("ffd27a"));
}

void Fibre(IconMesh& mesh) {
    SeededRandom random(3);
    mesh.Use(IconMat::Matte).At({});
    // A strand draws four numbers in a fixed order. An added, dropped or swapped draw changes the
    // look of the strands after it as well.
    for (int strand = 0; strand < 22; ++strand) {
        const float across = 0.05f * (random.NextUnit() - 0.5f);
        const float up = 0.05f * (random.NextUnit() - 0.5f);
        const float splay = 30 * (0.03f + 0.03f * random.NextUnit());
        const Color color = Color::Lerp(C("a8a054"), C("7f8a3c"), random.NextUnit());
        const IconMesh::Path path = Trace(6, [&](float along) {
            // Pinches the bundle in the middle and fans it out at both ends: with a splay of 0.9
            // the spread goes from 0.6 halfway along to 1.5 at the tips.
            const float spread = 0.6f + splay * std::abs(2 * along - 1);
            return Vector3(across * spread, 0.04f + 0.003f * std::sin(strand + 6 * along) + up * spread,
                           0.4f * along - 0.2f);
        });
        mesh.Tube(path, 0.0035f, 4, color, IconMesh::Ends::Open);
    }
    // Turned a quarter about X so that the hoop circles the strands, which run along Z, at their
    // own height of 0.04.
    mesh.Use(IconMat::Satin)
        .At({0, 0.04f, 0}, {-90, 0, 0})
        .Tube(Hoop(12, 0.033f, 0), 0.006f, 6, C("6a5a2a"), IconMesh::Ends::Open);
}

void Berries(IconMesh& mesh) {
    // The leaf rises by 0.02 along its length, and its side edges curl up by 0.03, from 0.12 times
    // a half squared.
    const auto curl = [](float u, float v) { return 0.02f * v + 0.12f * Square(u - 0.5f); };
    const auto green = [](float, float v) { return Color::Lerp(C("4c7a34"), C("6a9a44"), v); };
    mesh.Use(IconMat::Leaf);
    for (const float yaw : {20, 140, 260})
        mesh.At({0, 0.005f, 0}, {0, yaw, 0}).Sheet(0.07f, 0.14f, 4, 6, curl, green, 0.004f);

    SeededRandom random(11);
    const auto red = [](Vector3, Vector3 normal) {
        return Color::Lerp(C("7a1030"), C("c8305a"), 0.7f * normal.Y + 0.3f);
    };
    mesh.Use(IconMat::Gloss);
    for (int berry = 0; berry < 9; ++berry) {
        // The first berry sits in the centre; the rest cycle through distances 0.025, 0.037 and
        // 0.049. The first three form the upper layer.
        const float out = berry == 0 ? 0 : 0.025f + 0.012f * (berry % 3);
        mesh.At(OnSpiral(berry, out, (berry < 3 ? 0.058f : 0.028f) + 0.01f * random.NextUnit()));
        mesh.Blob({}, Vector3::Uniform(0.019f + 0.004f * random.NextUnit()), berry, 0.04f, red, 10);
    }
}

void Tubers(IconMesh& mesh, bool baked) {
    // Baked skin tests one sine of X and Z together, which gives slanting parallel streaks. Raw
    // skin multiplies two sines, which gives separate spots, as both must be near a peak of the
    // same sign.
    const auto skin = [baked](Vector3 at, Vector3 normal) {
        if (baked) {
            const bool streak = std::sin(140 * at.X + 90 * at.Z) > 0.85f;
            return Color::Lerp(C("6e3c18"), C("c2843e"), normal.Y + 0.2f) * (streak ? 0.6f : 1);
        }
        const bool eye = std::sin(160 * at.X) * std::sin(150 * at.Z) > 0.8f;
        return Color::Lerp(C("8a6a44"), C("b89468"), normal.Y + 0.3f) * (eye ? 0.75f : 1);
    };
    mesh.Use(IconMat::Satin);
    mesh.At({-0.02f, 0.045f, 0}, {0, 20, 0}).Blob({}, {0.09f, 0.045f, 0.055f}, 12, 0.12f, skin, 18);
    mesh.At({0.07f, 0.035f, 0.05f}, {0, -40, 0}).Blob({}, {0.06f, 0.034f, 0.04f}, 13, 0.14f, skin, 18);
    // Shares the yaw of the larger tuber and sits at its top: centre 0.045 plus radius 0.045 makes
    // 0.09.
    if (baked)
        mesh.Use(IconMat::Gloss)
            .At({-0.02f, 0.09f, 0}, {0, 20, 0})
            .Box({}, {0.1f, 0.006f, 0.022f}, C("f0c060"));  // Butter.
}

void Mushroom(IconMesh& mesh) {
    mesh.Use(IconMat::Satin).At({});
    mesh.Lathe({{0, 0}, {0.02f, 0}, {0.016f, 0.08f}, {0, 0.08f}}, 12, C("ece4d0"));
    // The cap starts 0.005 below the stem's top and at a radius smaller than the stem's, so the
    // opening in its underside is hidden inside the stem.
    mesh.Lathe({{0.01f, 0.075f}, {0.07f, 0.075f}, {0.065f, 0.1f}, {0.035f, 0.125f}, {0, 0.13f}}, 16, C("a8502a"));
}

void Seeds(IconMesh& mesh) {
    mesh.Use(IconMat::Satin);
    // Distances repeat every three seeds while the yaw advances 40 degrees, so neighbours point
    // different ways.
    for (int seed = 0; seed < 9; ++seed) {
        mesh.At(OnSpiral(seed, 0.02f + 0.015f * (seed % 3), 0.01f), {0, 40.0f * seed, 0});
        mesh.Blob({}, {0.015f, 0.008f, 0.009f}, seed, 0.05f, C("b89a5a"), 8);
    }
}

}  // namespace OstrelKethra::Client::IconModels
