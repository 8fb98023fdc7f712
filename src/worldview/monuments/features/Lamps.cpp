// The lamps. Each has a glowing face, whether or not the budget grants it a real light.

#include "worldview/monuments/features/Features.h"

namespace OstrelKethra::Client::MonumentFeatures {
namespace {

// Type, tint, range, intensity by day and by night, outer and inner cone.
constexpr LampLight StreetLight{LightType::Spot, {1, 0.74f, 0.45f}, 32, 0, 6, 115, 60};
// Dark by day and 3.2 at night, with a cone of 38 degrees, the narrowest of the spots here.
constexpr LampLight SearchBeam{LightType::Spot, {0.95f, 0.95f, 1}, 45, 0, 3.2f, 38, 20};
// The only one of the four that also burns by day, at 2.5 against 7 at night. It names no cones
// because a point light shines all round.
constexpr LampLight PendantLight{LightType::Point, {1, 0.93f, 0.8f}, 24, 2.5f, 7};
constexpr LampLight FloodLight{LightType::Spot, {1, 0.86f, 0.62f}, 22, 0, 4.5f, 100, 50};

// Mostly towards -z, the end of the barrel that carries the glowing face, leaning down and towards
// -x. Its length is about 1.15, not one.
constexpr Vector3 SearchDirection{-0.45f, -0.35f, -1};

}  // namespace

void Lamp(MonumentKit& kit, const MonFeature& lamp) {
    const Quaternion facing = Facing(lamp.Dir);
    const Vector3 foot = Centre(lamp), top = foot.WithY(lamp.Y1);
    // The arm reaches 1.3 out from the post in the direction that Dir gives, and the head hangs 5
    // cm below the post's top.
    const Vector3 head = top + facing.Forward() * 1.3f - Up(0.05f);
    kit.Cyl(kit.Steel, foot, top, 0.11f, 8, Capped, 0.07f);
    kit.Box(kit.Mat(MonMat::Concrete), Extent::Around(foot.X, 0.3f), {foot.Y - 0.2f, foot.Y + 0.25f},
            Extent::Around(foot.Z, 0.3f));
    kit.Bar(kit.Steel, top - Up(0.2f), head, 0.06f);
    kit.OBox(kit.Steel, head, facing, {0.36f, 0.16f, 0.7f});
    // The head is 0.16 high, so its underside lies 0.08 down. A plate 0.01 thick centred at 0.085
    // just touches it; any higher and the steel would swallow it.
    kit.Glow(head - Up(0.085f), {0.28f, 0.01f, 0.55f}, facing);
    kit.Lights.AddLight(head - Up(0.2f), StreetLight, facing.Forward() * 0.25f + Vector3::Down);
}

void HangLamp(MonumentKit& kit, const MonFeature& lamp) {
    constexpr float RimRadius = 0.42f, NeckRadius = 0.09f;
    constexpr int ShadeSides = 14;
    const Vector3 rim = Centre(lamp), neck = rim + Up(0.32f);
    // The cord starts inside the neck, which ends at 0.32, so no gap shows, and it runs 1.2 past
    // the top of the feature's box.
    kit.Cyl(kit.Steel, rim + Up(0.3f), rim + Up(SizeOf(lamp).Y + 1.2f), 0.012f, 4, Open);
    kit.Cyl(kit.Steel, rim, neck, RimRadius, ShadeSides, Lined, NeckRadius);
    kit.Cyl(kit.Steel, neck, rim + Up(0.5f), 0.1f, 8, Capped);
    kit.Glow(rim + Up(0.06f), {0.5f, 0.02f, 0.5f}, Quaternion::FromYaw(45));
    kit.Lights.AddLight(rim - Up(0.4f), PendantLight);
}

void WallLamp(MonumentKit& kit, const MonFeature& lamp) {
    const Quaternion facing = Facing(lamp.Dir), tilted = facing * Quaternion::Euler(35, 0, 0);
    const Vector3 out = facing.Forward();
    // Half the depth is taken off against the facing, which puts the mount on the back of the box,
    // where the wall is, at half its height.
    const Vector3 mount = Centre(lamp) + Up(SizeOf(lamp).Y / 2) - out * HalfDepth(lamp, lamp.Dir);
    kit.OBox(kit.Steel, mount + out * 0.02f, facing, {0.3f, 0.36f, 0.04f});
    kit.Bar(kit.Steel, mount + out * 0.03f + Up(0.08f), mount + out * 0.42f + Up(0.08f), 0.05f);
    kit.Bar(kit.Steel, mount + out * 0.03f - Up(0.1f), mount + out * 0.36f + Up(0.06f), 0.035f);

    const Vector3 head = mount + out * 0.5f + Up(0.02f);
    kit.OBox(kit.Steel, head, tilted, {0.46f, 0.14f, 0.34f});
    for (const float fin : {-0.14f, 0.0f, 0.14f})
        kit.OBox(kit.Steel, head + tilted * Vector3{fin, 0.09f, 0}, tilted, {0.02f, 0.05f, 0.3f});
    kit.Glow(head + tilted * Up(-0.075f), {0.38f, 0.01f, 0.27f}, tilted);
    // Count works as a switch here: at 0 the face still glows but no light is added. An outward
    // share of 0.7 leans the beam about 35 degrees from straight down, the same angle as the
    // head's tilt.
    if (lamp.Count >= 1) kit.Lights.AddLight(head + tilted * Up(-0.2f), FloodLight, out * 0.7f + Vector3::Down);
}

void Searchlight(MonumentKit& kit, Vector3 at) {
    kit.Cyl(kit.Steel, at + Vector3::Back * 0.2f, at + Vector3::Forward * 0.15f, 0.2f, 12, Capped);
    kit.Glow(at + Vector3::Back * 0.21f, {0.3f, 0.3f, 0.01f}, Quaternion::Identity);
    // The light sits at 0.3, beyond the glowing face at 0.21, so it starts outside the barrel.
    kit.Lights.AddLight(at + Vector3::Back * 0.3f, SearchBeam, SearchDirection);
}

}  // namespace OstrelKethra::Client::MonumentFeatures
