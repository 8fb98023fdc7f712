// A chainsaw. The rear handle runs along z through the origin, and the front one crosses above the engine.

#include "content/weapons/PartModels.h"
#include "settings/Convert.h"

namespace OstrelKethra::Client::PartModels {
namespace {

using namespace WeaponArt;

constexpr Color32 CasingOrange{235, 62, 6};
constexpr Color32 CasingGray{150, 150, 140};
constexpr Color32 BlackPlastic{9, 9, 10};
constexpr float BarX = 0.012f;
// Behind the casing's front end at z 0.29, so that the bar's root overlaps the engine.
constexpr float BarStartZ = 0.25f;
constexpr float BarHalfHeight = 0.034f;
constexpr float ToothHeight = 0.006f;

// A stadium of this half height, whose round nose lies at the bar's.
GunMesh::Outline BarOutline(Vector3 tip, float halfHeight) {
    // The nose's centre lies 0.04 behind the tip whatever the half height, so outlines of
    // different sizes stay concentric: 0.031 ends 0.009 short of the tip and 0.037 ends 0.003
    // short. The tip must lie beyond z 0.29, or the nose would start behind the bar's root and the
    // outline would fold back.
    const float noseZ = tip.Z - BarHalfHeight - ToothHeight;
    // Points are (z, y), running from the top rear over the nose to the bottom rear. AddChain
    // relies on this direction to find which side is outward.
    GunMesh::Outline outline{{BarStartZ, tip.Y + halfHeight}};
    for (int degrees = 90; degrees >= -90; degrees -= 30)
        outline.emplace_back(noseZ + halfHeight * CosDeg(degrees), tip.Y + halfHeight * SinDeg(degrees));
    outline.emplace_back(BarStartZ, tip.Y - halfHeight);
    return outline;
}

// Use sets the paint for the shapes after it until the next Use, so moving a line can recolour
// those that follow.
void AddEngine(WeaponMesh& body) {
    body.Use(DiyPaint, CasingOrange)
        .Slab({{0.065f, -0.02f}, {0.07f, 0.04f}, {0.1f, 0.074f}, {0.22f, 0.08f}, {0.275f, 0.055f}, {0.29f, -0.02f}},
              0.055f, 0.016f);
    body.Use(DiyPaint, CasingGray)
        .Slab({{0.06f, 0}, {0.295f, 0}, {0.3f, -0.06f}, {0.275f, -0.095f}, {0.075f, -0.095f}, {0.06f, -0.075f}}, 0.058f,
              0.012f);
    body.Use(DiyPaint, CasingOrange)
        .ExtrudeX({{0.17f, 0.01f}, {0.32f, 0.01f}, {0.335f, -0.02f}, {0.32f, -0.06f}, {0.17f, -0.075f}}, 0.03f, 0.068f,
                  0.008f);                                                               // The clutch's cover.
    body.Use(DiyPaint, BlackPlastic).PinX({-0.058f, -0.02f, 0.2f}, 0.052f, 0.016f, 20);  // The starter.
    body.Box({-0.06f, 0.05f, 0.2f}, {0.016f, 0.014f, 0.06f}, 0.005f).PinX({-0.06f, -0.06f, 0.098f}, 0.015f, 0.012f, 12);
    // The vents follow the casing's top, which climbs 0.006 over 0.12 of z: a step of 0.014
    // forward rises 0.0007.
    for (int vent = 0; vent < 5; ++vent)
        body.Box({0, 0.0765f + 0.0007f * vent, 0.145f + 0.014f * vent}, {0.06f, 0.002f, 0.006f});
    body.Use(DiyBlade).PinX({-0.066f, -0.02f, 0.2f}, 0.018f, 0.004f, 14);
    for (const float z : {0.265f, 0.298f}) body.PinX({0.07f, -0.022f, z}, 0.007f, 0.008f, 6);
    body.Use(DiyRust).Box({-0.025f, 0, 0.295f}, {0.05f, 0.07f, 0.03f}, 0.008f);  // The silencer.
}

// Only the z and y of `front` count, as its x is replaced. Moving that anchor shifts the grip and
// the bends beside it, while the handle's lower ends stay at the engine.
void AddHandles(WeaponMesh& body, Vector3 front) {
    body.Use(DiyTape).Rod(-0.07f, 0.07f, 0.016f, 14);
    body.Wire({{0.058f, -0.06f, 0.12f},
               {0.074f, 0.02f, 0.12f},
               {0.072f, 0.1f, front.Z},
               front.WithX(0.048f),
               front.WithX(-0.06f),
               {-0.092f, 0.11f, front.Z},
               {-0.1f, 0.02f, 0.13f},
               {-0.09f, -0.075f, 0.135f},
               {-0.05f, -0.1f, 0.14f}},
              0.014f, 12);
    // The guard loops under the rear grip and ends at z 0.08, inside the casing that starts at
    // 0.06.
    body.Use(DiyPaint, CasingOrange)
        .Strap({{-0.062f, 0},
                {-0.082f, -0.006f},
                {-0.092f, -0.04f},
                {-0.082f, -0.075f},
                {-0.055f, -0.084f},
                {0.08f, -0.084f}},
               0.036f, 0.018f);
    body.Use(DiyPaint, BlackPlastic)
        .Slab({{0.062f, -0.012f}, {0.062f, -0.034f}, {0.045f, -0.026f}, {0.025f, -0.012f}}, 0.005f,
              0.001f);                                                                              // The throttle.
    body.Strap({{0.245f, 0.06f}, {0.25f, 0.11f}, {0.24f, 0.15f}, {0.225f, 0.165f}}, 0.1f, 0.006f);  // The chain brake.
}

void AddChain(WeaponMesh& chain, Vector3 tip) {
    constexpr float Pitch = 0.022f;
    const GunMesh::Outline track = BarOutline(tip, BarHalfHeight + ToothHeight / 2);
    // Thinner than the bar, which reaches 0.003 to each side, but taller, so it shows only as a
    // rim around it.
    chain.Use(DiySteel, DarkSteel).ExtrudeX(track, BarX - 0.002f, BarX + 0.002f);
    chain.Use(DiyBlade);
    // The outline is not closed, so the rear edge between its last and first points gets no teeth.
    for (std::size_t edge = 0; edge + 1 < track.size(); ++edge) {
        // Turning the run a quarter left points away from the bar: along the top, (1, 0) gives (0,
        // 1).
        const Vector2 run = track[edge + 1] - track[edge], along = run.Normalized(), out{-along.Y, along.X};
        // Spacing restarts on each edge, and stopping half a pitch early keeps the last tooth off
        // the next edge's first. A nose edge is about 0.019 long and gets one tooth.
        for (float distance = 0; distance < run.Length() - Pitch / 2; distance += Pitch) {
            // Sunk 0.002 into the track so that no gap shows; the tooth's top then stands 0.004
            // above it.
            const Vector2 root = track[edge] + along * distance - out * 0.002f;
            chain.ExtrudeX(
                {root, root + out * 0.003f, root + along * 0.013f + out * ToothHeight, root + along * 0.011f},
                BarX - 0.004f, BarX + 0.004f);
        }
    }
}

}  // namespace

void Chainsaw(const WeaponAnchors::Set& anchors, Parts& parts) {
    const Vector3 tip = ToVector3(anchors.Muzzle);
    WeaponMesh& body = parts[WeaponAnchors::Body];
    AddEngine(body);
    AddHandles(body, ToVector3(anchors.Support));
    body.Use(DiyPaint, CasingGray)
        .ExtrudeX(BarOutline(tip, BarHalfHeight - 0.003f), BarX - 0.003f, BarX + 0.003f, 0.001f);
    body.Use(DiySteel).PinX({BarX, tip.Y, tip.Z - 0.042f}, 0.008f, 0.008f, 10);
    // The chain gets a part of its own, while everything else goes into the body.
    AddChain(parts["Part_Chain"], tip);
}

}  // namespace OstrelKethra::Client::PartModels
