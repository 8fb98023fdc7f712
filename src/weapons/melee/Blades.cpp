/*
 * Builds four bladed weapons by adding simple solids to the caller's mesh. Z runs along each
 * weapon, the butt at negative z and the tip at positive z. Outlines given to Slab and SlabPair
 * are (z, y) pairs, while those given to ExtrudeZ are (x, y). Use picks the finish, which holds
 * for the calls after it until the next Use, so moving a call can change its finish.
 */
#include <cmath>

#include "weapons/WeaponBuilders.h"

namespace OstrelKethra::Client::WeaponBuilders {
namespace {

using namespace WeaponArt;
using Outline = GunMesh::Outline;
using Outlines::Ellipse;

// Cross-sections sampled along the blade. Positions are divided by this less one, so it has to be
// at least 2.
constexpr int KatanaStations = 15;

void AddKatanaHandle(WeaponMesh& mesh) {
    mesh.Use(Wrap).ExtrudeZ(Ellipse(0.0135f, 0.0175f, 12), -0.25f, 0.015f, 0.003f);
    // Nine diamonds centred from z -0.232 to -0.008. Each is 0.018 long at a pitch of 0.028, which
    // leaves 0.01 of wrap between neighbours.
    for (int turn = 0; turn < 9; ++turn) {
        const float z = -0.232f + 0.028f * turn;
        mesh.Use(Ivory).SlabPair({{z - 0.009f, 0}, {z, 0.008f}, {z + 0.009f, 0}, {z, -0.008f}}, 0.0122f, 0.0134f);
        for (const float y : {0.0172f, -0.0172f})
            mesh.Use(Wrap).Bar({0, y, z - 0.012f}, {0, y, z + 0.012f}, 0.026f, 0.0024f, 0.0008f);
    }
    // The two ornaments sit on opposite sides and are staggered along the handle, at -0.13 and
    // -0.1.
    mesh.Use(Brass)
        .Box({0.0136f, 0, -0.13f}, {0.003f, 0.012f, 0.026f}, 0.0012f)
        .Box({-0.0136f, 0, -0.1f}, {0.003f, 0.012f, 0.026f}, 0.0012f);
    // Starts beyond the handle's end at -0.25 and overlaps it by 0.002, so no gap shows at the
    // butt.
    mesh.Use(Blued).ExtrudeZ(Ellipse(0.0148f, 0.0192f, 12), -0.262f, -0.248f, 0.003f);
}

void AddKatanaGuard(WeaponMesh& mesh) {
    // The guard is a stack whose layers share their end planes: collar to 0.015, plate to 0.022,
    // second collar to 0.025. Shifting one layer means shifting its neighbours.
    mesh.Use(Brass).ExtrudeZ(Ellipse(0.017f, 0.021f, 14), 0.011f, 0.015f, 0.0006f);
    mesh.Use(Blued).ExtrudeZ(Ellipse(0.0375f, 0.0375f, 24), 0.015f, 0.022f, 0.0015f);
    // The rim is 0.0008 deeper than the plate on both faces and wider than it, 0.0392 against
    // 0.0375.
    mesh.Use(Parkerized).Tube({0, 0, 0.0142f}, {0, 0, 0.0228f}, 0.0392f, 0.0392f, 24, false, false, 0.0355f);
    mesh.Use(Brass).ExtrudeZ(Ellipse(0.0165f, 0.0205f, 14), 0.022f, 0.025f);
    // Still brass. It reaches z 0.052, where the blade's outline begins.
    mesh.ExtrudeZ({{-0.0045f, -0.016f}, {0.0045f, -0.016f}, {0.0042f, 0.0145f}, {-0.0042f, 0.0145f}}, 0.022f, 0.052f,
                  0.0012f);
}

void AddKatanaBlade(WeaponMesh& mesh) {
    Outline blade, edge;
    for (int i = 0; i < KatanaStations; ++i) {
        const float along = static_cast<float>(i) / (KatanaStations - 1);
        // The square makes the back curve more towards the tip. Halfway, at station 7, z is 0.382
        // and y is 0.01825. The edge there lies 0.0275 lower, at -0.00925, since the blade narrows
        // from 0.031 to 0.024.
        blade.emplace_back(0.052f + 0.66f * along, 0.0135f + 0.019f * along * along);
        edge.push_back(blade.back() - Vector2{0, 0.031f - 0.007f * along});
    }
    blade.insert(blade.end(), {{0.752f, 0.0365f}, {0.722f, 0.0195f}});
    // The outline runs out along the back, round the tip and home along the edge. The edge goes in
    // reversed because in its own order the outline would cross itself.
    blade.insert(blade.end(), edge.rbegin(), edge.rend());
    mesh.Use(Bright).Slab(blade, 0.0032f, 0.0016f);

    Outline temperLine;
    // The band runs outwards just inside the edge and returns higher up on a wave. Its width
    // swings between 0.0045 and 0.0085.
    for (const Vector2 point : edge) temperLine.push_back(point + Vector2{0, 0.0005f});
    temperLine.emplace_back(0.724f, 0.02f);
    for (int i = KatanaStations - 1; i >= 0; --i)
        temperLine.push_back(edge[i] + Vector2{0, 0.007f + 0.002f * std::sin(1.7f * i)});
    mesh.Slab(temperLine, 0.0018f, 0.0006f);
}

}  // namespace

void Katana(WeaponMesh& mesh) {
    AddKatanaHandle(mesh);
    AddKatanaGuard(mesh);
    AddKatanaBlade(mesh);
}

void Machete(WeaponMesh& mesh) {
    // Between z 0.03 and -0.03 the underside alternates between -0.018 and -0.014, which gives the
    // grip its scallops.
    mesh.Use(Polymer).Slab({{-0.085f, 0.012f},
                            {0.055f, 0.014f},
                            {0.06f, -0.016f},
                            {0.03f, -0.018f},
                            {0.018f, -0.014f},
                            {0.006f, -0.018f},
                            {-0.006f, -0.014f},
                            {-0.018f, -0.018f},
                            {-0.03f, -0.014f},
                            {-0.06f, -0.016f},
                            {-0.09f, -0.024f},
                            {-0.098f, -0.01f}},
                           0.0125f, 0.004f);
    mesh.Use(Bore).PinX({0, -0.006f, -0.082f}, 0.0035f, 0.0256f);
    for (const float z : {-0.04f, 0.025f}) mesh.Use(Bright).PinX({0, -0.001f, z}, 0.0035f, 0.0262f);
    mesh.Use(Blued).Slab({{0.055f, 0.012f},
                          {0.45f, 0.016f},
                          {0.5f, 0.008f},
                          {0.535f, -0.012f},
                          {0.5f, -0.04f},
                          {0.42f, -0.05f},
                          {0.25f, -0.042f},
                          {0.1f, -0.03f},
                          {0.055f, -0.022f}},
                         0.0022f, 0.0012f);
    // This strip straddles the lower outline of the blade above. At z 0.25 the blade ends at y
    // -0.042 and the strip spans -0.046 to -0.036. A change to the blade's lower points needs the
    // same change here, on both sides of the strip.
    mesh.Use(Bright).Slab({{0.06f, -0.0255f},
                           {0.1f, -0.0335f},
                           {0.25f, -0.046f},
                           {0.42f, -0.054f},
                           {0.502f, -0.0435f},
                           {0.537f, -0.012f},
                           {0.528f, -0.012f},
                           {0.497f, -0.035f},
                           {0.42f, -0.044f},
                           {0.25f, -0.036f},
                           {0.1f, -0.025f},
                           {0.06f, -0.019f}},
                          0.0012f);
}

void Sword(WeaponMesh& mesh) {
    mesh.Use(Wrap, {105, 70, 45}).ExtrudeZ(Ellipse(0.0135f, 0.0165f, 12), -0.15f, 0.012f);
    // Six ridges 0.006 long at a pitch of 0.026, the last ending at z 0.001, short of the grip's
    // end.
    for (int ridge = 0; ridge < 6; ++ridge) mesh.Rod(-0.135f + 0.026f * ridge, -0.129f + 0.026f * ridge, 0.0148f, 12);
    mesh.Use(Parkerized).Taper(-0.19f, -0.15f, 0.022f, 0.02f, 12);
    mesh.Taper(-0.15f, -0.14f, 0.02f, 0.014f, 12);
    // Fills z 0.012 to 0.034, from the end of the grip to the start of the blade.
    mesh.ExtrudeZ({{0.006f, 0.095f},
                   {-0.006f, 0.095f},
                   {-0.008f, 0.04f},
                   {-0.015f, 0},
                   {-0.008f, -0.04f},
                   {-0.006f, -0.095f},
                   {0.006f, -0.095f},
                   {0.008f, -0.04f},
                   {0.015f, 0},
                   {0.008f, 0.04f}},
                  0.012f, 0.034f, 0.003f);
    mesh.Use(Bright).Slab({{0.034f, 0.026f}, {0.8f, 0.019f}, {0.87f, 0}, {0.8f, -0.019f}, {0.034f, -0.026f}}, 0.0034f,
                          0.0026f);
    mesh.Use(Blued).SlabPair({{0.054f, 0.0045f}, {0.62f, 0.003f}, {0.64f, 0}, {0.62f, -0.003f}, {0.054f, -0.0045f}},
                             0.0029f, 0.0036f);
}

void BoneKnife(WeaponMesh& mesh) {
    mesh.Use(Wrap, {125, 90, 60}).ExtrudeZ(Ellipse(0.013f, 0.016f, 12), -0.085f, 0.03f);
    for (int turn = 0; turn < 5; ++turn)
        mesh.Taper(-0.075f + 0.022f * turn, -0.062f + 0.022f * turn, 0.0145f, 0.0175f, 12);
    mesh.Use(Ivory, {225, 214, 186}).Taper(-0.105f, -0.082f, 0.02f, 0.015f, 12);
    Outline blade{{0.03f, 0.014f}, {0.12f, 0.012f}, {0.2f, 0.004f}, {0.235f, -0.002f}, {0.2f, -0.012f}};
    // The outline is coming back from the tip here, so the teeth go in with falling z. Tooth 0 has
    // its point at z 0.17 and its notch at 0.157, and tooth 4 ends at 0.053. A sixth would reach
    // 0.027, past the closing point at 0.03, and fold the outline.
    for (int tooth = 0; tooth < 5; ++tooth)
        blade.insert(blade.end(), {{0.17f - 0.026f * tooth, -0.017f}, {0.157f - 0.026f * tooth, -0.012f}});
    blade.emplace_back(0.03f, -0.014f);
    // Takes the tinted ivory set for the butt, as no Use comes between.
    mesh.Slab(blade, 0.004f, 0.0025f);
}

}  // namespace OstrelKethra::Client::WeaponBuilders
