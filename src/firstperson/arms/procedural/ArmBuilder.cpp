/*
 * Builds the arm's skin and sleeve as tubes round one shared centre line, and finds how a hand and
 * forearm lie for a given grip and elbow. PlaceHand gives the forearm direction for ArmSpec; Build
 * bends a path by it, turns the path into rings, and sizes those rings once as skin and once as
 * cloth. The path, the sizes, the surface reliefs and the bone weights all depend on arc, the
 * distance along the arm in metres. The parts are made as a right hand, and Mirror turns the
 * finished geometry into a left one.
 */
#include "firstperson/arms/procedural/ArmBuilder.h"

#include <algorithm>

#include "firstperson/arms/procedural/ArmFingers.h"
#include "firstperson/arms/procedural/ArmTube.h"

namespace OstrelKethra::Client::ArmBuilder {
namespace {

using ArmTube::PathPoint;
using ArmTube::Ring;

// Places along the arm, in metres from the knuckles.
constexpr float HandEnd = -0.008f;
constexpr float WristS = 0.094f;
constexpr float CuffS = 0.164f;
constexpr float ArmLength = 0.5f;

constexpr float RingSpacing = 0.006f;
constexpr int Sides = 20;
// Must stay even: ArmPath keeps the end of every second chord, and the last one kept has to be the
// end of the bend.
constexpr int WristChords = 12;
constexpr float WristBendReach = 0.03f;
constexpr int CuffSteps = 3;
constexpr float CuffBand = 0.003f;

constexpr Color ClothTone{0.105f, 0.092f, 0.066f};

// How far the wrist bends, in degrees.
constexpr float MostPitchDown = -46.0f;
constexpr float MostPitchUp = 30.0f;
constexpr float MostYaw = 35.0f;
constexpr int PlacementPasses = 3;

struct Section {
    float Arc = 0.0f;
    float HalfWidth = 0.0f;
    float HalfThickness = 0.0f;
};

constexpr Section Sections[] = {{0.0f, 0.0365f, 0.0105f},  {0.03f, 0.0395f, 0.0135f},  {0.055f, 0.04f, 0.0152f},
                                {0.085f, 0.033f, 0.0172f}, {0.105f, 0.0285f, 0.0178f}, {0.13f, 0.03f, 0.02f},
                                {0.2f, 0.036f, 0.029f},    {0.3f, 0.04f, 0.035f},      {0.5f, 0.041f, 0.037f}};

// Across the back of the hand at the knuckles, from the index side.
constexpr float TendonAt[] = {0.68f, 0.2f, -0.28f, -0.72f};

// Blends the rows on either side of the arc, which must be listed in rising order. At 0.07,
// halfway between 0.055 and 0.085, the half width is 0.0365. The search starts at the second row
// and stops at the last, so there is a pair even for the negative arcs at the end of the hand.
Section Profile(float arc) {
    const Section* to = std::begin(Sections) + 1;
    while (to->Arc < arc && to + 1 != std::end(Sections)) ++to;
    const Section* from = to - 1;
    const float share = SmoothRamp(from->Arc, to->Arc, arc);
    return {arc, Lerp(from->HalfWidth, to->HalfWidth, share), Lerp(from->HalfThickness, to->HalfThickness, share)};
}

// Straight through the palm, round the bend of the wrist, and up the forearm in widening steps.
std::vector<PathPoint> ArmPath(float gripRadius, Vector3 forearm) {
    std::vector<PathPoint> path;
    const Vector3 knuckles{gripRadius + 0.0185f, 0.0f, 0.001f};
    const Vector3 wrist = WristPoint(gripRadius);
    for (float arc = HandEnd; arc < WristS; arc += 0.6f * RingSpacing)
        path.push_back({Vector3::Lerp(knuckles, wrist, InverseLerp(HandEnd, WristS, arc)), arc});

    // A quadratic curve that leaves the wrist straight back and arrives along the forearm, so
    // neither end has a kink. Unbent it is 0.06 long and ends at arc 0.154, short of the cuff at
    // 0.164; a bend only shortens it.
    const Vector3 corner = wrist + Vector3::Back * WristBendReach;
    const Vector3 bendEnd = corner + forearm * WristBendReach;
    PathPoint bend{wrist, WristS};
    for (int chord = 0; chord <= WristChords; ++chord) {
        const float t = static_cast<float>(chord) / WristChords;
        const Vector3 point = Vector3::Lerp(Vector3::Lerp(wrist, corner, t), Vector3::Lerp(corner, bendEnd, t), t);
        bend = {point, bend.Arc + Vector3::Distance(bend.Position, point)};
        if (chord % 2 == 0) path.push_back(bend);
    }

    for (float way = RingSpacing; bend.Arc + way <= ArmLength; way += RingSpacing * Lerp(1.0f, 3.0f, way / 0.12f))
        path.push_back({bendEnd + forearm * way, bend.Arc + way});
    return path;
}

// The ridges fan out to the knuckles and meet at the wrist.
float Tendons(float indexward, float arc) {
    const float spread = 1.0f - 0.55f * SmoothRamp(0.0f, WristS, arc);
    float ridges = 0.0f;
    for (const float tendon : TendonAt) ridges += std::exp(-Square((indexward - spread * tendon) / 0.09f));
    return 0.0011f * ridges * SmoothRamp(0.0f, 0.02f, arc) * (1.0f - SmoothRamp(0.06f, WristS, arc));
}

// Returns how many metres the skin stands out from the plain ring. The first two arguments are the
// cosine and sine of the angle round the ring, so a term times `back` fades to nothing at the
// sides of the hand.
float ArmShape(float indexward, float backward, float arc) {
    const float back = Max(backward, 0.0f);
    const float palmBulge =
        Max(-backward, 0.0f) * 0.0035f * SmoothRamp(0.01f, 0.05f, arc) * (1.0f - SmoothRamp(0.07f, WristS, arc));
    const float wristKnob = Max(-indexward, 0.0f) * back * 0.004f * std::exp(-Square(arc - 0.112f) / 0.00012f);
    const float muscle = Max(0.0f, 0.7f * (indexward + backward)) * 0.004f * SmoothRamp(0.14f, 0.28f, arc);
    return palmBulge + wristKnob + muscle + back * Tendons(indexward, arc);
}

float SleeveShape(float indexward, float backward, float arc) {
    const float pastCuff = arc - CuffS;
    const float angle = std::atan2(backward, indexward);
    // The angle appears only in whole multiples, so the waves join up where atan2 jumps from pi to
    // minus pi. Together they go at most 4.9 mm inwards, while ClothRing adds over 11 mm to the
    // skin's half sizes there.
    const float wrinkles = 0.0022f * std::sin(120.0f * pastCuff + 2.0f * angle + 0.8f * std::sin(3.0f * angle)) +
                           0.0018f * std::sin(52.0f * pastCuff - 3.0f * angle + 1.3f) +
                           0.0009f * std::sin(30.0f * pastCuff + 5.0f * angle);
    const float sag = Max(-backward, 0.0f) * 0.0025f;
    return SmoothRamp(0.03f, 0.05f, pastCuff) * (sag + wrinkles);
}

Ring SkinRing(Ring ring) {
    const Section section = Profile(ring.Arc);
    // The hand is rounded off under the fingers.
    const float fullness = std::sqrt(Max(0.0f, 1.0f - Square(Min(ring.Arc, 0.0f) / 0.0085f)));
    ring.HalfWidth = section.HalfWidth * Lerp(0.55f, 1.0f, fullness);
    ring.HalfThickness = section.HalfThickness * Max(fullness, 0.04f);
    ring.Squareness = 2.7f - 0.65f * SmoothRamp(0.06f, 0.14f, ring.Arc);
    // The skin passes from the hand bone to the forearm bone over the start of the bend, with
    // equal shares at about 0.109.
    ring.HandWeight = 1.0f - SmoothRamp(0.084f, 0.134f, ring.Arc);
    return ring;
}

// `looseness` is 0 against the skin and 1 at the sleeve's full size.
Ring ClothRing(Ring ring, float looseness) {
    const Section section = Profile(ring.Arc);
    // 0.194 is CuffS plus 0.03, where SleeveShape starts its wrinkles, so the thicker band ends
    // where they begin. Move the two together.
    const float band = CuffBand * (1.0f - SmoothRamp(0.186f, 0.194f, ring.Arc));
    const auto around = [&](float skin) { return Lerp(skin + 0.0015f, 1.16f * skin + 0.007f + band, looseness); };
    ring.HalfWidth = around(section.HalfWidth);
    ring.HalfThickness = around(section.HalfThickness);
    ring.HandWeight = 0.0f;
    ring.Tone = ClothTone;
    ring.IsSkin = false;
    return ring;
}

void AddSkin(MeshData& mesh, std::vector<Ring> rings) {
    std::ranges::transform(rings, rings.begin(), SkinRing);
    ArmTube::Add(mesh, rings, Sides, ArmShape);
}

void AddSleeve(MeshData& mesh, const std::vector<Ring>& arm) {
    const auto edge = std::find_if(arm.begin(), arm.end() - 1, [](const Ring& ring) { return ring.Arc >= CuffS; });
    std::vector<Ring> rings;
    // Four rings roll the hem outwards through a quarter turn, from 2 mm before the edge and close
    // to the skin to 3 mm past it at full size. The arm's rings are at least 6 mm apart here, so
    // the last of the four stays short of the next one.
    for (int step = 0; step <= CuffSteps; ++step) {
        const float rolled = 90.0f * static_cast<float>(step) / CuffSteps;
        const float advance = (1.0f - CosDeg(rolled)) * 0.005f;
        Ring& cuff = rings.emplace_back(ClothRing(*edge, SinDeg(rolled)));
        cuff.Center += edge->Tangent() * (advance - 0.002f);
        cuff.Arc += advance;
        cuff.Tone = ClothTone * 0.85f;
    }
    for (auto ring = edge + 1; ring != arm.end(); ++ring) rings.push_back(ClothRing(*ring, 1.0f));
    ArmTube::Add(mesh, rings, Sides, SleeveShape);
}

void Mirror(MeshData& mesh) {
    for (Vector3& position : mesh.Positions) position.X = -position.X;
    for (Vector3& normal : mesh.Normals) normal.X = -normal.X;
    std::vector<int>& indices = mesh.SubMeshes.front().Indices;
    // Negating x turns the triangles inside out, so two corners of each change places to face them
    // outwards again.
    for (std::size_t i = 0; i < indices.size(); i += 3) std::swap(indices[i + 1], indices[i + 2]);
}

}  // namespace

MeshData Build(const ArmSpec& spec) {
    const float gripRadius = spec.Fist ? FistRadius : spec.Grip;
    const std::vector<Ring> arm = ArmTube::RingsAlong(ArmPath(gripRadius, spec.Forearm.Normalized()));

    MeshData mesh;
    // ArmTube::Add appends to the first submesh, so it has to exist before any part is added.
    mesh.SubMeshes.emplace_back();
    mesh.BindPoses = {Matrix4::Identity, Matrix4::Identity};
    AddSkin(mesh, arm);
    AddFingers(mesh, gripRadius, spec);
    AddSleeve(mesh, arm);
    if (spec.Left) Mirror(mesh);
    // Comes last, because Mirror changes positions, normals and winding but leaves tangents alone.
    mesh.RecalculateTangents();
    return mesh;
}

// The hand's y axis stays on the handle, so the hand itself only turns about it. What is left of
// the way to the elbow becomes the bend of the wrist, within the limits above.
HandPlacement PlaceHand(Vector3 grip, Vector3 axis, float radius, Vector3 elbow, bool left) {
    axis = axis.Normalized();
    const float side = left ? -1.0f : 1.0f;
    const Vector3 wrist = Vector3::Scale(WristPoint(radius), {side, 1.0f, 1.0f});

    // Turning the hand moves the wrist, and with it the way to the elbow.
    Frame hand;
    Vector3 toElbow = (elbow - grip).Normalized();
    for (int pass = 0; pass < PlacementPasses; ++pass) {
        Vector3 back = Vector3::ProjectOnPlane(toElbow, axis);
        if (back.LengthSq() < 1e-6f) back = Vector3::Cross(axis, Vector3::Right);
        hand = Frame::Look(grip, -back, axis);
        toElbow = (elbow - hand.Point(wrist)).Normalized();
    }

    const Vector3 local = hand.LocalDir(toElbow);
    // The floor keeps both angles under 79 degrees when the elbow is level with the wrist or ahead
    // of it. A local direction of (0, -0.8, -0.6) asks for a pitch of -53 degrees and gets -46.
    const float behind = Max(-local.Z, 0.2f);
    const float pitch = Clamp(Atan2Deg(local.Y, behind), MostPitchDown, MostPitchUp);
    // The sign puts a left hand's yaw into the space of a right hand, as Build mirrors the whole
    // mesh afterwards.
    const float yaw = Clamp(Atan2Deg(local.X * side, behind), -MostYaw, MostYaw);
    return {hand, Vector3(TanDeg(yaw), TanDeg(pitch), -1.0f).Normalized()};
}

}  // namespace OstrelKethra::Client::ArmBuilder
