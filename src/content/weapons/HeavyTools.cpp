// The two long-hafted tools. The haft leaves room below the hands for them to slide, and the working end faces +y.

#include "content/weapons/PartModels.h"

namespace OstrelKethra::Client::PartModels {
namespace {

using namespace WeaponArt;

constexpr float HaftBottom = -0.21f;
constexpr Color32 AxeRed{120, 12, 8};
constexpr Color32 HazardYellow{210, 120, 8};

// Lofted along +y, so that a station is (y, half thickness, half length along the haft, offset down the haft).
void AddHead(WeaponMesh& mesh, float z, const GunMesh::Outline& section, const std::vector<Vector4>& stations) {
    // The turn takes z to +y and y to -z, hence an offset that counts down the haft: 0.02 with the
    // head at 0.56 puts a station's middle at z = 0.54. The head takes the material of the last
    // Use, so callers set that first.
    mesh.Push({0, 0, z}, Quaternion::Euler(-90, 0, 0));
    mesh.LoftZ(section, stations).Pop();
}

// Reaches from -1 to 1 both ways, so that the scales in a station are the head's real half sizes.
// The chamfers shrink along with them.
GunMesh::Outline ChamferedSquare() {
    return {{-0.7f, -1}, {0.7f, -1}, {1, -0.8f}, {1, 0.8f}, {0.7f, 1}, {-0.7f, 1}, {-1, 0.8f}, {-1, -0.8f}};
}

}  // namespace

void HeavyAxe(const WeaponAnchors::Set& anchors, Parts& parts) {
    // The haft runs on to 0.615 and so shows about 0.012 above the head, whose top is near 0.603
    // there.
    constexpr float HeadZ = 0.56f;
    // The haft is bent to pass through the lower hand: it keeps this offset up to the support
    // anchor and comes back to 0 at the origin. For the stations to stay in rising order,
    // Support.Z must lie between -0.155, where the tape begins, and 0.
    const float lowerHand = anchors.Support.Y;
    WeaponMesh& mesh = parts[WeaponAnchors::Body];
    mesh.Use(DiyWood).LoftZ(Outlines::Ellipse(0.015f, 0.0185f, 14), {{HaftBottom, 1.1f, 1.35f, -0.004f},
                                                                     {-0.19f, 1.15f, 1.35f, -0.005f},
                                                                     {-0.16f, 1, 1, lowerHand},
                                                                     {anchors.Support.Z, 1, 1, lowerHand},
                                                                     {0, 1, 1, 0},
                                                                     {0.2f, 0.95f, 1, 0.006f},
                                                                     {0.4f, 0.95f, 1.1f, 0.002f},
                                                                     {0.5f, 0.95f, 1.25f, 0},
                                                                     {0.615f, 0.85f, 1.2f, 0}});
    // Follows the bend of the haft, about 0.001 outside it. The last offset is read off the haft's
    // own run from 0 to 0.006 over 0.2, which gives 0.0021 at z = 0.07. Change the two lofts
    // together.
    mesh.Use(DiyTape).LoftZ(
        Outlines::Ellipse(0.0159f, 0.0194f, 14),
        {{-0.155f, 1, 1, lowerHand}, {anchors.Support.Z, 1, 1, lowerHand}, {0, 1, 1, 0}, {0.07f, 1, 1, 0.002f}});
    mesh.Use(DiySteel).LoftZ(Outlines::Ellipse(0.016f, 0.0245f, 14),
                             {{0.45f, 1, 0.96f, 0.001f}, {0.52f, 1, 1.04f, 0}});  // Guards the haft against a miss.
    mesh.Use(DiyPaint, AxeRed);
    AddHead(mesh, HeadZ, ChamferedSquare(),
            {{-0.06f, 0.016f, 0.034f, 0},
             {-0.054f, 0.021f, 0.04f, 0},
             {0.025f, 0.022f, 0.044f, 0},
             {0.06f, 0.015f, 0.047f, 0.003f},
             {0.1f, 0.01f, 0.064f, 0.012f},
             {0.135f, 0.0065f, 0.086f, 0.02f}});
    mesh.Use(DiyBlade);
    // Begins with the very station that ends the painted part, so that the two materials meet
    // without a step; edit both at once. The edge ends 0.0006 thick, not at zero.
    AddHead(mesh, HeadZ, ChamferedSquare(),
            {{0.135f, 0.0065f, 0.086f, 0.02f},
             {0.152f, 0.0035f, 0.094f, 0.022f},
             {0.165f, 0.0012f, 0.07f, 0.021f},
             {0.17f, 0.0003f, 0.035f, 0.02f}});
    // The pins are 0.046 long and the head is about 0.043 thick here, so their ends show on both
    // cheeks.
    for (const float z : {-0.018f, 0.018f}) mesh.PinX({0, 0, HeadZ + z}, 0.005f, 0.046f);
}

// The anchors go unread, since this haft is straight, but the parameter is needed to fit the
// Generator type that the models are registered with.
void StoneCrusher(const WeaponAnchors::Set&, Parts& parts) {
    constexpr float HeadZ = 0.56f;
    WeaponMesh& mesh = parts[WeaponAnchors::Body];
    mesh.Use(DiyPaint, HazardYellow).Rod(HaftBottom, 0.615f, 0.0152f, 14);
    mesh.Use(DiyTape).Rod(-0.19f, 0.09f, 0.017f, 14);
    mesh.Use(DiySteel, DarkSteel).Rod(HaftBottom - 0.004f, -0.188f, 0.022f, 6);
    // The wide end, at 0.52, goes just inside the head, whose underside is at 0.56 - 0.041 =
    // 0.519. The nut above starts at 0.6 for the same reason.
    mesh.Taper(0.44f, 0.52f, 0.017f, 0.025f, 14);
    mesh.Rod(0.6f, 0.622f, 0.022f, 6);
    mesh.Use(DiySteel);
    AddHead(mesh, HeadZ, ChamferedSquare(),
            {{-0.115f, 0.036f, 0.036f, 0},
             {-0.105f, 0.044f, 0.044f, 0},
             {-0.06f, 0.044f, 0.044f, 0},
             {-0.045f, 0.036f, 0.04f, 0},
             {0.045f, 0.036f, 0.042f, 0},
             {0.075f, 0.025f, 0.031f, 0.002f},
             {0.15f, 0.015f, 0.019f, 0.012f}});
    mesh.Use(DiyBlade);
    AddHead(mesh, HeadZ, ChamferedSquare(),
            {{0.15f, 0.015f, 0.019f, 0.012f}, {0.19f, 0.008f, 0.011f, 0.021f}, {0.225f, 0.001f, 0.001f, 0.032f}});
    // Four-sided tubes that narrow from 0.017 to 0.003 make the teeth of the striking face. They
    // start at -0.114, 0.001 behind the face at -0.115, so that no gap shows. The outer loop also
    // sets the two bolts, at y = 1.4 * 0.018 = 0.0252 either way.
    for (const float across : {-0.018f, 0.018f}) {
        for (const float along : {-0.018f, 0.018f})
            mesh.Tube({across, -0.114f, HeadZ + along}, {across, -0.132f, HeadZ + along}, 0.017f, 0.003f, 4);
        mesh.PinX({0, 1.4f * across, HeadZ}, 0.008f, 0.082f, 6);
    }
    // The band is 0.076 wide, between the head's 0.072 and the bolts' 0.082, so it stands out from
    // the steel and the bolts stand out from it.
    mesh.Use(DiyRust).Box({0, 0, HeadZ}, {0.076f, 0.078f, 0.05f}, 0.002f);
}

}  // namespace OstrelKethra::Client::PartModels
