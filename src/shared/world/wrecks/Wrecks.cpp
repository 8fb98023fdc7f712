/*
 * Works out where the parts, loot boxes and stashes of a wreck sit, and where wrecks stand beside
 * ruins. Shape turns a variant into geometry, TryPart finds a part in it, and Layout returns a
 * position with a box relative to it. Doors and lids are first made to stand proud of the body and
 * then swung about their hinge, while a loot box depends on the door or lid that covers it.
 */
#include "shared/world/wrecks/Wrecks.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "base/Math.h"
#include "shared/world/SeededRandom.h"
#include "shared/world/ruins/Ruins.h"
#include "shared/world/terrain/HeightField.h"

namespace OstrelKethra::Shared::Wrecks {
namespace {

using enum StructureKind;

constexpr float TwoStashLength = 5.5f;
constexpr float HighestLidLift = 0.25f;
constexpr int32_t RoadsideSeedMask = 0x77726563;
constexpr float RoadsideGap = 4.5f;

// Takes the box relative to the hinge and stores it in the model's frame, as WreckPartShape
// expects. The left door's -0.05..0.04 about a hinge at -0.91 becomes -0.96..-0.87, which OnLeft
// reads as left.
WreckPartShape CodePart(StructureKind kind, Vec3 hinge, const Aabb& fromHinge) {
    return {kind, hinge.X, hinge.Y, hinge.Z, fromHinge.Moved(hinge.X, hinge.Y, hinge.Z)};
}

// Its odd-looking numbers are what the server has, and must stay.
WreckShape CodeShape() {
    constexpr float DoorX = 0.90999997f;
    constexpr float DoorHeight = 0.66999996f;
    return {WreckModel::Code,
            {},
            -HalfWidth,
            HalfWidth,
            RoofTop,
            -HalfLength,
            HalfLength,
            {{-HalfWidth, HalfWidth, 0, BodyTop, -HalfLength, HalfLength},
             {-0.78f, 0.78f, BodyTop, RoofTop, CabinBack, CabinFront}},
            {
                CodePart(WreckDoorL, {-DoorX, DoorBottom, DoorFront}, {-0.05f, 0.04f, 0, DoorHeight, -1.08f, 0}),
                CodePart(WreckDoorR, {DoorX, DoorBottom, DoorFront}, {-0.04f, 0.05f, 0, DoorHeight, -1.08f, 0}),
                CodePart(WreckHood, {0, BodyTop, CabinFront}, {-0.82f, 0.82f, -0.01f, 0.06f, 0.02f, 0.93000007f}),
                CodePart(WreckTrunk, {0, BodyTop, -0.87f}, {-0.82f, 0.82f, -0.01f, 0.06f, -1.28f, -0.02f}),
            }};
}

// Sits at the centre of the lid's underside and reaches 0.05 past its edges. The plain car's lid
// is 1.64 wide, so across is 0.82 - 0.04 + 0.09 = 0.87.
WreckPartLayout TrunkBoxLayout(const WreckPartShape& trunk) {
    const WreckBox& lid = trunk.Box;
    const float across = ((lid.X1 - lid.X0) * 0.5f - 0.04f) + 0.09f;
    const float along = ((lid.Z1 - lid.Z0) * 0.5f - 0.04f) + 0.09f;
    return {{(lid.X0 + lid.X1) * 0.5f, lid.Y0, (lid.Z0 + lid.Z1) * 0.5f},
            {-across, across, -0.25f, (lid.Y1 - lid.Y0) + 0.3f, -along, along}};
}

// Centred on the outer face of the door, reaching 0.2 outwards and 0.3 into the cabin; the two
// sides mirror each other. For a leaf 1.08 long, along is 0.54 - 0.08 + 0.05 = 0.51.
WreckPartLayout CabinBoxLayout(const WreckPartShape& door) {
    const WreckBox& leaf = door.Box;
    const bool left = door.OnLeft();
    const float along = ((leaf.Z1 - leaf.Z0) * 0.5f - 0.08f) + 0.05f;
    const float height = leaf.Y1 - leaf.Y0;
    return {{left ? leaf.X0 : leaf.X1, leaf.Y0, (leaf.Z0 + leaf.Z1) * 0.5f},
            {left ? -0.2f : -0.3f, left ? 0.3f : 0.2f, height * 0.25f, height * 0.7f, -along, along}};
}

// Keeps the stash 0.05 below the body's top, but no lower than 0.8, so that the box keeps some
// height above its base at 0.4 or 0.45. A body 1.0 high gives 0.95, and one 0.6 high gives 0.8.
float StashTop(const WreckSection& body, float highest) {
    return Min(highest, Max(body.Top - 0.05f, 0.8f));
}

// On the left flank, some way behind the nose.
WreckPartLayout FrontStashLayout(const WreckShape& shape) {
    const float z = shape.MaxZ - shape.Length() * 0.3f;
    const WreckSection body = BodyAt(shape, z);
    return {{body.X0, 0, z}, {-0.06f, 0.12f, 0.45f, StashTop(body, 1.35f), -0.45f, 0.45f}};
}

WreckPartLayout RearStashLayout(const WreckShape& shape) {
    // The body is measured 0.3 ahead of the tail, while the stash itself is placed right at the
    // tail.
    const WreckSection body = BodyAt(shape, shape.MinZ + 0.3f);
    return {{(body.X0 + body.X1) * 0.5f, 0, shape.MinZ}, {-0.5f, 0.5f, 0.4f, StashTop(body, 1.4f), -0.06f, 0.12f}};
}

// A door's box, thickened until it stands proud of the body beside it.
WreckBox ProudDoor(const WreckShape& shape, const WreckPartShape& door) {
    WreckBox box = door.Box;
    float leftmost = box.X0;
    float rightmost = box.X1;
    for (const WreckBox& body : shape.Boxes) {
        // The comparisons are strict, so a body box that merely touches the door's range in height
        // or length does not push it out.
        if (!(body.Z0 < box.Z1 && body.Z1 > box.Z0 && body.Y0 < box.Y1 && body.Y1 > box.Y0)) continue;
        leftmost = Min(leftmost, body.X0);
        rightmost = Max(rightmost, body.X1);
    }
    // Only the outer face moves; the inner one stays where the shape has it.
    if (door.OnLeft())
        box.X0 = leftmost - PartProud;
    else
        box.X1 = rightmost + PartProud;
    return box;
}

// A lid's box, raised until it stands proud of the body under it.
WreckBox ProudLid(const WreckShape& shape, const WreckPartShape& lid) {
    WreckBox box = lid.Box;
    float top = box.Y1;
    for (const WreckBox& body : shape.Boxes) {
        if (body.Z0 < box.Z1 && body.Z1 > box.Z0 && body.X0 < box.X1 && body.X1 > box.X0 && body.Y0 < box.Y1)
            top = Max(top, Min(body.Y1, box.Y1 + HighestLidLift));
    }
    box.Y1 = top + PartProud;
    return box;
}

WreckPartLayout HingedLayout(const WreckShape& shape, const WreckPartShape& part, bool open) {
    const WreckBox proud = IsDoor(part.Kind) ? ProudDoor(shape, part) : ProudLid(shape, part);
    // Swing turns about the origin, so the box must be made relative to the hinge before it is
    // swung.
    const Aabb closed = proud.Moved(-part.Px, -part.Py, -part.Pz);
    return {{part.Px, part.Py, part.Pz},
            open && Toggles(part.Kind) ? SwungFarHalf(part.Kind, part.OnLeft(), closed) : closed};
}

}  // namespace

// Never fails: Code and unknown variants get the plain car, which is built once. The reference
// stays valid for later calls.
const WreckShape& Shape(uint8_t variant) {
    static const WreckShape plainCar = CodeShape();
    const WreckShape* shape = WreckShapes::Get(static_cast<WreckModel>(variant));
    return shape ? *shape : plainCar;
}

bool IsRealModel(uint8_t variant) {
    return WreckShapes::Get(static_cast<WreckModel>(variant)) != nullptr;
}

// The pointer leads into shape.Parts, so it must not outlive the shape.
const WreckPartShape* TryPart(const WreckShape& shape, StructureKind kind) {
    const auto part = std::ranges::find(shape.Parts, kind, &WreckPartShape::Kind);
    return part == shape.Parts.end() ? nullptr : &*part;
}

std::vector<StructureKind> PartsOf(uint8_t variant) {
    std::vector<StructureKind> kinds;
    for (const WreckPartShape& part : Shape(variant).Parts) kinds.push_back(part.Kind);
    return kinds;
}

int StashCount(uint8_t variant) {
    const WreckShape& shape = Shape(variant);
    // Stashes replace the missing trunk and cabin boxes, so a wreck with any hinged part has none.
    // Of the others, one longer than 5.5 gets a second stash at the rear.
    if (!shape.Parts.empty()) return 0;
    return shape.Length() > TwoStashLength ? 2 : 1;
}

WreckSection BodyAt(const WreckShape& shape, float z) {
    std::optional<WreckSection> section;
    for (const WreckBox& box : shape.Boxes) {
        // Both ends count, so at a seam between two slices the result spans both. Where no box
        // covers z, the whole model's bounds are used.
        if (!(box.Z0 <= z && z <= box.Z1)) continue;
        const WreckSection before = section.value_or(WreckSection{box.X0, box.X1, box.Y1});
        section = {Min(before.X0, box.X0), Max(before.X1, box.X1), Max(before.Top, box.Y1)};
    }
    return section.value_or(WreckSection{shape.MinX, shape.MaxX, shape.Height});
}

// The order sets which door guards the cabin box: front ones before rear ones, and left before
// right.
StructureKind CabinDoor(uint8_t variant) {
    for (const StructureKind door : {WreckDoorL, WreckDoorR, WreckDoorRL, WreckDoorRR}) {
        if (TryPart(Shape(variant), door)) return door;
    }
    return None;
}

// The part that must be open before the box can be reached, or None if the wreck has no such part
// or the kind has no gate.
StructureKind GateOf(uint8_t variant, StructureKind box) {
    if (box == WreckTrunkBox) return WreckTrunk;
    return box == WreckCabinBox ? CabinDoor(variant) : None;
}

bool LeftSide(uint8_t variant, StructureKind kind) {
    const WreckPartShape* part = TryPart(Shape(variant), kind);
    // Without the part in the shape, the side is read from the kind alone.
    return part ? part->OnLeft() : kind == WreckDoorL || kind == WreckDoorRL;
}

// For a box, open refers to its gate and not to the box itself. The result is empty when the shape
// lacks the part or the gate.
std::optional<WreckPartLayout> Layout(uint8_t variant, StructureKind kind, int index, bool open) {
    const WreckShape& shape = Shape(variant);
    if (kind == WreckCar) return WreckPartLayout{};
    // Any index but 0 means the rear stash, and StashCount is not consulted, so the caller must
    // keep to that count.
    if (kind == WreckStash) return index == 0 ? FrontStashLayout(shape) : RearStashLayout(shape);

    const WreckPartShape* part = TryPart(shape, IsBox(kind) ? GateOf(variant, kind) : kind);
    if (!part) return std::nullopt;
    if (!IsBox(kind)) return HingedLayout(shape, *part, open);

    WreckPartLayout layout = kind == WreckTrunkBox ? TrunkBoxLayout(*part) : CabinBoxLayout(*part);
    // A box behind a closed gate keeps its position and loses only its extents.
    if (!open) layout.Extents = Hidden;
    return layout;
}

// The side matters for doors only. Hood and trunk take opposite signs because one reaches ahead of
// its hinge and the other behind it.
float OpenAngle(StructureKind kind, bool leftSide) {
    if (IsDoor(kind)) return leftSide ? DoorOpenDeg : -DoorOpenDeg;
    return kind == WreckHood ? -HoodOpenDeg : TrunkOpenDeg;
}

// The point is relative to the hinge; doors turn about y and lids about x. At +90 degrees a door
// point at (0, 0, -1) goes to (-1, 0, 0), out to the left, and a lid point there goes up to (0, 1,
// 0).
Vec3 Swing(StructureKind kind, bool leftSide, float openness, Vec3 point) {
    const float angle = ((OpenAngle(kind, leftSide) * openness) * Pi) / 180.0f;
    const float cos = std::cos(angle);
    const float sin = std::sin(angle);
    if (IsDoor(kind)) return {cos * point.X + sin * point.Z, point.Y, cos * point.Z - sin * point.X};
    return {point.X, cos * point.Y - sin * point.Z, sin * point.Y + cos * point.Z};
}

Aabb SwungFarHalf(StructureKind kind, bool leftSide, const Aabb& closed) {
    Aabb bounds = Aabb::Empty();
    // Covers the half at lower z, which for a part hinged at its front edge is the half away from
    // the hinge. A door from -1.08 to 0 uses -1.08 and -0.54. The result is the upright box around
    // the eight swung corners, so it is larger than the leaf itself.
    for (const float z : {closed.Z0, (closed.Z0 + closed.Z1) * 0.5f}) {
        for (const float y : {closed.Y0, closed.Y1}) {
            for (const float x : {closed.X0, closed.X1}) {
                const Vec3 corner = Swing(kind, leftSide, 1.0f, {x, y, z});
                bounds.Include(corner.X, corner.Y, corner.Z);
            }
        }
    }
    return bounds;
}

std::vector<RoadsideSpot> RoadsideSpots(const HeightField& field) {
    SeededRandom random(field.Seed ^ RoadsideSeedMask);
    std::vector<RoadsideSpot> spots;
    for (const Ruin& ruin : Ruins::Generate(field)) {
        // Each ruin takes two draws, bearing and then facing. Swapping them or adding one would
        // move the spots that follow, though the same seed must give the same spots. A draw of
        // 0.25 is a quarter turn, straight along +z.
        const double bearing = (random.NextUnit() * std::numbers::pi) * 2.0;
        const auto facing = static_cast<uint8_t>(random.NextBelow(4));
        // Measured from the ruin's centre, so a radius of 6 puts the wreck 10.5 away.
        const float distance = ruin.Radius + RoadsideGap;
        spots.push_back({ruin.X + distance * static_cast<float>(std::cos(bearing)),
                         ruin.Z + distance * static_cast<float>(std::sin(bearing)), facing});
    }
    return spots;
}

}  // namespace OstrelKethra::Shared::Wrecks
