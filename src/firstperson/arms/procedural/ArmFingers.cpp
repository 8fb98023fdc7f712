/*
 * Poses four fingers and a thumb as short chains of points, and adds each to the mesh as a tinted
 * tube. FingerOf and ThumbOf work in the plane across the handle, where Curl or a fixed angle
 * places one joint after another, and add the height along the handle separately. RingsOf smooths
 * the chain into rings with a rounded tip, and ArmTube makes the surface. AddDigit then recolours
 * the vertices just added, so it depends on the normals and texture coordinates that ArmTube wrote
 * for them.
 */
#include "firstperson/arms/procedural/ArmFingers.h"

#include "firstperson/arms/procedural/ArmTube.h"

namespace OstrelKethra::Client::ArmBuilder {
namespace {

using ArmTube::SkinTone;

constexpr Color NailTone{0.72f, 0.5f, 0.44f};
constexpr Color KnuckleTone{0.56f, 0.3f, 0.21f};
constexpr Color PadTone{0.66f, 0.4f, 0.29f};
constexpr float NailLength = 0.016f;

constexpr int FingerSides = 10;
constexpr int ThumbSides = 12;
constexpr int TipSteps = 5;
constexpr float WaistShare = 0.06f;      // A digit is this much narrower between its joints.
constexpr float PressedPad = 0.92f;      // Of a finger's radius, where it lies on the handle.
constexpr float FingersMeetAt = 0.004f;  // Their tips close in towards this height.

struct FingerDef {
    Vector3 Knuckle;  // Its x is from the handle's surface.
    std::array<float, 3> Lengths;
    std::array<float, 4> Radii;  // At the knuckle, the two joints and the tip.
};

constexpr std::array<FingerDef, 4> Defs{{
    {{0.0195f, 0.0265f, -0.002f}, {0.044f, 0.026f, 0.021f}, {0.0094f, 0.0086f, 0.0079f, 0.0071f}},
    {{0.02f, 0.0075f, 0.001f}, {0.048f, 0.03f, 0.023f}, {0.0097f, 0.0089f, 0.0081f, 0.0073f}},
    {{0.0193f, -0.0115f, -0.003f}, {0.045f, 0.028f, 0.022f}, {0.0091f, 0.0083f, 0.0076f, 0.0069f}},
    {{0.0175f, -0.0285f, -0.011f}, {0.035f, 0.021f, 0.019f}, {0.0081f, 0.0074f, 0.0068f, 0.0062f}},
}};

// For each phalanx: degrees from straight ahead towards the palm, and how much of its way inwards the finger has come.
constexpr std::array TriggerBends{17.53f, 38.48f, 62.1f};
// These are absolute directions, not angles between neighbouring phalanges. The little finger,
// number 3, gets 91, 199 and 267 degrees.
constexpr std::array FistBends{85.0f, 190.0f, 258.0f};
constexpr std::array FistBendsPerFinger{2.0f, 3.0f, 3.0f};
constexpr std::array ClosingShares{0.4f, 0.75f, 1.0f};

// A root inside the palm, the knuckle, two joints and the tip.
struct Digit {
    std::array<Vector3, 5> Points;
    std::array<float, 5> Radii;
};

Vector3 AtHeight(Vector2 across, float height) {
    return {across.X, height, across.Y};
}

// In the plane of x and z, 0 degrees is +z, 90 is -x towards the palm, and 180 is back towards the
// wrist.
Vector2 Bend(float degrees) {
    return {-SinDeg(degrees), CosDeg(degrees)};
}

// Across the handle: where a phalanx ends whose middle, or failing that whose end, lies on a circle round the origin.
// `turn` is 1 for the way the fingers wrap, and -1 for the thumb's.
Vector2 Curl(Vector2 start, float length, float circleRadius, float turn) {
    const float distance = start.Length();
    const auto cosineToReach = [&](float reach) {
        // The law of cosines, for the angle between the outward direction and the phalanx. With a
        // start 0.03 from the origin, a length of 0.04 and a circle of 0.02, the half length gives
        // (0.0004 - 0.0009 - 0.0004) / 0.0012 = -0.75, which puts the middle exactly 0.02 from the
        // origin.
        return (Square(circleRadius) - Square(distance) - Square(reach)) / (2.0f * distance * reach);
    };
    const float byMiddle = cosineToReach(length * 0.5f);
    // Below -1 the middle cannot reach in as far as the circle, so the end is tried. If that falls
    // short too, the clamp sends the phalanx straight inwards. The upper limit stops it from
    // pointing steeply outwards when the start lies well inside the circle.
    const float cosine = Clamp(byMiddle < -1.0f ? cosineToReach(length) : byMiddle, -1.0f, 0.35f);
    const float sine = turn * std::sqrt(Max(0.0f, 1.0f - Square(cosine)));
    const Vector2 outward = start / Max(distance, 1e-5f);
    return start + (outward * cosine + Vector2(-outward.Y, outward.X) * sine) * length;
}

Digit FingerOf(int finger, float gripRadius, const ArmSpec& spec) {
    const FingerDef& def = Defs[finger];
    const Vector3 knuckle =
        def.Knuckle + Vector3::Right * gripRadius - (spec.Fist ? Vector3(0.001f, 0.0f, 0.004f) : Vector3::Zero);
    // The index finger starts at a height of 0.0265 and ends at 0.0238, 12% of the way to the
    // meeting height. ClosingShares spreads that over the joints.
    const float tipHeight = Lerp(knuckle.Y, FingersMeetAt, 0.12f);

    Digit digit{
        .Radii{0.7f * def.Radii[0], 1.14f * def.Radii[0], 1.07f * def.Radii[1], 1.04f * def.Radii[2], def.Radii[3]}};
    digit.Points[1] = knuckle;
    Vector2 joint = knuckle.XZ();
    for (std::size_t phalanx = 0; phalanx < def.Lengths.size(); ++phalanx) {
        const float length = def.Lengths[phalanx];
        // Tested first, so an outstretched index finger wins over both the fist and the grip.
        if (finger == 0 && spec.IndexOut) {
            joint += Bend(TriggerBends[phalanx]) * length;
        } else if (spec.Fist) {
            joint += Bend(FistBends[phalanx] + FistBendsPerFinger[phalanx] * static_cast<float>(finger)) * length;
        } else {
            // The centre line runs a little less than the finger's radius off the handle, so the
            // pad sinks in slightly: by about 0.75 mm for the index finger's first phalanx.
            joint = Curl(joint, length, PressedPad * def.Radii[phalanx] + gripRadius, 1.0f);
        }
        digit.Points[phalanx + 2] = AtHeight(joint, Lerp(knuckle.Y, tipHeight, ClosingShares[phalanx]));
    }

    const Vector3 leaving = (digit.Points[2] - knuckle).Normalized();
    // The tube has no cap at its root, so this point is pushed back into the palm, where the open
    // end is hidden.
    digit.Points[0] =
        knuckle - (spec.Fist ? Vector3(0.007f, 0.0f, 0.012f) : leaving * 0.014f + Vector3(0.004f, 0.0f, 0.004f));
    return digit;
}

Digit ThumbOf(float gripRadius, bool fist) {
    const float circle = gripRadius + (fist ? 0.024f : 0.0205f);
    const float bearing = fist ? -62.0f : -74.0f;
    const Vector2 knuckle = Vector2(CosDeg(bearing), SinDeg(bearing)) * (circle + 0.003f);
    // The thumb starts behind the handle and turns the opposite way from the fingers, so it comes
    // round the palm side towards them.
    const Vector2 joint = Curl(knuckle, 0.033f, circle, -1.0f);
    const Vector2 tip = Curl(joint, 0.029f, circle + 0.002f, -1.0f);

    const Vector3 ball{gripRadius + 0.013f, 0.019f, -0.074f};
    const Vector3 raisedKnuckle = AtHeight(knuckle, 0.031f);
    return {{ball - (raisedKnuckle - ball).Normalized() * 0.012f, ball, raisedKnuckle,
             AtHeight(joint, fist ? 0.028f : 0.0345f), AtHeight(tip, fist ? 0.019f : 0.0335f)},
            {0.0165f, 0.015f, 0.0112f, 0.0104f, 0.009f}};
}

// Passes through `from` at t = 0 and `to` at t = 1. The outer two points only set the slopes,
// which is what keeps neighbouring segments smooth where they join.
Vector3 CatmullRom(Vector3 before, Vector3 from, Vector3 to, Vector3 after, float t) {
    const Vector3 quadratic = 2.0f * before - 5.0f * from + 4.0f * to - after;
    const Vector3 cubic = 3.0f * (from - to) + after - before;
    return from + 0.5f * t * (to - before + t * (quadratic + t * cubic));
}

// A smooth line through the digit's points, ending in a rounded tip.
std::vector<ArmTube::Ring> RingsOf(const Digit& digit) {
    std::vector<ArmTube::PathPoint> path;
    std::vector<float> radii;
    const auto add = [&](Vector3 point, float radius) {
        path.push_back({point, path.empty() ? 0.0f : path.back().Arc + Vector3::Distance(path.back().Position, point)});
        radii.push_back(radius);
    };

    const auto& points = digit.Points;
    const Vector3 lastPhalanx = points[4] - points[3];
    for (int segment = 0; segment < 4; ++segment) {
        // There is no point beyond the tip, so the last phalanx is continued by its own length. At
        // the root, the first point stands in for the one before it.
        const Vector3 after = segment < 3 ? points[segment + 2] : points[4] + lastPhalanx;
        for (float t = 0.0f; t < 1.0f; t += segment == 0 ? 0.5f : 0.25f) {
            add(CatmullRom(points[Max(segment - 1, 0)], points[segment], points[segment + 1], after, t),
                (1.0f - WaistShare * std::sin(Pi * t)) * Lerp(digit.Radii[segment], digit.Radii[segment + 1], t));
        }
    }
    const float tipRadius = digit.Radii.back();
    // Step 0 lies on the tip point itself, which the loop above leaves out. The dome is 1.1 radii
    // long, and its last ring keeps 5% of the radius so that it still has a shape to take normals
    // from.
    for (int step = 0; step <= TipSteps; ++step) {
        const float degrees = 90.0f * static_cast<float>(step) / TipSteps;
        add(points[4] + lastPhalanx.Normalized() * (1.1f * tipRadius * SinDeg(degrees)),
            tipRadius * Max(CosDeg(degrees), 0.05f));
    }

    std::vector<ArmTube::Ring> rings = ArmTube::RingsAlong(path);
    // RingsAlong returns one ring for each path point, so `radii` matches by index as long as
    // `add` fills both lists together.
    for (std::size_t i = 0; i < rings.size(); ++i) {
        rings[i].HalfWidth = radii[i];
        rings[i].HalfThickness = 0.94f * radii[i];
        rings[i].Squareness = 2.1f;
    }
    return rings;
}

// `outward` is 1 where the skin faces away from the handle, and -1 where it faces it.
Color TintOf(float outward, bool nailEnd) {
    if (nailEnd && outward > 0.45f) return Color::Lerp(SkinTone, NailTone, SmoothRamp(0.45f, 0.7f, outward));
    if (outward > 0.3f) return Color::Lerp(SkinTone, KnuckleTone, 0.35f * SmoothRamp(0.3f, 0.8f, outward));
    // The ramp runs downwards, from nothing at 0 to the full 40% at -0.6, so skin between 0 and
    // 0.3 keeps its plain tone.
    return Color::Lerp(SkinTone, PadTone, 0.4f * SmoothRamp(0.0f, -0.6f, outward));
}

void AddDigit(MeshData& mesh, const Digit& digit, int sides, bool nail) {
    const std::vector<ArmTube::Ring> rings = RingsOf(digit);
    const int firstVertex = mesh.VertexCount();
    ArmTube::Add(mesh, rings, sides);
    for (int vertex = firstVertex; vertex < mesh.VertexCount(); ++vertex) {
        // The handle is the y axis, so the flattened position points straight away from it.
        const float outward = Vector3::Dot(mesh.Normals[vertex], mesh.Positions[vertex].Flat().Normalized());
        // ArmTube stores the arc in the v coordinate, so this picks the last 16 mm before the tip.
        const bool nailEnd = nail && mesh.Uv0[vertex].Y > rings.back().Arc - NailLength;
        mesh.Colors32[vertex] = ArmTube::VertexColor(TintOf(outward, nailEnd), true);
    }
}

}  // namespace

void AddFingers(MeshData& mesh, float gripRadius, const ArmSpec& spec) {
    for (int finger = 0; finger < std::ssize(Defs); ++finger)
        AddDigit(mesh, FingerOf(finger, gripRadius, spec), FingerSides, true);
    AddDigit(mesh, ThumbOf(gripRadius, spec.Fist), ThumbSides, false);
}

}  // namespace OstrelKethra::Client::ArmBuilder
