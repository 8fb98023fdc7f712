// The two optical sights, with the origin where they sit on the rail.

#include <fmt/format.h>

#include "shared/combat/Attachments.h"
#include "weapons/WeaponMesh.h"
#include "weapons/WeaponModels.h"

namespace OstrelKethra::Client::WeaponModels {
namespace {

using namespace WeaponArt;

// Builds the scope and the holographic sight, each as a mesh made on request through SightMesh.
// The scope's round parts share one axis, whose height comes from the shared attachment data,
// while the holographic sight is a frame of boxes around an open window. Both go through the same
// cache, told apart by the sight's name.
constexpr Vector2 ScopeAxis{0, Attachments::ScopeHeight};

void AddScopeMount(WeaponMesh& mesh) {
    mesh.Use(Parkerized).Box({0, -0.005f, 0}, {0.022f, 0.012f, 0.1f}, 0.002f);
    for (const float z : {-0.035f, 0.035f}) {
        // The posts have a fixed height, while the rings around them follow ScopeAxis. If the
        // shared height changes, the posts need new numbers to reach the rings.
        mesh.Box({0, 0.0152f, z}, {0.014f, 0.0344f, 0.012f}, 0.0015f);
        mesh.Rod(z - 0.008f, z + 0.008f, 0.0155f, 16, ScopeAxis);
    }
}

void ScopeModel(WeaponMesh& mesh) {
    AddScopeMount(mesh);
    // The tube and the four pieces after it join end to end with equal radii, 0.0125 at the tube
    // and 0.0195 and 0.0175 at the bells. A changed radius has to be changed on both sides of its
    // joint.
    mesh.Use(Blued).Rod(-0.06f, 0.05f, 0.0125f, 16, ScopeAxis);
    mesh.Taper(0.05f, 0.07f, 0.0125f, 0.0195f, 16, ScopeAxis);
    mesh.Pipe(0.07f, 0.1f, 0.0195f, 0.0165f, 16, ScopeAxis);
    mesh.Pipe(-0.1f, -0.075f, 0.0175f, 0.0145f, 16, ScopeAxis);
    mesh.Taper(-0.075f, -0.06f, 0.0175f, 0.0125f, 16, ScopeAxis);
    mesh.Use(Bright)
        .Tube({0, 0.05f, 0}, {0, 0.062f, 0}, 0.0075f, 0.0075f, 12)
        .PinX({0.018f, ScopeAxis.Y, 0}, 0.0075f, 0.012f, 12);
    // The lenses are thin discs that just fill the bells' inner radii, set 0.003 in from the rims.
    mesh.Use(Glow, {30, 50, 70}).Rod(0.096f, 0.097f, 0.0165f, 16, ScopeAxis);
    mesh.Rod(-0.097f, -0.096f, 0.0145f, 16, ScopeAxis);
}

void HoloModel(WeaponMesh& mesh) {
    mesh.Use(Parkerized).Box({0, -0.006f, 0}, {0.026f, 0.016f, 0.06f}, 0.002f);
    for (const float z : {-0.012f, 0.012f}) mesh.Use(Bright).PinX({0.014f, -0.008f, z}, 0.0025f, 0.006f);
    // The two sides here and the bars above and below leave a window 0.03 wide, from height 0.0135
    // to 0.047.
    mesh.Use(Polymer, {70, 72, 66}).BoxPair({0.017f, 0.03f, 0.004f}, {0.004f, 0.042f, 0.045f}, 0.001f);
    mesh.Box({0, 0.049f, 0.004f}, {0.038f, 0.004f, 0.045f}, 0.001f)
        .Box({0, 0.011f, 0.004f}, {0.038f, 0.005f, 0.045f}, 0.001f);
    mesh.Use(Glow, {255, 70, 50}).Box({0, 0.015f, -0.018f}, {0.005f, 0.003f, 0.004f}, 0.0005f);
    mesh.Use(Bright).Box({0, 0.003f, -0.018f}, {0.008f, 0.01f, 0.008f}, 0.001f);
}

}  // namespace

// The name in the key keeps the two sights from sharing one cached mesh. An id other than Scope
// gets the holographic model.
const SlottedMesh& SightMesh(ItemId sight) {
    return CachedMesh(fmt::format("sight {}", NameOf(sight)), sight == ItemId::Scope ? ScopeModel : HoloModel);
}

}  // namespace OstrelKethra::Client::WeaponModels
