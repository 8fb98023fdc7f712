/*
 * Lofts the body parts of code-built animals out of rings, and colours each vertex by asking a
 * Painter about its place on the part. AddTube is the common path: trunks, ears, shanks, paws and
 * hooves all turn their measurements into rings and go through it, while eyes and horns use the
 * builder directly. Leg assembles three segments and gives the foot to the last. Paired parts are
 * described for the right side only and mirrored here.
 */
#include "creatures/animals/models/Anatomy.h"

#include "meshes/builders/MeshBuilder.h"

namespace OstrelKethra::Client::Anatomy {
namespace {

using Ring = LoftBuilder::Ring;

constexpr Color Eye = Color::FromBytes(18, 14, 12);
// An index into AddPaw's list of sections: the last two of the five are toes. A section added
// before them shifts it.
constexpr int FirstToeRing = 3;

Vector3 OnSide(Vector3 right, float side) {
    return right.WithX(right.X * side);
}

// Starts above its own joint and, unless it is the lowest, ends inside the next segment, so that no gap opens.
void AddShank(LoftBuilder& part, const SegmentShape& shape, const Painter& paint, bool lowest) {
    // A share of 0 gives the top measure and 1 the bottom one. Widths of 0.2 and 0.13 at a share
    // of 0.35 make 0.1755.
    const auto tapered = [&](float y, float z, float widthShare, float depthShare) {
        return Ring(0, y, z, Lerp(shape.TopWidth, shape.BottomWidth, widthShare),
                    Lerp(shape.TopDepth, shape.BottomDepth, depthShare));
    };
    const float length = shape.Length;
    std::vector<Ring> rings{
        {0, lowest ? 0.03f : 0.12f, 0, 0.6f * shape.TopWidth, 0.6f * shape.TopDepth},
        tapered(0, 0, 0, 0),
        tapered(-0.3f * length, lowest ? 0.0f : -0.1f * shape.TopDepth, 0.35f, 0.3f),
        tapered(-0.7f * length, 0, 0.8f, 0.8f),
        tapered(-length, 0, 1, 1),
    };
    // The lowest shank keeps its full width at the ankle, where the foot's first ring starts a
    // little higher and so overlaps it. Other shanks run on for 0.08 and close almost to a point
    // inside the next segment.
    if (lowest) {
        rings.push_back(tapered(-length, 0, 1, 1));
    } else {
        rings.emplace_back(0, -length - 0.05f, 0, 0.7f * shape.BottomWidth, 0.7f * shape.BottomDepth);
        rings.emplace_back(0, -length - 0.08f, 0, 0.005f, 0.005f);
    }
    AddTube(part, std::move(rings), paint, {.Segments = 14, .VScale = 3.0f, .Round = false});
}

// Furred like the end of the leg, with darker toes and the darkest pads.
void AddPaw(LoftBuilder& part, float ankleY, const Painter& legPaint, const Foot& foot) {
    // Asks the leg's painter for the colour at the very end of the leg, whatever ring of the paw
    // this is, so that the fur runs on without a seam. On the toes, the tint has a share of 0.4 on
    // top and reaches 1 where Under is 0.5.
    const auto paint = [&](const Spot& spot) -> Color {
        Spot legEnd = spot;
        legEnd.Ring = 0;
        legEnd.Along = 1.0f;
        return Layers(legPaint(legEnd)).Over(foot.Tint, (spot.Ring < FirstToeRing ? 0.0f : 0.4f) + 1.2f * spot.Under);
    };
    const float size = foot.Size;
    AddTrunk(part,
             {
                 {ankleY + 0.02f, -0.4f * size, 0.004f, 0.004f},
                 {ankleY - 0.2f * size, -0.3f * size, 0.45f * size, 0.4f * size},
                 {ankleY - 0.35f * size, 0.2f * size, 0.55f * size, 0.32f * size, 0.6f},
                 {ankleY - 0.38f * size, 0.65f * size, 0.45f * size, 0.2f * size, 0.5f},
                 {ankleY - 0.38f * size, 0.85f * size, 0.004f, 0.004f},
             },
             paint, {.Segments = 12, .Round = false});
}

// Builds two toes side by side that lean forward as they go down. Their lowest ring lies one Size
// below the ankle.
void AddHoof(LoftBuilder& part, float ankleY, const Foot& foot) {
    const float size = foot.Size;
    for (const float side : BothSides) {
        AddTube(part,
                {
                    {0.28f * side * size, ankleY + 0.01f, -0.005f, 0.3f * size, 0.45f * size},
                    {0.3f * side * size, ankleY - 0.5f * size, 0.15f * size, 0.33f * size, 0.55f * size},
                    {0.25f * side * size, ankleY - 0.95f * size, 0.35f * size, 0.25f * size, 0.35f * size},
                    {0.2f * side * size, ankleY - size, 0.45f * size, 0.004f, 0.004f},
                },
                Plain(foot.Tint), {.Segments = 10, .Round = false, .Submesh = PlainSubmesh});
    }
}

// Only the lowest segment has a `foot`.
LegSegment Segment(const SegmentShape& shape, const Painter& paint, const Foot* foot) {
    // The joint is the origin, so the ankle lies at -Length. The Length returned leaves out the
    // foot, and so does the sum in LegModel.
    LoftBuilder part;
    AddShank(part, shape, paint, foot != nullptr);
    if (foot && foot->Type == Foot::Kind::Paw) AddPaw(part, -shape.Length, paint, *foot);
    if (foot && foot->Type == Foot::Kind::Hoof) AddHoof(part, -shape.Length, *foot);
    return {part.ToMesh(shape.Name), shape.Length};
}

}  // namespace

// Captures the colour by value, so the painter may outlive the caller's variable.
Painter Plain(Color color) {
    return [color](const Spot&) { return color; };
}

void AddTube(LoftBuilder& part, std::vector<Ring> rings, const Painter& paint, const TubeStyle& style) {
    // The sine of the angle around the ring splits into Top and Under, so at least one of them is
    // zero. At 30 degrees, Top is 0.5, Under 0 and Flank about 0.87. Spot is filled by position
    // and depends on the order of its fields.
    const auto paintVertex = [&](int ring, float along, float angle, Vector3 position) {
        const float height = std::sin(angle);
        return paint({ring, along, Clamp01(height), Clamp01(-height), std::abs(std::cos(angle)), position.Z});
    };
    part.Tube(std::move(rings), style.Segments, paintVertex, style.Submesh, style.VScale, style.UScale, style.Round);
}

void AddTrunk(LoftBuilder& part, std::initializer_list<Section> sections, const Painter& paint,
              const TubeStyle& style) {
    std::vector<Ring> rings;
    for (const Section& at : sections) rings.emplace_back(0, at.Y, at.Z, at.HalfWidth, at.HalfHeight, at.Belly);
    AddTube(part, std::move(rings), paint, style);
}

MeshPtr Trunk(std::string name, std::initializer_list<Section> sections, const Painter& paint, const TubeStyle& style) {
    LoftBuilder part;
    AddTrunk(part, sections, paint, style);
    return part.ToMesh(std::move(name));
}

void AddEyes(LoftBuilder& head, Vector3 right, float radius) {
    for (const float side : BothSides)
        head.Sphere(OnSide(right, side), Vector3::Uniform(radius), 10, Eye, PlainSubmesh);
}

void AddEars(LoftBuilder& head, Vector3 rightBase, Vector3 rightDirection, std::initializer_list<EarSection> sections,
             const Painter& paint) {
    for (const float side : BothSides) {
        std::vector<Ring> rings;
        for (const EarSection& at : sections) {
            // Normalizing makes Distance a true length, however long the given direction is. The
            // mirroring comes last, so both ears get the same shape.
            rings.emplace_back(OnSide(rightBase + rightDirection.Normalized() * at.Distance, side), at.HalfWidth,
                               at.HalfHeight);
        }
        AddTube(head, std::move(rings), paint, {.Segments = 10, .Round = false});
    }
}

void AddHorns(LoftBuilder& head, std::vector<Vector3> rightPath, float rootRadius, float tipRadius, int segments,
              Color color) {
    for (int horn = 0; horn < 2; ++horn) {
        // Flips the function's own copy of the path: the first pass makes the left horn, and the
        // second flips it back for the right one.
        for (Vector3& point : rightPath) point.X = -point.X;
        head.Horn(rightPath, rootRadius, tipRadius, segments, color, PlainSubmesh);
    }
}

LegModel Leg(Vector3 hip, const SegmentShape& upper, const SegmentShape& mid, const SegmentShape& lower,
             const Painter& paint, const Foot& foot) {
    // Only the lower segment receives the foot, which is also how Segment knows that it is the
    // lowest.
    return {hip, Segment(upper, paint, nullptr), Segment(mid, paint, nullptr), Segment(lower, paint, &foot)};
}

}  // namespace OstrelKethra::Client::Anatomy
