// A slam-fire shotgun: one water pipe sliding in another, clamped to a plank.

#include "weapons/WeaponBuilders.h"

namespace OstrelKethra::Client::WeaponBuilders {
namespace {

using namespace WeaponArt;

// Builds the pipe gun with its parts split by what moves: breech and plank in draft.Body, the
// sliding barrel in draft.Slide and the shell in draft.Mag. The barrel runs inside the breech
// pipe, so the radii and lengths in AddBarrel and AddBreech have to be changed together. One sight
// line serves both, though the front post rides on the barrel and the rear notch stays on the
// breech.
constexpr WeaponRig Rig{.Grip = {0, -0.085f, -0.045f},
                        .GripAxis = {0, 0.92f, 0.4f},
                        .Support = {0, -0.028f, 0.2f},
                        .Muzzle = {0, 0, 0.522f},
                        .Hip = {0.14f, -0.16f, 0.28f},
                        .HipEuler = {2, -8, -6},
                        .MagOut = Vector3::Up,
                        .SlideTravel = {0, 0, 0.08f},
                        .Style = ReloadStyle::Breech,
                        .Kick = 0.07f,
                        .Rise = 11,
                        .Flash = 0.24f};
constexpr Color32 DullSteel{150, 146, 138};

void AddBarrel(WeaponMesh& barrel, const SightLine& line) {
    // The outer radius of 0.0136 leaves 0.0006 of play in the breech's 0.0142 bore. The rear end
    // at -0.06 moves to 0.02 over SlideTravel, still 0.04 inside the breech pipe, which ends at
    // 0.06.
    barrel.Use(Rusty).Pipe(-0.06f, 0.52f, 0.0136f, 0.0105f, 16);
    barrel.Ring(0.498f, 0.522f, 0.0158f, 0.0107f, 16);
    barrel.FrontPost(line, 0.014f, 0.0032f, 0.012f);
    barrel.Use(Wrap).Ring(0.13f, 0.165f, 0.015f, 0.013f, 16);
    barrel.Ring(0.33f, 0.352f, 0.015f, 0.013f, 16);
    // The six-sided collar starts at 0.062, just ahead of the breech's mouth, so it doesn't cut
    // into it when the barrel is home.
    barrel.Use(Bright, DullSteel).Ring(0.062f, 0.078f, 0.0195f, 0.013f, 6);
}

void AddBreech(WeaponMesh& body, const SightLine& line) {
    body.Use(Rusty).Pipe(-0.09f, 0.06f, 0.0195f, 0.0142f, 16);
    body.Rod(-0.106f, -0.086f, 0.0235f, 6);
    body.RearNotch(line, 0.018f, 0.02f, 0.0042f);
    body.Use(Bright, DullSteel).Rod(-0.13f, -0.106f, 0.003f, 8);
    body.Taper(-0.138f, -0.128f, 0.006f, 0.008f, 10);
    // The clamps share their Z positions with the first two rivets in AddStock. Their inner radius
    // of 0.019 sinks them slightly into the 0.0195 pipe.
    for (const float z : {-0.07f, 0.035f}) {
        body.Ring(z - 0.005f, z + 0.005f, 0.0245f, 0.019f, 16);
        body.Box({0.027f, 0, z}, {0.009f, 0.012f, 0.01f}, 0.0015f)
            .Tube({0.028f, -0.011f, z}, {0.028f, 0.01f, z}, 0.0026f, 0.0026f, 6);
    }
}

void AddStock(WeaponMesh& body) {
    // One outline makes fore-end, grip and butt. At height -0.085 the grip runs from about Z
    // -0.068 to -0.025, centred on Rig.Grip, but it is drawn by hand: a change to Rig.Grip doesn't
    // move the wood.
    body.Use(WoodRaw).Slab({{0.32f, -0.013f},
                            {0.315f, -0.046f},
                            {-0.003f, -0.034f},
                            {-0.047f, -0.138f},
                            {-0.084f, -0.121f},
                            {-0.052f, -0.048f},
                            {-0.42f, -0.115f},
                            {-0.42f, -0.012f},
                            {-0.1f, -0.016f}},
                           0.016f, 0.0045f);
    // Slightly wider than the plank, 0.0175 against 0.016 to each side, so the wrap lies over the
    // wood.
    body.Use(Wrap).Slab({{-0.385f, -0.0105f}, {-0.415f, -0.01f}, {-0.415f, -0.1165f}, {-0.385f, -0.111f}}, 0.0175f,
                        0.004f);
    body.Use(Bright, DullSteel).Wire({{0, -0.033f, 0.016f}, {0, -0.046f, 0.017f}, {0, -0.058f, 0.023f}}, 0.0022f);
    body.Wire({{0, -0.035f, 0.06f}, {0, -0.06f, 0.054f}, {0, -0.069f, 0.036f}, {0, -0.068f, -0.018f}}, 0.0016f);
    for (const float z : {-0.07f, 0.035f, 0.29f}) body.RivetPair({0.016f, -0.028f, z}, 0.0032f);
}

}  // namespace

void PipeGun(WeaponDraft& draft) {
    const SightLine line = GunSights::GetDiy(ItemId::PipeGun);
    draft.Rig = Rig;
    AddBreech(draft.Body, line);
    AddStock(draft.Body);
    AddBarrel(draft.Slide, line);
    draft.Mag.HandmadeShell(-0.062f, 0.012f);
}

}  // namespace OstrelKethra::Client::WeaponBuilders
