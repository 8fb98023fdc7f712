// The forklift and the parked semi-trailer.

#include "platform/math/Pose.h"
#include "worldview/monuments/features/Features.h"

namespace OstrelKethra::Client::MonumentFeatures {
namespace {

// Draws in the forklift's own frame, in which the forks point along +z.
struct ForkliftFrame {
    // Held by reference, so the frame must not outlive the kit; Forklift makes one for the length
    // of its call.
    MonumentKit& Kit;
    Pose Place;

    // The pitch is applied inside the forklift's rotation, so it tilts the box about the vehicle's
    // own x axis whichever way the forklift faces.
    void Box(const MaterialPtr& material, Vector3 centre, Vector3 size, float pitch = 0) const {
        Kit.OBox(material, Place.TransformPoint(centre), Place.Rotation * Quaternion::Euler(pitch, 0, 0), size);
    }

    void Bar(Vector3 from, Vector3 to, float width, std::optional<float> height = {}) const {
        Kit.Bar(Kit.Steel, Place.TransformPoint(from), Place.TransformPoint(to), width, height);
    }

    // Runs across the vehicle, evenly to both sides of its middle, so the full length is twice
    // `halfLength`.
    void CrossBar(float halfLength, float y, float z, float width) const {
        Bar({-halfLength, y, z}, {halfLength, y, z}, width);
    }

