/*
 * Draws armour and garments into an IconMesh, each in the look of a Kit or a Make. Kits take their
 * material and two stripe colours from one table, while boots and gloves get theirs from small
 * functions that choose by make. The chest's plate, straps and rivets are all placed through
 * ChestPoint, so they follow the same curved surface. Material and transform stay set on the mesh
 * from one part to the next, so helpers that change them affect what is drawn after them.
 */
#include "icons/shapes/Clothing.h"

#include <cmath>

namespace OstrelKethra::Client::IconModels {
namespace {

constexpr auto Open = IconMesh::Ends::Open;
constexpr float Sides[] = {-1, 1};
// The grid of the chest plate, and also the range of ChestPoint's arguments: columns run from 0 to
// 14 and rows from 0 to 8, both ends included.
constexpr int ChestColumns = 14;
constexpr int ChestRows = 8;

struct KitLook {
    IconMat Mat;
    const char* Stripes[2];
};

// Indexed by the value of Kit, so the rows must keep the order of that enum.
constexpr KitLook KitLooks[] = {
    {IconMat::Planks, {"a0784c", "8a643e"}},  // Wood
    {IconMat::Metal, {"9aa0a8", "8a9098"}},   // Metal
    {IconMat::Satin, {"eadfc4", "d8caa8"}},   // Bone
    {IconMat::Cloth, {"8a5e38", "7a5230"}},   // Hide
    {IconMat::Cloth, {"8e8a4e", "7a7642"}},   // Fibre
};

IconMat KitMat(Kit kit) {
    return KitLooks[static_cast<int>(kit)].Mat;
}

Color KitColor(Kit kit, int stripe) {
    // Any stripe from zero up is allowed and the two colours alternate: 0, 2 and 4 give the first,
    // 1 and 3 the second.
    return C(KitLooks[static_cast<int>(kit)].Stripes[stripe % 2]);
}

void AddRivet(IconMesh& mesh, Vector3 at, float radius, int seed, Color color) {
    mesh.Use(IconMat::Chrome).At(at).Blob({}, Vector3::Uniform(radius), seed, 0, color, 6);
    // Puts the transform back to the origin, but the material stays Chrome, so the caller has to
    // choose its own again before the next part.
    mesh.At({});
}

// Draws one eye and one horn for each side, mirrored by the sign of `side`. The eye's disc faces
// up and is pitched by -90 degrees to look along -z, the way the helmet faces.
void AddSkullFeatures(IconMesh& mesh) {
    for (const float side : Sides) {
        mesh.Use(IconMat::Matte)
            .At({0.035f * side, 0.07f, -0.098f}, {-90, 0, 0})
            .Disc({}, Vector3::Up, 0.018f, 10, C("2a2018"));
        const IconMesh::Path horn = Trace(8, [=](float along) {
            return Vector3((0.07f + 0.06f * along) * side, 0.11f + 0.06f * along - 0.02f * Square(along),
                           -0.02f - 0.02f * along);
        });
        // The horn narrows from 17 mm at the root to 3 mm at the tip. Both functions divide by 8
        // because the path has 8 steps.
        const auto radius = [](int point) { return 0.017f - 0.014f * point / 8; };
        const auto color = [](int point) { return Color::Lerp(C("d8caa8"), C("fff6e0"), point / 8.0f); };
        mesh.Use(IconMat::Satin).At({}).Tube(horn, radius, 8, color);
    }
}

// The plate widens towards the shoulders, bulges most at mid-height, and dips at the neck.
Vector3 ChestPoint(float column, float row, float inset) {
    // Column 0 gives -1, column 7 gives 0 and column 14 gives 1. The half width then grows from
    // 0.164 at the bottom row to 0.194 at the top.
    const float across = column / ChestColumns * 2 - 1;
    const float up = row / ChestRows;
    // On the grid this touches only rows 7 and 8, near the middle. In the centre the edge drops by
    // 0.35 * 0.12 = 0.042.
    const float neck = up > 0.86f ? Max(0.35f - std::abs(across), 0.0f) * 0.12f : 0;
    // `inset` shifts the point along z: a positive one goes behind the plate, a negative one in
    // front of it. The bulge is zero at the side edges and 0.09 in the centre at mid-height.
    return {across * 0.2f * (0.82f + 0.25f * up - 0.1f * up * up * up), up * 0.32f - neck,
            inset - 0.09f * std::cos(across * Pi / 2) * (0.7f + 0.3f * std::sin(up * Pi))};
}

Color PanelColor(Kit kit, int column, int row) {
    // Even rows are plain hide, and on odd rows the two bone colours alternate from column to
    // column.
    if (kit == Kit::Bone) return row % 2 == 0 ? KitColor(Kit::Hide, 0) : KitColor(kit, column + row);
    // Halving the column makes each wooden plank two columns wide, so the 14 columns show seven
    // planks.
    return KitColor(kit, kit == Kit::Wood ? column / 2 : 0);
}

void AddChestPlate(IconMesh& mesh, Kit kit) {
    constexpr float Thickness = 0.012f;
    mesh.Use(KitMat(kit)).At({});
    for (int column = 0; column < ChestColumns; ++column) {
        for (int row = 0; row < ChestRows; ++row) {
            const auto front = [&](int right, int up) { return ChestPoint(column + right, row + up, 0); };
            const auto back = [&](int right, int up) { return ChestPoint(column + right, row + up, Thickness); };
            const Color color = PanelColor(kit, column, row);
            mesh.FlatQuad(front(0, 0), front(0, 1), front(1, 1), front(1, 0), color);
            // The inner face lies 12 mm behind the outer one, is darker, and has its corners in
            // the opposite order so that it faces the other way.
            mesh.FlatQuad(back(0, 0), back(1, 0), back(1, 1), back(0, 1), color * 0.55f);
        }
    }
}

// Sets no material of its own but goes on with the plate's, so it has to be called after
// AddChestPlate.
void AddShoulder(IconMesh& mesh, Kit kit, float side) {
    if (kit == Kit::Hide) {
        const IconMesh::Path strap{
            {0.13f * side, 0.304f, -0.06f}, {0.15f * side, 0.35f, 0}, {0.14f * side, 0.304f, 0.07f}};
        mesh.Tube(strap, 0.018f, 6, KitColor(kit, 1), IconMesh::Ends::Capped, 0.4f);
        return;
    }
    mesh.At({0.19f * side, 0.288f, 0}, {0, 0, -30 * side}, {1, 0.55f, 1});
    // The transform is reset because the tilt and the squash would otherwise carry over to the
    // next shoulder and the straps.
    mesh.Blob({}, {0.07f, 0.06f, 0.08f}, side < 0 ? 2 : 4, 0.02f, KitColor(kit, 1), 12).At({});
}

struct Fabric {
    IconMat Mat;
    Color Main;
    Color Dark;
};

Fabric WrapFabric() {
    return {IconMat::Cloth, KitColor(Kit::Fibre, 0), KitColor(Kit::Fibre, 1) * 0.8f};
}

// Shaft is the height of the leg part and Sole the thickness of the sole, where zero means that
// there is none. Boot unpacks the fields by position.
struct BootCut {
    Fabric Look;
    float Shaft;
    float Sole;
};

BootCut BootCutOf(Make make) {
    if (make == Make::Wraps) return {WrapFabric(), 0.03f, 0};
    if (make == Make::Leather) return {{IconMat::Cloth, KitColor(Kit::Hide, 0), C("3a2a1c")}, 0.12f, 0.016f};
    return {{IconMat::Canvas, C("3a3b36"), C("161616")}, 0.15f, 0.022f};
}

Fabric GloveFabric(Make make) {
    if (make == Make::Wraps) return WrapFabric();
    if (make == Make::Leather) return {IconMat::Cloth, KitColor(Kit::Hide, 0), C("5a3c24")};
    return {IconMat::Canvas, C("4a4d44"), C("1c1d1b")};
}

}  // namespace

void Helmet(IconMesh& mesh, Kit kit) {
    constexpr float Oval = 0.92f;
    IconMesh::Profile dome;
    for (int point = 0; point <= 10; ++point)
        dome.emplace_back(0.11f * CosDeg(9.0f * point), 0.03f + 0.105f * SinDeg(9.0f * point));
    // The cosine of 90 degrees may not come out as exactly zero, and the dome has to close on the
    // axis.
    dome.back().X = 0;
    mesh.Use(KitMat(kit)).At({});
    if (kit == Kit::Wood) {
        mesh.FacetedLathe(
            dome, 12, [](int point) { return KitColor(Kit::Wood, point); }, Oval);
    } else {
        mesh.Lathe(dome, 24, KitColor(kit, 0), Oval);
    }

    const float brim = kit == Kit::Metal ? 0.135f : 0.116f;
    const Color brimColor = kit == Kit::Wood ? C("6a4a30") : kit == Kit::Metal ? C("7e848c") : KitColor(kit, 1);
    mesh.Lathe({{0.104f, 0.012f}, {brim, 0.02f}, {brim, 0.034f}, {0.11f, 0.04f}}, 24, brimColor, Oval);

    if (kit == Kit::Metal) {
        // The rivets stand 45 degrees apart on an oval: the z radius of 0.103 is the x radius of
        // 0.112 times Oval, so they keep to the dome's squashed outline.
        for (int rivet = 0; rivet < 8; ++rivet)
            AddRivet(mesh, {0.112f * SinDeg(45.0f * rivet), 0.06f, 0.103f * CosDeg(45.0f * rivet)}, 0.006f, rivet,
                     C("c0c4ca"));
        mesh.Use(IconMat::Metal).Lathe({{0.01f, 0.13f}, {0.012f, 0.14f}, {0, 0.142f}}, 8, C("8a9098"));
    }
    if (kit == Kit::Bone) AddSkullFeatures(mesh);
    if (kit == Kit::Wood || kit == Kit::Hide) {
        for (const float side : Sides) {
            const IconMesh::Path chinStrap{
                {0.1f * side, 0.03f, 0}, {0.085f * side, -0.02f, -0.03f}, {0.05f * side, -0.04f, -0.06f}};
            mesh.Use(IconMat::Cloth).Tube(chinStrap, 0.006f, 5, C("4a3420"), Open);
        }
    }
}

void Chest(IconMesh& mesh, Kit kit) {
    // Comes first because it sets the material and transform that the shoulders rely on.
    AddChestPlate(mesh, kit);
    for (const float side : Sides) AddShoulder(mesh, kit, side);
    if (kit == Kit::Wood || kit == Kit::Hide) {
        for (const float row : {2, 5}) {
            // Traced over the plate's own surface, 6 mm in front of it, so the strap follows the
            // bulge instead of cutting through it.
            const IconMesh::Path strap =
                Trace(ChestColumns, [=](float along) { return ChestPoint(along * ChestColumns, row, -0.006f); });
            mesh.Use(IconMat::Cloth).Tube(strap, 0.009f, 5, C("4a3420"), Open, 0.5f);
        }
    }
    if (kit == Kit::Metal) {
        for (const int row : {2, 4, 6}) {
            // Columns 2 and 12 lie equally far from the middle column, 7.
            for (const int column : {2, 12})
                AddRivet(mesh, ChestPoint(column, row, -0.004f), 0.007f, row / 2, C("c8ccd2"));
        }
        // Sets Metal again after the rivets' Chrome. At z = -0.094 the ridge is centred just in
        // front of the plate's deepest point, -0.09.
        mesh.Use(IconMat::Metal).Box({0, 0.16f, -0.094f}, {0.01f, 0.256f, 0.01f}, C("b0b6be"));
    }
}

void Pants(IconMesh& mesh, Kit kit) {
    const Color main = KitColor(kit, 0);
    const Color dark = KitColor(kit, 1);
    mesh.Use(KitMat(kit)).At({}).Lathe({{0.16f, 0.36f}, {0.165f, 0.4f}, {0.15f, 0.42f}}, 20, dark, 0.55f);
    for (const float side : Sides) {
        const IconMesh::Path leg{
            {0.07f * side, 0.38f, 0}, {0.085f * side, 0.24f, 0}, {0.1f * side, 0.1f, 0.005f}, {0.11f * side, 0, 0.01f}};
        // The legs narrow by 10 mm a point, from 0.085 at the hip to 0.055 at the ankle.
        mesh.Tube(
            leg, [](int point) { return 0.085f - 0.01f * point; }, 16, TwoTone(main, 3, dark), IconMesh::Ends::Capped,
            0.85f);
    }
    mesh.At({0, 0.33f, -0.07f}).Lathe({{0.06f, -0.03f}, {0.075f, 0}, {0.06f, 0.03f}}, 10, main, 0.3f);
    const IconMesh::Path drawstring{{-0.03f, 0.39f, -0.09f}, {0, 0.37f, -0.095f}, {0.03f, 0.39f, -0.09f}};
    // The reset is needed because the part before it moved the origin to the front of the hips.
    mesh.Use(IconMat::Cloth).At({}).Tube(drawstring, 0.006f, 5, C("3a2a18"), Open);
}

void Boot(IconMesh& mesh, Make make) {
    const auto [look, shaft, sole] = BootCutOf(make);
    // Heights build on the sole and the shaft. For the military boot, with 0.022 and 0.15, the
    // leg's points lie at 0.067, 0.135 and 0.22.
    const IconMesh::Path leg{
        {-0.035f, sole + 0.045f, 0}, {-0.038f, 0.5f * shaft + 0.06f, 0}, {-0.04f, shaft + 0.07f, 0}};
    const IconMesh::Path foot{{-0.06f, sole + 0.035f, 0}, {0.02f, sole + 0.03f, 0}, {0.085f, sole + 0.026f, 0}};
    mesh.Use(look.Mat).At({});
    mesh.Tube(
        leg, [](int point) { return 0.046f + 0.002f * point; }, 16, look.Main, IconMesh::Ends::Capped, 0.9f);
    mesh.Tube(
        foot, [](int point) { return point < 2 ? 0.04f : 0.03f; }, 16, look.Main, IconMesh::Ends::Capped, 0.85f);
    // The centre and the height are chosen together so that the box's underside is at y = 0 for
    // any thickness, while its top reaches 8 mm into the boot above the sole.
    if (sole > 0)
        mesh.Use(IconMat::Matte).Box({0.015f, 0.5f * sole + 0.004f, 0}, {0.2f, sole + 0.008f, 0.085f}, look.Dark);

    // One lace for every 30 mm of shaft: four for leather and five for military. Rounding guards
    // against a quotient just below the whole number.
    const int ties = make == Make::Wraps ? 3 : RoundToInt(shaft / 0.03f);
    for (int tie = 0; tie < ties; ++tie) {
        // Puts each tie in the middle of its equal share of the height. The four leather laces run
        // from y = 0.0835 to 0.1885.
        const float y = sole + 0.05f + (shaft + 0.02f) * (tie + 0.5f) / ties;
        if (make == Make::Wraps) {
            mesh.At({-0.037f, y, 0}).Lathe({{0.049f, -0.006f}, {0.051f, 0}, {0.049f, 0.006f}}, 16, look.Dark, 0.9f);
        } else {
            // Takes over the sole's Matte material, which is set by then, as both makes that get
            // here have a sole.
            mesh.Box({0.006f, y, 0}, {0.012f, 0.005f, 0.05f}, look.Dark);
        }
    }
}

void Glove(IconMesh& mesh, Make make) {
    constexpr float FingerLengths[] = {0.06f, 0.07f, 0.065f, 0.05f};
    const Fabric look = GloveFabric(make);
    const bool open = make == Make::Wraps;
    const bool padded = make == Make::Military;
    mesh.Use(look.Mat).At({}).Box({0, 0.07f, 0}, {0.1f, 0.1f, 0.03f}, look.Main);
    mesh.Tube({{0, -0.015f, 0}, {0, 0.025f, 0}}, 0.05f, 16, look.Dark, IconMesh::Ends::Capped, 0.45f);
    mesh.Tube({{-0.045f, 0.05f, 0.006f}, {-0.075f, 0.085f, 0.01f}, {-0.088f, 0.11f, 0.012f}}, 0.012f, 10, look.Main);
    for (int finger = 0; finger < 4; ++finger) {
        const float x = 0.024f * finger - 0.036f;
        const float length = FingerLengths[finger];
        // Wraps cover only 35% of each finger. The first one, 0.06 long, has cloth up to y = 0.136
        // and a bare tip from there to 0.175.
        const Vector3 clothEnd{x, 0.115f + (open ? 0.35f * length : length), 0.002f};
        // The fabric is chosen anew for each finger because the bare tip or the knuckle pad of the
        // one before has changed the material.
        mesh.Use(look.Mat).Tube({{x, 0.115f, 0}, clothEnd}, 0.0105f, 10, look.Main);
        if (open) mesh.Use(IconMat::Satin).Tube({clothEnd, {x, 0.115f + length, 0.004f}}, 0.0095f, 10, C("c9a184"));
        if (padded) mesh.Use(IconMat::Matte).Box({x, 0.113f, -0.017f}, {0.02f, 0.014f, 0.01f}, look.Dark);
    }
    // Uses the Matte left by the last knuckle pad, so it has to stay after the loop.
    if (padded) mesh.Box({0, 0.07f, -0.018f}, {0.07f, 0.05f, 0.008f}, look.Dark);
}

}  // namespace OstrelKethra::Client::IconModels
