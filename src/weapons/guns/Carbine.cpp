// A bolt-action rifle in a full-length stock. The bolt lies on the z axis, so that it lifts by turning about it.

#include "shared/combat/anchors/AnchorSets.h"
#include "weapons/WeaponBuilders.h"

namespace OstrelKethra::Client::WeaponBuilders {
namespace {

using namespace WeaponArt;

// SlideTravel draws the bolt 0.07 backwards. MagOut is straight up because this gun is loaded from
// above, through the open action. Muzzle lies 0.002 beyond the end of the barrel tube, at z 0.6.
constexpr WeaponRig Rig{.Grip = {0, -0.065f, -0.1f},
                        .GripAxis = {0, 0.85f, 0.52f},
                        .Support = {0, -0.02f, 0.26f},
                        .Muzzle = {0, 0.002f, 0.602f},
                        .Eject = {0.016f, 0.014f, -0.005f},
                        .EjectDir = {1, 0.9f, -0.2f},
                        .CaseLength = 0.054f,
                        .CaseRadius = 0.006f,
                        .Hip = {0.15f, -0.17f, 0.25f},
                        .HipEuler = {2, -7, -6},
                        .MagOut = Vector3::Up,
                        .SlideTravel = {0, 0, -0.07f},
                        .Style = ReloadStyle::Tube,
                        .Kick = 0.05f,
                        .Rise = 9,
                        .Flash = 0.16f};
constexpr float RailTop = 0.027f;

void AddAction(WeaponMesh& body) {
    // The receiver's inner radius of 0.0096 leaves 0.0006 around the bolt's 0.009 body. Widen the
    // bolt past that and it cuts through the wall.
    body.Use(Blued).Pipe(-0.1f, 0.11f, 0.0165f, 0.0096f, 18);
    body.Tube({0, 0, 0.11f}, {0, 0, 0.6f}, 0.0115f, 0.0085f, 16, true, true, 0.0045f, Bore);
    // Bridges the step from the receiver's radius to the barrel's. It ends at 0.0113, just under
    // the barrel's 0.0115, so its edge sinks into the barrel.
    body.Taper(0.11f, 0.124f, 0.0165f, 0.0113f, 18);
    body.Strap({{0.014f, -0.045f},
                {0.012f, -0.064f},
                {0.002f, -0.075f},
                {-0.04f, -0.076f},
                {-0.06f, -0.07f},
                {-0.074f, -0.056f}},
               0.011f, 0.003f);
    body.Box({0, -0.046f, 0.055f}, {0.02f, 0.005f, 0.085f}, 0.0015f);  // The magazine's floor plate.
    body.Use(Parkerized).Box({0, 0.0165f, 0.07f}, {0.014f, 0.007f, 0.066f}, 0.001f);
    body.Rail(0.034f, 0.108f, RailTop - WeaponMesh::RailHeight, 0.0078f);
    // Turns the port from the top of the receiver towards the ejecting side: a point at y 0.0152
    // lands near x 0.011, y 0.010. The box's outer face, at 0.0167, just clears the receiver's
    // radius of 0.0165, so the dark patch is visible. Pop then restores the frame for later
    // pieces.
    body.Push({}, Quaternion::Euler(0, 0, -48));
    body.Use(Bore).Box({0, 0.0152f, -0.005f}, {0.012f, 0.003f, 0.064f}).Pop();
}

void AddSights(WeaponMesh& body) {
    // The line is looked up under ItemId::Rifle, as is the butt in AddStock, so changes to that
    // item's data reshape this gun.
    const SightLine line = GunSights::GetDiy(ItemId::Rifle);
    body.Use(Parkerized)
        .Slab({{0.162f, 0.006f}, {0.225f, 0.006f}, {0.225f, 0.015f}, {0.178f, 0.023f}, {0.162f, 0.023f}}, 0.008f,
              0.0012f);
    body.PinX({0, 0.019f, 0.186f}, 0.003f, 0.022f);
    body.RearNotch(line, 0.022f, 0.018f, 0.0038f);
    body.Slab({{0.56f, 0.006f}, {0.594f, 0.006f}, {0.594f, 0.021f}, {0.578f, 0.021f}}, 0.0045f, 0.001f);
    body.Rod(0.574f, 0.594f, 0.0105f, 16);
    // The post starts at y 0.02, 0.001 below the top of its block, so that it is rooted in it.
    body.FrontPost(line, 0.02f, 0.0032f, 0.009f);
}

// The butt plate's back face is the butt that the shoulder takes, where the anchors put it.
void AddStock(WeaponMesh& body) {
    const float butt = WeaponAnchors::GunPoints(ItemId::Rifle).StockButt.Z;
    // The heel must lie behind z -0.32, and so the butt behind -0.335: the cheek rest has a
    // section at heel + 0.05 that has to come before the next one at -0.27. A butt at -0.4 gives a
    // heel of -0.385 and sections at -0.384, -0.335, -0.27 and -0.21.
    const float heel = butt + 0.015f;  // Where the wood meets the plate.
    body.Use(WoodWorn).Slab({{0.435f, -0.003f},
                             {0.43f, -0.023f},
                             {0.11f, -0.046f},
                             {-0.066f, -0.047f},
                             {-0.105f, -0.116f},
                             {-0.142f, -0.098f},
                             {-0.119f, -0.047f},
                             {-0.2f, -0.056f},
                             {heel, -0.135f},
                             {heel, -0.016f},
                             {-0.135f, -0.014f},
                             {-0.09f, -0.003f}},
                            0.0155f, 0.0065f);
    // The swell of the fore-end, and the cheek rest.
    body.LoftZ(Outlines::UShape(0.02f, 0.034f, 10), {{-0.075f, 0.7f, 1.1f, -0.017f},
                                                     {-0.04f, 1.05f, 1.3f, -0.0175f},
                                                     {0.11f, 1.05f, 1.35f, -0.018f},
                                                     {0.26f, 0.95f, 1.15f, -0.016f},
                                                     {0.4f, 0.85f, 0.8f, -0.012f},
                                                     {0.433f, 0.6f, 0.62f, -0.01f}});
    body.LoftZ(Outlines::Ellipse(0.02f, 0.03f, 14), {{heel + 0.001f, 0.9f, 1, -0.045f},
                                                     {heel + 0.05f, 1, 1.05f, -0.041f},
                                                     {-0.27f, 0.95f, 0.9f, -0.035f},
                                                     {-0.21f, 0.6f, 0.5f, -0.03f}});
    // The plate meets the wood at the heel and is 0.003 wider to each side, so its rim stands out.
    // Its back face touches the butt at two heights and is hollow between them.
    body.Use(Parkerized)
        .Slab({{heel, -0.014f},
               {butt + 0.003f, -0.015f},
               {butt, -0.026f},
               {butt + 0.003f, -0.075f},
               {butt, -0.128f},
               {butt + 0.004f, -0.139f},
               {heel, -0.137f}},
              0.0185f, 0.003f);
    // The band around stock and barrel. It reaches from below the fore-end up to y 0.0115, the
    // barrel's radius.
    body.ExtrudeZ({{-0.008f, -0.03f},
                   {0.008f, -0.03f},
                   {0.0185f, -0.018f},
                   {0.0185f, -0.004f},
                   {0.007f, 0.0115f},
                   {-0.007f, 0.0115f},
                   {-0.0185f, -0.004f},
                   {-0.0185f, -0.018f}},
                  0.385f, 0.399f, 0.001f);
    body.RivetPair({0.0205f, -0.018f, 0.06f}, 0.0042f);
}

void AddBolt(WeaponMesh& bolt) {
    bolt.Use(Bright).Rod(-0.135f, -0.1f, 0.0095f, 14);
    // Drawn back by the rig's 0.07, this part spans z -0.17 to -0.09, so its last 0.01 stays
    // inside the receiver, which begins at -0.1. A longer travel needs a longer bolt.
    bolt.Rod(-0.1f, -0.02f, 0.009f, 14);  // Inside the receiver until it is drawn back.
    bolt.Use(Blued).Taper(-0.142f, -0.135f, 0.006f, 0.0085f, 14);
    bolt.Bar({0.004f, 0.003f, -0.106f}, {0.042f, -0.012f, -0.096f}, 0.007f, 0.006f, 0.0015f);
    // Tapers and rods are laid along z, so a quarter turn lays the knob along x, at the end of the
    // handle. Two tapers around a short cylinder make it round, 0.016 long in all.
    bolt.Push({0.044f, -0.013f, -0.0955f}, Quaternion::FromYaw(90));
    bolt.Taper(-0.008f, -0.003f, 0.004f, 0.0085f, 12);
    bolt.Rod(-0.003f, 0.003f, 0.0085f, 12);
    bolt.Taper(0.003f, 0.008f, 0.0085f, 0.004f, 12);
    bolt.Pop();
}

}  // namespace

// The rig has to be copied before the trigger's point is stored in it. The bolt goes into the
// slide's mesh, so that it moves apart from the body.
void Carbine(WeaponDraft& draft) {
    draft.Rig = Rig;
    AddAction(draft.Body);
    draft.Rig.TriggerPoint = draft.Body.Use(Blued).Trigger(-0.028f, -0.046f, 0.02f);
    AddSights(draft.Body);
    AddStock(draft.Body);
    AddBolt(draft.Slide);
    // The brass lies above the bolt from z -0.03 to 0.02, within the port's length of -0.037 to
    // 0.027.
    draft.Mag.Use(Brass).Box({0, 0.014f, -0.005f}, {0.012f, 0.004f, 0.05f});
}

}  // namespace OstrelKethra::Client::WeaponBuilders
