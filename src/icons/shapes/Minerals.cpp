/*
 * Builds the mineral icons out of lumpy rocks, turned profiles and discs, all added to the mesh
 * the caller passes in. Material and pose are set on the mesh first and hold for the pieces that
 * follow, so the order of calls matters: a piece added after a new material or pose takes that
 * one. Lumps get fixed seeds and hand-set places. The ore pile and the loose nuggets share a
 * colour choice, so their pieces match.
 */
#include "icons/shapes/Minerals.h"

#include <cmath>

namespace OstrelKethra::Client::IconModels {
namespace {

Color NuggetColor(bool sulfur) {
    return C(sulfur ? "f0d83a" : "c27a48");
}

// Sets neither material nor pose; the caller must have done both on the mesh.
void AddNugget(IconMesh& mesh, Vector3 center, Vector3 size, int seed, Color color) {
    mesh.Rock(center, size, seed, color, 0.25f, 1, 0.18f);
}

}  // namespace

void HandRock(IconMesh& mesh) {
    mesh.Use(IconMat::Stone).At({}).Rock({0, 0.07f, 0}, {0.11f, 0.08f, 0.09f}, 5, C("9a968e"), 0.18f, 1, 0.08f);
}

void StonePile(IconMesh& mesh) {
    // The shade multiplies one base grey, so 0.92 darkens a stone and 1.05 lightens it.
    const auto stone = [&](Vector3 center, Vector3 size, int seed, float shade) {
        mesh.Rock(center, size, seed, C("a8a49c") * shade, 0.22f, 1, 0.08f);
    };
    mesh.Use(IconMat::Stone).At({});
    stone({-0.07f, 0.055f, 0.02f}, {0.09f, 0.065f, 0.08f}, 21, 1);
    stone({0.08f, 0.05f, -0.01f}, {0.08f, 0.06f, 0.075f}, 22, 0.92f);
    stone({0, 0.13f, 0}, {0.07f, 0.055f, 0.065f}, 23, 1.05f);
    stone({0.02f, 0.035f, 0.1f}, {0.05f, 0.04f, 0.045f}, 24, 0.97f);
}

void OrePile(IconMesh& mesh, bool sulfur) {
    const Color host = C(sulfur ? "b8b4aa" : "9c8e86");
    const Color vein = C(sulfur ? "e8d040" : "c87038");
    const auto lump = [&](Vector3 center, Vector3 size, int number) {
        // Scatters veins without a random source. As 7 and 10 share no factor, ten successive
        // faces give ten different remainders, and three of them (0, 1, 2) are vein. For lump 1
        // those are faces 1, 4 and 7; the lump's number shifts the pattern. Host faces cycle
        // through shades 0.92, 1.08 and 1.
        const auto faceColor = [&](int face) {
            return (13 * number + 7 * face) % 10 <= 2 ? vein : host * (0.92f + 0.08f * (5 * face % 3));
        };
        mesh.Rock(center, size, 30 + number, faceColor, 0.22f, 1);
    };
    mesh.Use(sulfur ? IconMat::SulfurVein : IconMat::OreVein).At({});
    lump({-0.06f, 0.06f, 0.02f}, {0.095f, 0.07f, 0.085f}, 1);
    lump({0.08f, 0.05f, -0.02f}, {0.08f, 0.06f, 0.075f}, 2);
    lump({0.01f, 0.14f, 0}, {0.065f, 0.055f, 0.06f}, 3);

    // Changes the material alone; the nuggets still rely on the pose set for the lumps.
    mesh.Use(sulfur ? IconMat::Satin : IconMat::Metal);
    AddNugget(mesh, {0.05f, 0.04f, 0.1f}, {0.035f, 0.03f, 0.03f}, 34, NuggetColor(sulfur));
    AddNugget(mesh, {-0.07f, 0.03f, 0.11f}, {0.028f, 0.024f, 0.026f}, 35, NuggetColor(sulfur));
}

void Nuggets(IconMesh& mesh, bool sulfur) {
    const Color color = NuggetColor(sulfur);
    mesh.Use(sulfur ? IconMat::Gloss : IconMat::Metal).At({});
    AddNugget(mesh, {0.07f, 0.02f, -0.12f}, {0.03f, 0.024f, 0.026f}, 34, color);
    AddNugget(mesh, {-0.06f, 0.018f, -0.13f}, {0.024f, 0.02f, 0.022f}, 35, color * 0.92f);
    AddNugget(mesh, {0, 0.016f, -0.16f}, {0.02f, 0.017f, 0.018f}, 36, color);
}

void SulfurCrystals(IconMesh& mesh) {
    const Color bright = C("f2dc3c");
    const Color dull = C("d9b81e");
    // The profile pairs radius with height: it starts just below the foot, narrows slightly to a
    // shoulder and closes in a point. With radius 0.04 and height 0.2 the shoulder is 0.038 wide
    // at 0.15.
    const auto crystal = [&](Vector3 at, Vector3 euler, float radius, float height, Color color) {
        mesh.At(at, euler).FacetedLathe({{0, -0.01f}, {radius, 0}, {0.95f * radius, 0.75f * height}, {0, height}}, 6,
                                        color);
    };
    mesh.Use(IconMat::Gloss);
    crystal({}, {0, 10, 4}, 0.04f, 0.2f, bright);
    crystal({0.05f, 0, 0.02f}, {0, 30, -28}, 0.03f, 0.15f, dull);
    crystal({-0.05f, 0, 0.01f}, {0, 50, 30}, 0.032f, 0.16f, bright);
    crystal({0.01f, 0, 0.05f}, {-30, 0, -6}, 0.025f, 0.12f, dull);
    crystal({-0.02f, 0, -0.04f}, {28, 20, 10}, 0.026f, 0.13f, bright);
    // The last crystal leaves its tilt on the mesh, so the pose is reset before the base goes in.
    mesh.Use(IconMat::Stone).At({}).Rock({}, {0.1f, 0.035f, 0.09f}, 37, C("b8a878"), 0.15f, 1, 0.08f);
}

void Charcoal(IconMesh& mesh) {
    const auto coal = [&](Vector3 center, Vector3 size, int seed, float shade) {
        mesh.Rock(center, size, seed, C("2a2a2c") * shade, 0.2f, 1, 0.25f);
    };
    mesh.Use(IconMat::Satin).At({});
    coal({-0.06f, 0.05f, 0}, {0.08f, 0.05f, 0.06f}, 41, 1);
    coal({0.07f, 0.045f, 0.02f}, {0.07f, 0.045f, 0.055f}, 42, 1);
    coal({0, 0.11f, -0.01f}, {0.065f, 0.045f, 0.05f}, 43, 1.2f);
    coal({0, 0.03f, 0.09f}, {0.045f, 0.03f, 0.035f}, 44, 1);
    mesh.Use(IconMat::Glow).Rock({-0.09f, 0.025f, 0.08f}, {0.022f, 0.018f, 0.02f}, 45, C("ff7a2a"), 0.2f, 0, 0.1f);
}

void Powder(IconMesh& mesh) {
    const IconMesh::Profile sack{{0, 0},         {0.07f, 0.01f},   {0.085f, 0.06f}, {0.06f, 0.12f},
                                 {0.03f, 0.14f}, {0.045f, 0.165f}, {0.035f, 0.17f}};
    const IconMesh::Path tie{
        {-0.034f, 0.14f, 0}, {0, 0.137f, 0.035f}, {0.034f, 0.14f, 0}, {0, 0.143f, -0.035f}, {-0.034f, 0.14f, 0}};
    mesh.Use(IconMat::Canvas).At({-0.03f, 0, -0.02f}).Lathe(sack, 16, C("b59a74"));
    // Fills the mouth just under the rim at 0.17. The cloth is about 0.039 in radius at this
    // height, so a disc of 0.034 stays inside it.
    mesh.Use(IconMat::Matte).Disc({0, 0.168f, 0}, Vector3::Up, 0.034f, 12, C("2e2e30"));
    mesh.Use(IconMat::Cloth).Tube(tie, 0.006f, 6, C("8a3a2a"), IconMesh::Ends::Open);

    // The absolute value keeps the blend between 0 and 1, as the product of the sines is often
    // negative. Anything near or below the ground line gets one dark tone.
    const auto grain = [](Vector3 at, Vector3) {
        if (at.Y < 0.002f) return C("1c1c1e");
        return Color::Lerp(C("3a3a3e"), C("55555a"), std::abs(std::sin(900 * at.X) * std::sin(800 * at.Z)));
    };
    mesh.Use(IconMat::Matte).At({0.07f, 0, 0.07f}).Blob({}, {0.06f, 0.035f, 0.05f}, 9, 0.12f, grain, 14);
}

}  // namespace OstrelKethra::Client::IconModels
