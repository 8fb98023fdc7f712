/*
 * Builds the placeholder crate, lid, parachute and plane, and the pallet and straps of an imported
 * bundle, out of boxes, beams and triangles in fixed colours. The builder's Slot is state that
 * applies to the shapes added after it, so the public functions set it before they call a helper.
 * Dimensions shared between models, such as CrateHeight, ChuteSpan and LiftingLug, come from
 * constants so that the parts meet when they are put together.
 */
#include "meshes/props/AirdropShapes.h"

#include <cmath>

#include "base/Math.h"
#include "meshes/props/AirdropModels.h"

namespace OstrelKethra::Client::AirdropModels {
namespace {

constexpr Color32 PalletWood{150, 116, 78};
constexpr Color32 Olive{78, 88, 54};
constexpr Color32 OliveDark{56, 64, 40};
constexpr Color32 Steel{92, 94, 96};
constexpr Color32 Strap{40, 42, 36};
constexpr Color32 Stripe{210, 150, 40};
constexpr Color32 Stencil{205, 205, 190};
constexpr Color32 Grey{118, 124, 120};
constexpr Color32 GreyDark{80, 84, 82};
constexpr Color32 Glass{30, 40, 48};
constexpr Color32 ChuteRed{200, 54, 38};
constexpr Color32 ChuteWhite{226, 222, 210};
constexpr Color32 Cord{196, 190, 170};
constexpr Color32 Prop{26, 26, 28};

// Y holds the z coordinate. Lid puts its lugs here and Chute ends its lower straps here, so both
// move together.
constexpr Vector2 LiftingLug{0.925f, 0.825f};  // In plan; the risers end here.
constexpr int Gores = 16;
constexpr int CanopyBands = 5;
constexpr float CanopyHeight = 2.6f;

// BoxPair covers the two sides in x and the loop the two in z, which makes four boxes from one
// corner.
void AddAtCorners(MeshBuilder& builder, Vector3 center, Vector3 size, Color32 color) {
    for (const float side : BothSides) builder.BoxPair(center.WithZ(side * center.Z), size, color);
}

void AddCrateBody(MeshBuilder& builder) {
    builder.Box({0, CrateHeight / 2, 0}, {1.91f, CrateHeight, 1.71f}, Olive);
    // The ribs lie at fifths of the height, 0.332 to 1.328, and stand out 0.01 from the body.
    for (int rib = 1; rib <= 4; ++rib) builder.Box({0, rib * CrateHeight / 5, 0}, {1.93f, 0.02f, 1.73f}, OliveDark);
    // Two bars run right through the body and cross inside it, so that their ends show as a stripe
    // on all four sides.
    builder.Box({0, 1.1036f, 0}, {1.955f, 0.09f, 0.7f}, Stripe);
    builder.Box({0, 1.1036f, 0}, {0.78f, 0.09f, 1.755f}, Stripe);
    for (const float side : BothSides) {
        builder.Box({0, 0.623f, side * 0.875f}, {0.819f, 0.3204f, 0.012f}, Stencil);
        // Sits 0.004 further out than the stencil plate behind it, or the two faces would coincide
        // and flicker.
        builder.Box({0, 0.623f, side * 0.879f}, {0.585f, 0.089f, 0.012f}, OliveDark);
    }
}

void AddCrateFrame(MeshBuilder& builder) {
    AddAtCorners(builder, {0.935f, CrateHeight / 2, 0.835f}, {0.11f, 1.68f, 0.11f}, Steel);
    for (const float y : {0.06f, 1.6f}) builder.Box({0, y, 0}, {1.97f, 0.07f, 1.77f}, Steel);
    builder.BoxPair({0.624f, 0.04f, 0}, {0.12f, 0.08f, 1.79f}, Strap);    // Skids.
    builder.BoxPair({1.005f, 0.801f, 0}, {0.05f, 0.06f, 0.525f}, Strap);  // Handles.
}

// Ring 0 is the apex and ring CanopyBands the rim.
Vector3 CanopyPoint(int ring, int gore) {
    // A quarter turn from apex to rim: ring 0 has radius 0 at 8.5 + 2.6 = 11.1, and ring 5 has
    // radius 4 at 8.5.
    const float angle = ring * Pi / (2 * CanopyBands);
    return OnRing(gore, Gores, ChuteSpan / 2 * std::sin(angle), ChuteLift + CanopyHeight * std::cos(angle));
}

void AddGore(MeshBuilder& builder, int gore) {
    const Color32 color = gore % 2 == 0 ? ChuteRed : ChuteWhite;
    for (int ring = 0; ring < CanopyBands; ++ring) {
        const Vector3 corner = CanopyPoint(ring, gore), opposite = CanopyPoint(ring + 1, gore + 1);
        // At the apex the two upper corners are the same point, so this triangle would have no
        // area. A gore is therefore 1 + 4 * 2 = 9 triangles.
        if (ring > 0) builder.Tri(corner, CanopyPoint(ring, gore + 1), opposite, color);
        builder.Tri(corner, opposite, CanopyPoint(ring + 1, gore), color);
    }
}

void AddFuselage(MeshBuilder& builder) {
    builder.Box({}, {4.2f, 4.2f, 17.98f}, Grey);
    // Starts where the fuselage box ends, 17.98 / 2 = 8.99. The tail boom does the same at the
    // other end.
    builder.Beam({0, -0.2f, 8.99f}, {0, -0.4f, 13.63f}, 3.57f, 3.15f, Grey);  // Nose.
    builder.Beam({0, -0.4f, 13.63f}, {0, -0.5f, 15.08f}, 1.89f, 1.68f, GreyDark);
    builder.Box({0, 0.55f, 12.76f}, {2.73f, 0.5f, 1.2f}, Glass);
    builder.Beam({0, 0.3f, -8.99f}, {0, 1.4f, -14.5f}, 3.36f, 2.31f, Grey);  // Tail boom.
    builder.BoxPair({2.45f, -1.7f, 0}, {0.9f, 1.3f, 6}, Grey);               // Undercarriage pods.
}

void AddWings(MeshBuilder& builder) {
    builder.Box({0, 2.35f, 2.32f}, {PlaneSpan, 0.45f, 4.2f}, GreyDark);
    builder.Box({0, 5.3f, -13.05f}, {0.35f, 6.2f, 4.5f}, GreyDark);  // Fin.
    builder.Box({0, 3, -13.63f}, {13, 0.3f, 3.2f}, GreyDark);        // Tailplane.
}

// Changes Slot on the way and leaves it at MetalSlot, so it sets PaintSlot again for the next
// engine. The propeller is two crossed bars just ahead of the nacelle.
void AddEngine(MeshBuilder& builder, float x) {
    builder.Slot = PaintSlot;
    builder.Beam({x, 1.8f, 4.92f}, {x, 1.8f, -0.48f}, 1.1f, 1.2f, Grey);
    builder.Slot = MetalSlot;
    builder.Box({x, 1.8f, 5.07f}, {4.2f, 0.25f, 0.08f}, Prop);
    builder.Box({x, 1.8f, 5.07f}, {0.25f, 4.2f, 0.08f}, Prop);
}

}  // namespace

void Crate(MeshBuilder& builder) {
    builder.Slot = PaintSlot;
    AddCrateBody(builder);
    builder.Slot = MetalSlot;
    AddCrateFrame(builder);
}

void Lid(MeshBuilder& builder) {
    builder.Slot = PaintSlot;
    builder.Box({0, 0.06f, 0}, {1.97f, 0.12f, 1.77f}, OliveDark);
    // The marks span 0.12 to 0.126, resting on the lid's upper face at 0.12.
    builder.Box({0, 0.123f, 0}, {1.365f, 0.006f, 0.12f}, Stencil);
    builder.Box({0, 0.123f, 0}, {0.12f, 0.006f, 1.225f}, Stencil);
    builder.Slot = MetalSlot;
    AddAtCorners(builder, {LiftingLug.X, 0.16f, LiftingLug.Y}, {0.1f, 0.08f, 0.04f}, Steel);
    AddAtCorners(builder, {LiftingLug.X, 0.06f, LiftingLug.Y}, {0.12f, 0.14f, 0.12f}, Steel);
}

void Chute(MeshBuilder& builder) {
    builder.Slot = ClothSlot;
    for (int gore = 0; gore < Gores; ++gore) AddGore(builder, gore);
    builder.Slot = PaintSlot;
    // Eight cords, one to every second gore. They end on the canopy's rim because radius and
    // height are those of CanopyPoint at its last ring.
    for (int gore = 0; gore < Gores; gore += 2)
        builder.Beam({}, OnRing(gore, Gores, ChuteSpan / 2, ChuteLift), 0.025f, 0.025f, Cord);
    for (const float sideX : BothSides)
        for (const float sideZ : BothSides)
            builder.Beam({}, {sideX * LiftingLug.X, -1.6f, sideZ * LiftingLug.Y}, 0.05f, 0.012f, Strap);
}

void TransportPlane(MeshBuilder& builder) {
    builder.Slot = PaintSlot;
    AddFuselage(builder);
    AddWings(builder);
    for (const float x : {-11.0f, -5.5f, 5.5f, 11.0f}) AddEngine(builder, x);
    builder.Slot = MetalSlot;
    builder.Box({0, -2.05f, -8.12f}, {3.36f, 0.1f, 3.5f}, Strap);  // Cargo ramp.
}

void Pallet(MeshBuilder& builder) {
    // The bearers reach 0.091 and the boards span 0.09 to 0.13, so their top is PalletDeckHeight,
    // where the boxes start. A change here must be made there too.
    for (const float z : {-0.795f, 0.0f, 0.795f}) builder.Box({0, 0.0455f, z}, {1.95f, 0.091f, 0.14f}, PalletWood);
    for (int board = 0; board < 7; ++board)
        builder.Box({-0.895f + board * 1.79f / 6, 0.11f, 0}, {0.14f, 0.04f, 1.75f}, PalletWood);
}

void Straps(MeshBuilder& builder) {
    // The straps have a fixed size and don't follow the boxes. They run from the deck at 0.13 up
    // to 1.78, above the highest possible stack, 0.13 + 1.61 = 1.74.
    builder.BoxPair({0.585f, 1.79f, 0}, {0.07f, 0.02f, 1.79f}, Strap);
    AddAtCorners(builder, {0.585f, 0.955f, 0.89f}, {0.07f, 1.65f, 0.02f}, Strap);
    // Raised by 0.002 so that its upper face doesn't coincide with those of the bands it crosses.
    builder.Box({0, 1.792f, 0}, {1.99f, 0.02f, 0.07f}, Strap);
    builder.BoxPair({0.99f, 0.955f, 0}, {0.02f, 1.65f, 0.07f}, Strap);
    builder.Box({0, 1.82f, 0}, {0.14f, 0.05f, 0.14f}, Steel);  // Buckle.
}

}  // namespace OstrelKethra::Client::AirdropModels
