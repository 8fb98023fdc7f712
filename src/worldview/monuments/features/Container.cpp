// The shipping container, closed or with one end open and its doors swung back.

#include "worldview/monuments/features/Features.h"

namespace OstrelKethra::Client::MonumentFeatures {
namespace {

constexpr float WallThickness = 0.08f;
constexpr float RailHeight = 0.15f;

// A container in its own terms, whichever axis it lies along.
struct Shell {
    // Direction 1 lies along x, and any other value along z. The kit is held by reference and must
    // outlive the shell.
    Shell(MonumentKit& kit, const MonFeature& container)
        : Kit(kit),
          Paint(kit.Mat(container.Mat)),
          AlongX(container.Dir == 1),
          Length(AlongX ? Extent{container.X0, container.X1} : Extent{container.Z0, container.Z1}),
          Width(AlongX ? Extent{container.Z0, container.Z1} : Extent{container.X0, container.X1}),
          Height{container.Y0, container.Y1} {}

    // Puts lengthwise and crosswise extents back on x and z. The faces are passed on unturned,
    // which suits the underside, but a flag for a side would not follow the swap.
    void Box(const MaterialPtr& material, Extent along, Extent y, Extent across, const BoxFaces& faces = {}) const {
        Kit.Box(material, AlongX ? along : across, y, AlongX ? across : along, faces);
    }

