// A belt-fed machine gun. Its cover is hinged at the back and lifts in front; the belt box hangs beneath the feed,
// ahead of the support hand's cross-grip.

#include <array>

#include "shared/combat/anchors/AnchorSets.h"
#include "weapons/WeaponBuilders.h"

namespace OstrelKethra::Client::WeaponBuilders {
namespace {

using namespace WeaponArt;

// Builds the machine gun from four meshes: the fixed parts in draft.Body, the cocking handle in
// draft.Slide, the box with its belt in draft.Mag and the hinged cover in draft.Extra. The parts
// are written in one gun space with the bore along Z; the cover alone is then shifted so that its
// hinge is the origin. Grips and hinge pin are placed from Rig, the stock's end from the shared
// anchors, and both sights from one sight line, so a change to those carries through. The
// remaining numbers are tied to each other by hand.
constexpr WeaponRig Rig{.Grip = {0, -0.095f, -0.12f},
                        .GripAxis = {0, 0.92f, 0.39f},
                        .Support = {0, -0.12f, 0.1f},
                        .SupportAxis = Vector3::Right,
                        .Muzzle = {0, 0, 0.882f},
                        .Eject = {-0.025f, -0.01f, 0.02f},
                        .EjectDir = {-1, 0.3f, 0.1f},
                        .CaseLength = 0.054f,
                        .CaseRadius = 0.006f,
                        .Hip = {0.17f, -0.2f, 0.33f},
                        .HipEuler = {3, -6.5f, -7},
                        .MagOut = {0.3f, -0.95f, 0},
                        .SlideTravel = {0, 0, -0.09f},
                        .Style = ReloadStyle::Belt,
                        .Kick = 0.03f,
                        .Rise = 2.6f,
                        .Flash = 0.2f,
                        .Hinge = {0, 0.032f, 0.11f},
                        .HingeOpen = -75};
// The top surface of the rail. AddReceiver subtracts the rail's height from it to get the base.
constexpr float RailTop = 0.068f;
// The pieces of the box are offsets from this point, so the box moves as one. The belt's points
// are absolute and have to be moved with it.
constexpr Vector3 BoxCenter{-0.008f, -0.125f, 0.232f};
// The belt's cartridges, from the box up into the feed.
constexpr std::array<Vector2, 6> Belt{{{-0.037f, -0.042f},
                                       {-0.041f, -0.029f},
                                       {-0.0425f, -0.0155f},
                                       {-0.0415f, -0.002f},
                                       {-0.037f, 0.011f},
                                       {-0.027f, 0.02f}}};

void AddReceiver(WeaponMesh& body) {
    body.Use(Parkerized)
        .Slab({{-0.2f, 0.016f}, {-0.18f, 0.032f}, {0.18f, 0.032f}, {0.18f, -0.04f}, {-0.17f, -0.04f}, {-0.2f, -0.034f}},
              0.024f, 0.003f);
    body.Box({0, -0.004f, 0.215f}, {0.044f, 0.07f, 0.08f}, 0.004f);  // The feed block.
    // The housing ends at Z 0.102, just short of the cover's rear edge at 0.106, which leaves the
    // cover room at its hinge.
    body.Slab(
        {{-0.175f, 0.031f}, {-0.16f, 0.044f}, {-0.01f, 0.046f}, {0.012f, 0.0605f}, {0.098f, 0.0605f}, {0.102f, 0.031f}},
        0.014f, 0.004f);
    body.Rail(0.016f, 0.098f, RailTop - WeaponMesh::RailHeight, 0.0078f);
    body.BoxPair({0.024f, 0.02f, -0.04f}, {0.004f, 0.007f, 0.26f}, 0.0015f);
    body.Strap({{-0.014f, -0.04f}, {-0.016f, -0.062f}, {-0.025f, -0.071f}, {-0.074f, -0.071f}, {-0.09f, -0.065f}},
               0.013f, 0.003f);
    // Six rivets spaced 0.065 apart run from Z -0.175 to 0.15, inside the receiver's ends at -0.2
    // and 0.18.
    for (int rivet = 0; rivet < 6; ++rivet)
        body.Use(Blued).RivetPair({0.024f, 0.007f, -0.175f + 0.065f * rivet}, 0.003f);
    body.PinX(Rig.Hinge, 0.0045f, 0.058f, 10);
    // Openings are thin dark plates, not holes: they reach X -0.0243, just proud of the receiver's
    // side at -0.024. The first is centred on the height and Z of Rig.Eject. The second is the
    // cocking handle's track; it spans Z -0.0075 to 0.1075, and the handle's pin goes from 0.098
    // to 0.008 over SlideTravel.
    body.Use(Bore)
        .Box({-0.0238f, -0.01f, 0.02f}, {0.001f, 0.016f, 0.07f})
        .Box({-0.0238f, -0.029f, 0.05f}, {0.001f, 0.005f, 0.115f});
    // Its top at 0.0323 is above the receiver's 0.032 and below the cover's underside at 0.033, so
    // it shows only when the cover is up.
    body.Box({0, 0.0318f, 0.19f}, {0.03f, 0.001f, 0.085f});  // The feed tray, under the cover.
}

void AddCrossGrip(WeaponMesh& body) {
    body.Use(Polymer).PinX(Rig.Support, 0.016f, 0.1f, 14);
    // The longer, thinner pin sticks out of both ends of the grip, and the wires below take hold
    // of it there, at X 0.055 on either side.
    body.Use(Parkerized).PinX(Rig.Support, 0.009f, 0.118f, 10);
    for (const float side : {-1.0f, 1.0f})
        body.Wire({Rig.Support.WithX(0.055f * side), {0.055f * side, -0.07f, 0.1f}, {0.02f * side, -0.038f, 0.1f}},
                  0.004f);
}

// The butt pad's back face is the butt that the shoulder takes, where the anchors put it.
void AddStock(WeaponMesh& body) {
    // Taken from the shared anchors so that the model and the shoulder agree on where the gun
    // ends.
    const float butt = WeaponAnchors::GunPoints(ItemId::MachineGun).StockButt.Z;
    const float heel = butt + 0.012f;  // Where the stock meets the pad.
    body.Use(Polymer).Slab(Outlines::PistolGrip(Rig.Grip, Rig.GripAxis, {0.047f, 0.019f, -0.038f}), 0.0148f, 0.0055f);
    // The front points are fixed and the rear ones hang on heel, so the stock stretches with the
    // anchor. The underside keeps its order only while heel + 0.075 stays behind -0.33; beyond
    // that the outline would double back on itself.
    body.Slab({{-0.198f, 0.014f},
               {-0.3f, 0.002f},
               {-0.34f, 0.014f},
               {heel, 0.014f},
               {heel, -0.105f},
               {heel + 0.04f, -0.105f},
               {heel + 0.055f, -0.035f},
               {heel + 0.075f, -0.024f},
               {-0.33f, -0.03f},
               {-0.198f, -0.034f}},
              0.019f, 0.007f);
    body.Bar({0, -0.02f, -0.27f}, {0, -0.094f, heel + 0.025f}, 0.03f, 0.022f, 0.006f);
    // Half the pad's depth of 0.012 is added to butt, which puts its back face exactly on butt and
    // its front face on heel.
    body.Use(Wrap).Box({0, -0.045f, butt + 0.006f}, {0.042f, 0.126f, 0.012f}, 0.004f);
}

void AddBarrel(WeaponMesh& body) {
    // A unit circle scaled point by point: even points go out to 0.0132, odd ones to 0.0112, so
    // sixteen points give eight ridges. The count has to stay even, or two equal points would meet
    // where the outline closes.
    GunMesh::Outline fins = Outlines::Ellipse(1, 1, 16);
    for (std::size_t i = 0; i < fins.size(); ++i) fins[i] = fins[i] * (i % 2 == 0 ? 0.0132f : 0.0112f);
    body.Use(Blued).ExtrudeZ(fins, 0.18f, 0.56f);
    body.Taper(0.56f, 0.8f, 0.0105f, 0.0095f, 14);
    // Both ends of the rods are buried in the blocks added below, which reach forward to 0.3075
    // and back to 0.55.
    for (const float x : {-0.009f, 0.009f}) body.Rod(0.3f, 0.56f, 0.0042f, 8, {x, -0.04f});
    body.Use(Parkerized).Taper(0.255f, 0.3f, 0.02f, 0.016f, 14);
    body.Box({0, -0.033f, 0.28f}, {0.03f, 0.026f, 0.055f}, 0.004f)
        .Box({0, -0.016f, 0.562f}, {0.03f, 0.062f, 0.024f}, 0.006f);
    body.Pipe(0.8f, 0.88f, 0.0135f, 0.0062f, 12);
    // Each turn is undone by its own Pop, so the angles are 0, 60, 120 and so on and don't add up.
    // The dark plate reaches 0.0137 from the axis, just proud of the 0.0135 pipe.
    for (int slot = 0; slot < 6; ++slot) {
        body.Push({}, Quaternion::Euler(0, 0, 60.0f * slot));
        body.Use(Bore).Box({0, 0.0127f, 0.852f}, {0.004f, 0.002f, 0.04f}).Pop();
    }
}

void AddCarryHandle(WeaponMesh& body) {
    body.Use(WoodWorn).Bar({-0.056f, 0.042f, 0.235f}, {-0.056f, 0.042f, 0.34f}, 0.02f, 0.022f, 0.006f);
    // The wire's last point lies 0.01 from the bore's axis, inside the collar of radius 0.016
    // added next, which ties the handle to the barrel.
    body.Use(Parkerized).Wire({{-0.056f, 0.042f, 0.335f}, {-0.056f, 0.042f, 0.352f}, {-0.008f, 0.006f, 0.36f}}, 0.004f);
    body.Rod(0.35f, 0.37f, 0.016f, 14);
}

void AddFrontSight(WeaponMesh& body, const SightLine& line) {
    body.Use(Parkerized)
        .Slab(
            {{0.774f, -0.013f}, {0.8f, -0.013f}, {0.8f, 0.014f}, {0.794f, 0.063f}, {0.782f, 0.063f}, {0.774f, 0.014f}},
            0.0075f, 0.002f);
    body.Box({0, 0.062f, line.FrontZ}, {0.028f, 0.005f, 0.012f}, 0.001f);
    // The ears start at height 0.062, inside the crosspiece that ends at 0.0645, and stand on
    // either side of the post.
    body.BoxPair({0.0128f, 0.073f, line.FrontZ}, {0.0024f, 0.022f, 0.01f});
    body.FrontPost(line, 0.063f, 0.004f, 0.005f);
}

// It carries the rear sight.
void AddCover(WeaponMesh& cover, const SightLine& line) {
    // The points below are in gun space, and this shift makes the hinge the mesh's origin, so that
    // turning the mesh swings it about the pin. The rear lower corner, at height 0.033 and Z
    // 0.106, ends up at 0.001 and -0.004. The sight line can be passed on unchanged for the same
    // reason.
    cover.Use(Parkerized).Push(-Rig.Hinge, {});
    cover.Slab(
        {{0.106f, 0.033f}, {0.258f, 0.033f}, {0.256f, 0.04f}, {0.236f, 0.051f}, {0.118f, 0.051f}, {0.106f, 0.042f}},
        0.026f, 0.004f);
    cover.Box({-0.032f, 0.036f, 0.19f}, {0.02f, 0.006f, 0.085f}, 0.002f);  // The lip over the belt.
    cover.Slab({{0.158f, 0.05f}, {0.215f, 0.05f}, {0.21f, 0.056f}, {0.172f, 0.068f}, {0.16f, 0.068f}}, 0.011f, 0.0015f);
    cover.PinX({0, 0.06f, 0.17f}, 0.0045f, 0.032f, 10);
    cover.RearNotch(line, 0.066f, 0.022f, 0.0048f);
    cover.Pop();
}

void AddBeltBox(WeaponMesh& box) {
    box.Use(Olive)
        .Box(BoxCenter, {0.075f, 0.15f, 0.17f}, 0.006f)
        .Box(BoxCenter + Vector3{0, 0.068f, 0}, {0.08f, 0.02f, 0.175f}, 0.004f);
    for (const float z : {-0.045f, 0.0f, 0.045f})
        box.Box(BoxCenter + Vector3{0, -0.01f, z}, {0.079f, 0.1f, 0.012f}, 0.002f);
    box.Use(Parkerized).Box(BoxCenter + Vector3{0, 0.05f, -0.087f}, {0.02f, 0.04f, 0.005f}, 0.0015f);
    // Each round gets a link around its case, 0.0072 against 0.0058 in radius. The links choose
    // their material inside the loop, after each cartridge. The belt is part of this mesh, so it
    // goes wherever the box goes.
    for (const Vector2 round : Belt) {
        box.Cartridge({round, 0.155f}, 0.071f, 0.0058f);
        box.Use(Parkerized).Rod(0.17f, 0.186f, 0.0072f, 10, round);
    }
}

}  // namespace

void MachineGun(WeaponDraft& draft) {
    const SightLine line = GunSights::GetDiy(ItemId::MachineGun);
    draft.Rig = Rig;
    AddReceiver(draft.Body);
    // Set after the copy of Rig, which would otherwise wipe the point out.
    draft.Rig.TriggerPoint = draft.Body.Use(Blued).Trigger(-0.055f, -0.04f, 0.022f);
    AddCrossGrip(draft.Body);
    AddStock(draft.Body);
    AddBarrel(draft.Body);
    AddCarryHandle(draft.Body);
    AddFrontSight(draft.Body, line);
    AddCover(draft.Extra, line);
    AddBeltBox(draft.Mag);
    draft.Slide.Use(Parkerized)
        .Box({-0.026f, -0.029f, 0.085f}, {0.005f, 0.009f, 0.04f}, 0.0012f)
        .PinX({-0.034f, -0.029f, 0.098f}, 0.0035f, 0.016f);
    // The knob reaches in to X -0.039 and the pin out to -0.042, so the two overlap and look like
    // one piece.
    draft.Slide.Use(Polymer).PinX({-0.05f, -0.029f, 0.098f}, 0.0075f, 0.022f, 10);
}

}  // namespace OstrelKethra::Client::WeaponBuilders
