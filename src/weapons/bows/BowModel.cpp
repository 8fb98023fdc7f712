// The bow's riser, limbs and string.

#include "base/Math.h"
#include "weapons/WeaponBuilders.h"
#include "weapons/bows/Bow.h"
#include "weapons/parts/DiyWeapons.h"

namespace OstrelKethra::Client {
namespace {

using namespace WeaponArt;
using namespace WeaponModels;

constexpr Color32 LimbTint{240, 224, 200};
constexpr Color32 GripTint{106, 80, 64};
constexpr int LimbSegments = 10;

// Points are taken relative to the limb's root, which makes the root the pivot when the limb
// bends. The lower limb is the upper one mirrored in y.
void AddLimb(WeaponMesh& mesh, bool up) {
    const auto pointAt = [&](float height, float z) {
        return Vector3{0, up ? height : -height, z} - LimbRootPoint(up);
    };
    const auto jointAt = [&](int joint) {
        // Joints are evenly spaced in height: 0 is at 0.1, 5 at 0.36 and 10 at 0.62.
        const float height = LimbRoot + (BowHalf - LimbRoot) * joint / LimbSegments;
        return pointAt(height, LimbZ(height));
    };
    const auto radiusAt = [](int joint) { return 0.017f - 0.01f * joint / LimbSegments; };
    mesh.Use(WoodRaw, LimbTint);
    for (int i = 0; i < LimbSegments; ++i)
        mesh.Tube(jointAt(i), jointAt(i + 1), radiusAt(i), radiusAt(i + 1), 8, i == 0, i == LimbSegments - 1);
    // The binding runs a little past the tip, to 0.632. It takes its depth from BowHalf, as the
    // curve is flat beyond there.
    mesh.Use(Wrap, {60, 45, 35})
        .Tube(pointAt(0.59f, LimbZ(0.59f)), pointAt(0.632f, LimbZ(BowHalf) - 0.004f), 0.0085f, 0.006f, 8);
}

void AddUnitString(WeaponMesh& mesh) {
    if (DiyWeapons::Enabled && WeaponAnchors::Has(ItemId::Bow))
        mesh.Use(DiyRope, {70, 66, 58});
    else
        mesh.Use(Ivory, StringTint);
    // The ends stay open, and the length must be exactly 1 because Span uses the z scale as the
    // length.
    mesh.Tube({}, Vector3::Forward, StringRadius, StringRadius, 5, false, false);
}

}  // namespace

// The weights add up to 1, so the curve reaches exactly -BowBrace at the tip and agrees with
// LimbTipPoint. At half height it is 0.21 * (0.76 * 0.25 + 0.24 * 0.0625), about 0.043 back.
float WeaponModels::LimbZ(float height) {
    const float squared = Square(Clamp01(height / BowHalf));
    return -BowBrace * (0.76f * squared + 0.24f * Square(squared));
}

Vector3 WeaponModels::LimbRootPoint(bool up) {
    return {0, up ? LimbRoot : -LimbRoot, LimbZ(LimbRoot)};
}

Vector3 WeaponModels::LimbTipPoint(bool up) {
    return {0, up ? BowHalf : -BowHalf, -BowBrace};
}

const SlottedMesh& WeaponModels::Limb(bool up) {
    return CachedMesh(up ? "bow limb up" : "bow limb down", [up](WeaponMesh& mesh) { AddLimb(mesh, up); });
}

const SlottedMesh& WeaponModels::UnitString() {
    return CachedMesh("bow string", AddUnitString);
}

// Builds only the rigid middle; limbs and string are separate nodes because they move. The riser's
// outer ends share the limbs' root points and starting radius of 0.017, so a change to one needs
// the other to keep the joint closed.
void WeaponBuilders::BowBody(WeaponDraft& draft) {
    WeaponMesh& riser = draft.Body;
    riser.Use(WoodRaw, LimbTint).Tube(LimbRootPoint(false), {0, -0.06f, 0}, 0.017f, 0.019f, 10);
    riser.Tube({0, 0.06f, 0}, LimbRootPoint(true), 0.019f, 0.017f, 10);
    riser.Use(Wrap, GripTint).Tube({0, -0.062f, 0}, {0, 0.062f, 0}, 0.021f, 0.021f, 12);
    for (int turn = 0; turn < 5; ++turn) {
        const float y = -0.05f + 0.025f * turn;
        riser.Tube({0, y, 0}, {0, y + 0.006f, 0}, 0.0225f, 0.0225f, 12, false, false);
    }
    riser.Use(WoodWorn, {150, 110, 80}).Box({-0.012f, 0.07f, 0.004f}, {0.012f, 0.006f, 0.03f}, 0.002f);
    draft.Rig.Muzzle = {0, 0.075f, 0.3f};
}

}  // namespace OstrelKethra::Client