    MonumentKit& Kit;
    MaterialPtr Paint;
    bool AlongX;
    Extent Length, Width, Height;
};

// The end with the doors: the middle of its sill, its outward direction and the way to its right.
struct DoorEnd {
    Vector3 Sill;
    Vector3 Out;
    Vector3 Side;
    float Height;
};

// A negative margin widens the extent, which the rails of the frame rely on.
Extent Inset(Extent extent, float margin) {
    return {extent.From + margin, extent.To - margin};
}

Extent LowEnd(Extent extent, float size) {
    return Extent::Starting(extent.From, size);
}

// Measured inwards from the upper limit: 0.1 of a height from 0 to 2.6 is the part between 2.5 and
// 2.6.
Extent HighEnd(Extent extent, float size) {
    return Extent::Starting(extent.To, -size);
}

// Separate slabs for floor, roof, both sides and the blind end leave the door end open to look
// into. The roof asks for its underside, which is seen from within.
void AddHollowBody(const Shell& shell, bool opensAtHighEnd) {
    // The inset across is more than the wall thickness, so the floor stays 0.02 clear of the side
    // walls.
    shell.Box(shell.Kit.Wood, Inset(shell.Length, 0.02f), LowEnd(shell.Height, 0.15f), Inset(shell.Width, 0.1f));
    shell.Box(shell.Paint, shell.Length, HighEnd(shell.Height, 0.1f), shell.Width, {.Bottom = true});
    shell.Box(shell.Paint, shell.Length, shell.Height, LowEnd(shell.Width, WallThickness));
    shell.Box(shell.Paint, shell.Length, shell.Height, HighEnd(shell.Width, WallThickness));
    // The blind end is the one opposite the doors.
    shell.Box(shell.Paint, (opensAtHighEnd ? LowEnd : HighEnd)(shell.Length, WallThickness), shell.Height, shell.Width);
}

void AddFrame(const Shell& shell, const MonFeature& container) {
    MonumentKit& kit = shell.Kit;
    // Posts and castings are square in plan, so they are placed straight on x and z without the
    // shell's swap.
    for (const Vector3 corner : Feet(container, 0.08f)) {
        kit.Box(shell.Paint, Extent::Around(corner.X, 0.09f), shell.Height, Extent::Around(corner.Z, 0.09f));
        for (const Extent casting : {LowEnd(shell.Height, 0.12f), HighEnd(shell.Height, 0.12f)}) {
            kit.Box(kit.Steel, Extent::Around(corner.X, 0.1f), casting, Extent::Around(corner.Z, 0.1f));
        }
    }
    // Moves the rails 0.01 out from the side walls, so that their faces do not share a plane and
    // flicker.
    const Extent outside = Inset(shell.Width, -0.01f);
    for (const Extent band : {LowEnd(shell.Height, RailHeight), HighEnd(shell.Height, RailHeight)}) {
        shell.Box(shell.Paint, shell.Length, band, LowEnd(outside, 0.11f));
        shell.Box(shell.Paint, shell.Length, band, HighEnd(outside, 0.11f));
    }
}

// `foot` must be at the height of the sill: the bar stops 0.15 short of both the sill and the top.
void AddLockingBar(MonumentKit& kit, const DoorEnd& end, Vector3 foot, float radius) {
    kit.Cyl(kit.Steel, foot + Up(0.15f), foot + Up(end.Height - 0.15f), radius, 6, Open);
}

// Draws only the fittings, as the end face of the closed body serves as the doors themselves. The
// offsets are fixed and do not follow the container's width.
void AddClosedDoors(MonumentKit& kit, const DoorEnd& end) {
    const Quaternion facing = Quaternion::LookRotation(end.Out);
    for (const float offset : {-0.6f, -0.25f, 0.25f, 0.6f}) {
        const Vector3 foot = end.Sill + end.Side * offset + end.Out * 0.04f;
        AddLockingBar(kit, end, foot, 0.025f);
        kit.OBox(kit.Steel, foot + Up(1.2f) + end.Out * 0.03f, facing, {0.06f, 0.18f, 0.05f});
    }
    // Marks the line where the two leaves meet.
    kit.OBox(kit.Steel, end.Sill + Up(end.Height / 2) + end.Out * 0.03f, facing, {0.04f, end.Height - 0.3f, 0.03f});
}

void AddOpenDoors(MonumentKit& kit, const DoorEnd& end, const MaterialPtr& paint) {
    constexpr float LeafWidth = 1.16f;
    for (const float sign : BothSides) {
        const Vector3 side = end.Side * sign;
        // Points back along the container's side and slightly away from it, so the leaf drifts
        // about 0.07 outwards over its width.
        const Vector3 leaf = (side * 0.06f - end.Out).Normalized();
        const Vector3 hinge = end.Sill + side * 1.24f + end.Out * 0.04f;
        // The box's own z follows the leaf, which is why the leaf's width is the third size.
        kit.OBox(paint, hinge + leaf * 0.6f + Up(end.Height / 2) + side * 0.03f, Quaternion::LookRotation(leaf),
                 {0.06f, end.Height - 0.12f, LeafWidth});
        // These are 0.3 and 0.75 of the leaf's width, and have to be changed along with it.
        for (const float along : {0.348f, 0.87f}) AddLockingBar(kit, end, hinge + leaf * along + side * 0.1f, 0.022f);
        for (const float height : {0.1f, end.Height - 0.1f}) {
            const Vector3 strap = hinge + side * 0.07f + Up(height);
            kit.Bar(kit.Steel, strap, strap + leaf * LeafWidth, 0.05f);
        }
    }
}

}  // namespace

void Container(MonumentKit& kit, const MonFeature& container) {
    const Shell shell(kit, container);
    // A negative `A` means closed; otherwise it is the direction in quarter turns that the open
    // end faces, and must lie on the container's own axis. A container along x thus takes 1 or 3,
    // and 3 opens its low end. Closed containers have their doors at the high end.
    const bool open = container.A >= 0;
    const int highEnd = shell.AlongX ? 1 : 0;
    const int doorDir = open ? ToInt(container.A) : highEnd;
    const Quaternion facing = Facing(doorDir);
    const DoorEnd end{Centre(container) + facing.Forward() * HalfDepth(container, doorDir), facing.Forward(),
                      facing.Right(), SizeOf(container).Y};

    if (open) {
        AddHollowBody(shell, doorDir == highEnd);
        AddOpenDoors(kit, end, shell.Paint);
    } else {
        // Drawn in by 0.02 so that the frame stands out from it. The underside is asked for only
        // when the container is raised enough for it to be seen.
        shell.Box(shell.Paint, Inset(shell.Length, 0.02f), Inset(shell.Height, 0.02f), Inset(shell.Width, 0.02f),
                  {.Bottom = container.Y0 > 0.5f});
        AddClosedDoors(kit, end);
    }
    AddFrame(shell, container);
}

}  // namespace OstrelKethra::Client::MonumentFeatures
