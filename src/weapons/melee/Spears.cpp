/*
 * Builds two spears along Z from tapered shafts, with the grip's wrap around z 0. Both points end
 * at a named constant, so a change to that constant reshapes the mesh.
 */
#include "weapons/WeaponBuilders.h"

namespace OstrelKethra::Client::WeaponBuilders {

using namespace WeaponArt;

void IronSpear(WeaponMesh& mesh) {
    mesh.Use(WoodWorn).Taper(-0.9f, 0.96f, 0.0158f, 0.0148f, 10);
    mesh.Use(Wrap, {120, 80, 50}).Rod(-0.12f, 0.15f, 0.0174f, 10);
    mesh.Use(Parkerized).Taper(-0.93f, -0.9f, 0.012f, 0.0172f, 10);
    mesh.Taper(0.94f, 1.07f, 0.0185f, 0.0118f, 10);
    mesh.Use(Bright).PinX({0, 0, 0.975f}, 0.003f, 0.037f);
    // Outline points are (z, x). IronSpearTipZ has to stay above 1.2, or the outline folds back on
    // itself.
    mesh.ExtrudeY({{1.06f, -0.012f},
                   {1.13f, -0.031f},
                   {1.2f, -0.022f},
                   {IronSpearTipZ, 0},
                   {1.2f, 0.022f},
                   {1.13f, 0.031f},
                   {1.06f, 0.012f}},
                  -0.0042f, 0.0042f, 0.0034f);
    // A ridge through the blade: it reaches 0.0072 from the axis and the blade 0.0042, so 0.003
    // stands out on both faces.
    mesh.ExtrudeZ({{0.004f, 0}, {0, 0.0072f}, {-0.004f, 0}, {0, -0.0072f}}, 1.06f, 1.27f);
}

void WoodSpear(WeaponMesh& mesh) {
    mesh.Use(WoodRaw).Taper(-0.95f, 0.98f, 0.0155f, 0.0135f, 10);
    for (const float knot : {-0.6f, 0.35f, 0.7f}) mesh.Taper(knot, knot + 0.02f, 0.0168f, 0.0145f, 10);
    mesh.Taper(0.98f, 1.08f, 0.0135f, 0.0085f, 10);
    // Begins with the radius the taper before it ended on, so only the colour changes at the
    // joint.
    mesh.Use(WoodRaw, {70, 55, 45}).Taper(1.08f, WoodSpearTipZ, 0.0085f, 0.0008f, 10);
    mesh.Use(Wrap, {190, 170, 140}).Rod(-0.12f, 0.14f, 0.0172f, 10);
    for (int turn = 0; turn < 6; ++turn) mesh.Rod(-0.115f + 0.05f * turn, -0.107f + 0.05f * turn, 0.0182f, 10);
}

}  // namespace OstrelKethra::Client::WeaponBuilders