    // The axle lies along the frame's x axis, and the tyre is twice `halfWidth` wide.
    void Wheel(Vector3 centre, float halfWidth, float radius, int sides) const {
        const Vector3 axle = Vector3::Right * halfWidth;
        Kit.Cyl(Kit.Rubber, Place.TransformPoint(centre - axle), Place.TransformPoint(centre + axle), radius, sides,
                Capped);
    }
};

void AddForkliftBody(const ForkliftFrame& frame) {
    const MaterialPtr paint = frame.Kit.Materials.Art(&MonumentArt::RackOrange, MonMat::Rail);
    frame.Box(paint, {0, 0.55f, -0.15f}, {1.1f, 0.7f, 1.7f});
    frame.Box(paint, {0, 0.75f, -0.95f}, {1.12f, 0.75f, 0.45f});
    // Since `side` is half a unit, the factors are full distances between left and right: 0.62
    // puts the front wheels 0.31 from the middle. Each wheel's height equals its radius, 0.3 in
    // front and 0.24 behind, so all four touch the ground.
    for (const float side : {-0.5f, 0.5f}) {
        frame.Wheel({0.62f * side, 0.3f, 0.45f}, 0.1f, 0.3f, 12);
        frame.Wheel({0.6f * side, 0.24f, -0.85f}, 0.09f, 0.24f, 12);
    }
}

void AddDriversPlace(const ForkliftFrame& frame) {
    frame.Box(frame.Kit.Rubber, {0, 1.02f, -0.45f}, {0.5f, 0.12f, 0.45f});
    frame.Box(frame.Kit.Rubber, {0, 1.3f, -0.66f}, {0.5f, 0.5f, 0.1f});
    frame.Box(frame.Kit.Steel, {0, 1.05f, 0.35f}, {0.4f, 0.35f, 0.25f}, -20);
    frame.Wheel({0, 1.35f, 0.3f}, 0.2f, 0.15f, 10);
}

void AddOverheadGuard(const ForkliftFrame& frame) {
    for (const float side : {-0.5f, 0.5f}) {
        frame.Bar({side, 0.9f, -0.75f}, {side, 2.1f, -0.75f}, 0.06f);
        // The front posts lean back, from z 0.45 at the foot to 0.25 at the top, where the roof
        // bars end.
        frame.Bar({side, 0.9f, 0.45f}, {side, 2.1f, 0.25f}, 0.06f);
        frame.Bar({side, 2.1f, -0.75f}, {side, 2.1f, 0.25f}, 0.06f);
    }
    // The slats lie at z -0.75, -0.42, -0.09 and 0.24, so they span the roof from the rear posts
    // to just short of the front ones.
    for (int slat = 0; slat < 4; ++slat) frame.CrossBar(0.5f, 2.1f, -0.75f + 0.33f * slat, 0.04f);
}

void AddMastAndForks(const ForkliftFrame& frame) {
    for (const float side : {-0.5f, 0.5f}) {
        frame.Bar({0.7f * side, 0.15f, 0.82f}, {0.7f * side, 2.05f, 0.82f}, 0.1f, 0.06f);
        // A fork reaches from z 0.9 to 2 with its top at 0.085. The upright piece after it starts
        // inside its rear end, which makes an L without a gap.
        frame.Box(frame.Kit.Steel, {0.3f * side, 0.06f, 1.45f}, {0.12f, 0.05f, 1.1f});
        frame.Box(frame.Kit.Steel, {0.3f * side, 0.35f, 0.92f}, {0.12f, 0.6f, 0.05f});
    }
    frame.CrossBar(0.7f, 0.5f, 0.86f, 0.1f);
    frame.CrossBar(0.7f, 1.6f, 0.86f, 0.08f);
    frame.CrossBar(0.55f, 0.65f, 0.95f, 0.08f);
}

void AddTrailerAxle(MonumentKit& kit, Vector3 middle) {
    for (const float sign : BothSides) {
        const Vector3 out = Vector3::Right * sign;
        // The tyre ends at 1.18 and the hub goes on for another 2 cm, so the hub shows outside the
        // rubber. `middle` is at axle height, not on the ground.
        kit.Cyl(kit.Rubber, middle + out * 0.75f, middle + out * 1.18f, 0.5f, 14, Capped);
        kit.Cyl(kit.Steel, middle + out * 1.18f, middle + out * 1.2f, 0.3f, 10, Capped);
    }
}

void AddLandingLegs(MonumentKit& kit, Vector3 middle) {
    const Vector3 spread = Vector3::Right * 0.8f;
    for (const Vector3 foot : {middle - spread, middle + spread}) {
        // The legs reach 1.05, which is 5 cm into the chassis that Trailer starts at 1, so no gap
        // shows between them.
        kit.Bar(kit.Steel, foot, foot + Up(1.05f), 0.12f);
        kit.Box(kit.Steel, Extent::Around(foot.X, 0.15f), Extent::Starting(foot.Y, 0.04f),
                Extent::Around(foot.Z, 0.15f));
    }
    kit.Bar(kit.Steel, middle - spread + Up(0.6f), middle + spread + Up(0.6f), 0.06f);
}

}  // namespace

void Forklift(MonumentKit& kit, const MonFeature& forklift) {
    // The parts that follow are all placed through this frame, in metres from the forklift's
    // middle at ground level, so their numbers hold for any Dir.
    const ForkliftFrame frame{kit, {Centre(forklift), Facing(forklift.Dir)}};
    AddForkliftBody(frame);
    AddDriversPlace(frame);
    AddOverheadGuard(frame);
    AddMastAndForks(frame);
    // Its base at 0.12 clears the fork tops at 0.085, and z 1.5 is near the middle of the forks'
    // length.
    Pallet(kit, frame.Place.TransformPoint({0, 0.12f, 1.5f}), {1.1f, 0.95f});
}

// It always stands along z, with its doors to the north.
void Trailer(MonumentKit& kit, const MonFeature& trailer) {
    const Vector3 foot = Centre(trailer);
    const Extent width{trailer.X0, trailer.X1};
    // The cargo box starts here, and the chassis below fills the space from 1 up to it.
    const float floor = foot.Y + 1.25f;
    kit.Box(kit.Mat(MonMat::ContainerGrey), width, {floor, trailer.Y1}, {trailer.Z0, trailer.Z1}, {.Bottom = true});
    kit.Box(kit.Steel, {trailer.X0 + 0.15f, trailer.X1 - 0.15f}, {foot.Y + 1, floor},
            {trailer.Z0 + 0.3f, trailer.Z1 - 0.1f}, {.Bottom = true});
    // Z1 is the rear. The lift of 0.5 equals the tyre's radius in AddTrailerAxle, which puts the
    // wheels on the ground.
    for (const float fromRear : {1.6f, 2.9f}) AddTrailerAxle(kit, foot.WithZ(trailer.Z1 - fromRear) + Up(0.5f));
    // Z0 is the front end, so the legs stand 2.4 behind it.
    AddLandingLegs(kit, foot.WithZ(trailer.Z0 + 2.4f));
    for (const float rod : {-0.8f, -0.3f, 0.3f, 0.8f}) {
        // The door rods stand 3 cm off the rear face with a radius of 2.5 cm, which leaves 5 mm
        // clear of it.
        const Vector3 low{foot.X + rod, foot.Y + 1.35f, trailer.Z1 + 0.03f};
        kit.Cyl(kit.Steel, low, low.WithY(trailer.Y1 - 0.15f), 0.025f, 6, Open);
    }
    kit.Box(kit.Yellow, width, {foot.Y + 1.05f, foot.Y + 1.2f}, Extent::Around(trailer.Z1, 0.02f));
}

}  // namespace OstrelKethra::Client::MonumentFeatures
