// The small things about the yard and the office.

#include <iterator>

#include "worldview/monuments/features/Features.h"

namespace OstrelKethra::Client::MonumentFeatures {
namespace {

// Half widths and heights, from the foot up.
constexpr Vector2 BarrierProfile[] = {{0.3f, 0}, {0.3f, 0.08f}, {0.2f, 0.33f}, {0.08f, 0.82f}};

// Less than the pitch along x and z, which leaves 0.02 between neighbours, but 0.01 more than it
// in y, so that each layer sinks a little into the one below and no gap shows.
constexpr Vector3 BagSize{0.58f, 0.19f, 0.38f};
constexpr Vector3 BagPitch{0.6f, 0.18f, 0.4f};

// The bags run along the wall's longer plan side, and odd layers start half a bag back, so that
// joints do not line up. With a length of 3, layer 0 has centres at 0.3, 0.9 and so on to 2.7,
// while layer 1 has 0.3, 0.6, 1.2, 1.8, 2.4 and 2.7: its end bags are clamped inside the wall and
// overlap their neighbours.
void AddSandbagLayer(MonumentKit& kit, const Aabb& wall, int layer) {
    const Vector3 size = SizeOf(wall);
    const bool alongX = size.X >= size.Z;
    const float length = Max(size.X, size.Z), depth = Min(size.X, size.Z);
    const float halfBag = BagPitch.X / 2, y = BagPitch.Y * (layer + 0.5f);
    // Taken from the wall's corner and the layer alone, so a wall looks the same each time it is
    // built while its layers differ.
    const int layerSeed = ToInt(13 * wall.X0 + 7 * wall.Z0) + 17 * layer;

    for (float start = layer % 2 == 1 ? -halfBag : 0; start < length - 0.1f; start += BagPitch.X) {
        const float along = Clamp(start + halfBag, halfBag, length - halfBag);
        // A row is laid where its centre falls within the depth: 0.8 gives rows at 0.2 and 0.6,
        // and a depth of 0.2 or less gives none.
        for (float across = BagPitch.Z / 2; across < depth; across += BagPitch.Z) {
            // Turns the 0..1 value into a yaw of up to 6 degrees either way.
            const float skew = (Variation(layerSeed + ToInt(10 * start), ToInt(10 * across)) - 0.5f) * 12;
            kit.OBox(kit.Mat(MonMat::Sandbag),
                     Lo(wall) + (alongX ? Vector3{along, y, across} : Vector3{across, y, along}),
                     Quaternion::FromYaw((alongX ? 0 : 90) + skew), BagSize);
        }
    }
}

}  // namespace

// The axle is raised by the flange radius, so the flanges rest on the underside of the feature's
// box.
void Spool(MonumentKit& kit, const MonFeature& spool) {
    constexpr float FlangeRadius = 0.6f;
    const int dir = spool.Dir == 1 ? 1 : 0;
    const Vector3 centre = Centre(spool) + Up(FlangeRadius), axis = Facing(dir).Forward();
    const Vector3 outer = axis * HalfDepth(spool, dir), inner = outer - axis * 0.06f;
    kit.Cyl(kit.Wood, centre - outer, centre - inner, FlangeRadius, 16, Capped);
    kit.Cyl(kit.Wood, centre + inner, centre + outer, FlangeRadius, 16, Capped);
    // Needs no caps, since both its ends lie against the flanges.
    kit.Cyl(kit.Rubber, centre - inner, centre + inner, 0.46f, 16, Open);
}

void Barrier(MonumentKit& kit, const MonFeature& barrier) {
    const MaterialPtr concrete = kit.Mat(MonMat::Barrier);
    const int dir = barrier.Dir == 1 ? 1 : 0;
    // `side` and `end` are signs that choose one of the four mirrored places of a profile point,
    // before the turn to the barrier's direction.
    const auto at = [&](Vector2 profile, float side, float end) {
        return Centre(barrier) + Facing(dir) * Vector3{profile.X * side, profile.Y, HalfDepth(barrier, dir) * end};
    };
    for (std::size_t band = 1; band < std::size(BarrierProfile); ++band) {
        const Vector2 low = BarrierProfile[band - 1], high = BarrierProfile[band];
        // A half turn takes each long face and each end to the other.
        for (const float sign : BothSides) {
            // Side and end change sign together, which is a turn and not a mirroring, so the
            // corners keep their winding. Changing only one of them would make the second face
            // look inwards.
            kit.WQuad(concrete,
                      {at(low, sign, -sign), at(high, sign, -sign), at(high, sign, sign), at(low, sign, sign)});
            kit.WQuad(concrete,
                      {at(low, -sign, sign), at(low, sign, sign), at(high, sign, sign), at(high, -sign, sign)});
        }
    }
    const Vector2 top = *std::rbegin(BarrierProfile);
    kit.WQuad(concrete, {at(top, -1, -1), at(top, -1, 1), at(top, 1, 1), at(top, 1, -1)});
}

// All is placed from fixed offsets along x and z, and the direction is not read, so the box must
// be long enough in x to hold the monitor at 1.15 from its low end.
void Desk(MonumentKit& kit, const MonFeature& desk) {
    const float top = desk.Y1, underside = top - 0.04f;
    kit.Box(kit.Wood, {desk.X0, desk.X1}, {underside, top}, {desk.Z0, desk.Z1});
    for (const Vector3 foot : Feet(desk, 0.05f)) kit.Bar(kit.Steel, foot, foot.WithY(underside), 0.04f);
    kit.Box(kit.Steel, {desk.X1 - 0.5f, desk.X1 - 0.08f}, {desk.Y0 + 0.1f, top - 0.06f},
            {desk.Z0 + 0.06f, desk.Z1 - 0.06f});

    const MaterialPtr paper = kit.Materials.Art(&MonumentArt::Cardboard, MonMat::Cardboard);
    kit.Box(paper, {desk.X0 + 0.3f, desk.X0 + 0.6f}, {top, top + 0.04f}, {desk.Z0 + 0.3f, desk.Z0 + 0.52f});
    const Vector3 monitor{desk.X0 + 1.15f, top, desk.Z1 - 0.2f};
    kit.Box(kit.Rubber, Extent::Around(monitor.X, 0.25f), {top + 0.1f, top + 0.45f},
            Extent::Starting(monitor.Z, 0.05f));
    // Reaches 0.02 into the screen, which starts 0.1 above the top, so the two look joined.
    kit.Bar(kit.Rubber, monitor, monitor + Up(0.12f), 0.04f);
}

void Locker(MonumentKit& kit, const MonFeature& locker) {
    // A width of 1.2 gives two doors of 0.6; the count is at least one, which keeps the division
    // below valid.
    const int doors = CountFitting(SizeOf(locker).X, 0.5f);
    const float doorWidth = SizeOf(locker).X / doors;
    kit.Box(kit.Mat(MonMat::Paint), locker);
    for (int door = 0; door < doors; ++door) {
        const float edge = locker.X0 + doorWidth * door;
        // The first door's edge is the locker's own side, so only the edges between doors get a
        // seam.
        if (door > 0)
            kit.Box(kit.Steel, Extent::Around(edge, 0.01f), {locker.Y0 + 0.05f, locker.Y1 - 0.05f},
                    Extent::Starting(locker.Z0, -0.01f));
        kit.Box(kit.Steel, Extent::Around(edge + 0.8f * doorWidth, 0.02f), {locker.Y0 + 0.9f, locker.Y0 + 1.05f},
                Extent::Starting(locker.Z0, -0.03f));
    }
}

void Tires(MonumentKit& kit, const MonFeature& tires) {
    constexpr int Stacked = 4;
    // Up to 0.05 either way. The salts 0 to 3 shift the tires along x and 4 to 7 along z, so the
    // two shifts are unrelated.
    const auto jitter = [&](int salt) { return (Variation(tires.Seed, salt) - 0.5f) * 0.1f; };
    for (int tire = 0; tire < Stacked; ++tire) {
        const Vector3 foot = Centre(tires) + Vector3{jitter(tire), 0.24f * tire, jitter(tire + Stacked)};
        kit.Cyl(kit.Rubber, foot, foot + Up(0.23f), 0.52f, 16, Open);
        kit.Cyl(kit.Rubber, foot + Up(0.23f), foot + Up(0.235f), 0.52f, 16, Capped, 0.3f);
    }
}

// A fixed arrangement about the middle of the underside: the box's size, direction and seed change
// nothing.
void Debris(MonumentKit& kit, const MonFeature& debris) {
    const Vector3 centre = Centre(debris);
    const MaterialPtr sheet = kit.Mat(MonMat::Fence);
    kit.OBox(sheet, centre + Vector3{0.6f, 0.15f, 0.3f}, Quaternion::Euler(8, 20, 82), {0.03f, 2.6f, 2.9f});
    kit.OBox(sheet, centre + Vector3{-0.5f, 0.35f, -0.4f}, Quaternion::Euler(-14, -10, 70), {0.03f, 2.4f, 2.8f});
    kit.Bar(kit.Steel, centre + Vector3{-1.5f, 0, -1.6f}, centre + Vector3{-0.4f, 2.4f, -1.4f}, 0.09f);
    kit.Bar(kit.Steel, centre + Vector3{1.4f, 0.05f, 1.7f}, centre + Vector3{2.6f, 0.4f, 0.6f}, 0.09f);
}

void Sandbags(MonumentKit& kit, const Aabb& wall) {
    // Rounded to the nearest layer, so the top may miss the wall's by a little: a height of 1.2
    // gives 7 layers, whose highest bags end at 1.265.
    const int layers = CountFitting(SizeOf(wall).Y, BagPitch.Y);
    for (int layer = 0; layer < layers; ++layer) AddSandbagLayer(kit, wall, layer);
}

}  // namespace OstrelKethra::Client::MonumentFeatures
