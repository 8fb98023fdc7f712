/*
 * Shapes and tints the reference surface for one look. Sculptor works out the normals, muscle
 * relief, flush and shade of each vertex once; Sculpt then copies the positions, pushes them out
 * by the look's measures, adds the face and has TintOf colour them. The tables are soft blobs
 * placed on the unsculpted figure, so TintOf reads the reference positions. Results keep the
 * surface's vertex numbering, by which its facets find them.
 */
#include "content/character/body/Physique.h"

#include "content/character/body/HeadShape.h"
#include "content/character/body/Skeleton.h"
#include "platform/math/Curve.h"

namespace OstrelKethra::Client::CharacterArt {
namespace {

// Something that is strongest at a point of the right side, and gone at the radii.
struct Swell {
    Vector3 Centre;
    Vector3 Radii;
    float Amount = 1.0f;

    // Gives the full Amount at the centre and 0.5625 of it halfway to the radii, (1 - 0.25)
    // squared, and levels out to zero at the edge without a step. The point is mirrored first, so
    // one entry serves both sides.
    float At(Vector3 point) const {
        const Vector3 offset = OnRight(point) - Centre;
        const float reachSq = Square(offset.X / Radii.X) + Square(offset.Y / Radii.Y) + Square(offset.Z / Radii.Z);
        return reachSq < 1.0f ? Amount * Square(1.0f - reachSq) : 0.0f;
    }
};

// clang-format off
constexpr Swell Muscles[]{
    {{0.08f, 1.345f, 0.095f},   {0.1f, 0.075f, 0.07f},     0.014f},    // Chest
    {{0.085f, 1.275f, 0.095f},  {0.09f, 0.03f, 0.06f},     -0.005f},   // Under it
    {{0, 1.33f, 0.105f},        {0.03f, 0.13f, 0.05f},     -0.004f},   // Breastbone
    {{0.04f, 1.21f, 0.1f},      {0.045f, 0.04f, 0.05f},    0.003f},    // Below the ribs
    {{0, 1.17f, 0.1f},          {0.02f, 0.12f, 0.05f},     -0.003f},   // Middle of the belly
    {{0.04f, 1.15f, 0.1f},      {0.045f, 0.14f, 0.05f},    0.006f},    // Belly
    {{0.09f, 1.1f, 0.08f},      {0.035f, 0.12f, 0.05f},    -0.005f},   // Beside it
    {{0.085f, 1.456f, 0.04f},   {0.09f, 0.016f, 0.04f},    0.006f},    // Collarbone
    {{0.07f, 1.483f, 0.02f},    {0.04f, 0.018f, 0.035f},   -0.005f},   // Above it
    {{0, 1.472f, 0.045f},       {0.025f, 0.025f, 0.03f},   -0.006f},   // Pit of the throat
    {{0.075f, 1.5f, -0.045f},   {0.07f, 0.04f, 0.05f},     0.008f},    // Slope of the shoulder
    {{0.085f, 1.36f, -0.115f},  {0.07f, 0.09f, 0.05f},     0.009f},    // Shoulder blade
    {{0, 1.22f, -0.1f},         {0.035f, 0.26f, 0.06f},    -0.009f},   // Spine
    {{0.14f, 1.28f, -0.06f},    {0.06f, 0.11f, 0.06f},     0.006f},    // Side of the back
    {{0.075f, 0.91f, -0.11f},   {0.08f, 0.09f, 0.07f},     0.01f},     // Buttock
    {{0.36f, 1.435f, 0.03f},    {0.09f, 0.04f, 0.04f},     0.005f},    // Biceps
    {{0.47f, 1.435f, -0.057f},  {0.035f, 0.03f, 0.025f},   0.007f},    // Elbow
    {{0.53f, 1.462f, 0.012f},   {0.08f, 0.035f, 0.035f},   0.004f},    // Forearm
    {{0.712f, 1.449f, -0.039f}, {0.018f, 0.014f, 0.013f},  0.003f},    // Knob of the wrist
    {{0.06f, 0.59f, 0.045f},    {0.04f, 0.07f, 0.05f},     0.007f},    // Above the knee
    {{0.092f, 0.51f, 0.06f},    {0.035f, 0.035f, 0.03f},   0.006f},    // Kneecap
    {{0.065f, 0.37f, -0.05f},   {0.04f, 0.08f, 0.05f},     0.006f},    // Calf
};

// Where blood shows through the skin.
constexpr Swell Flushes[]{
    {{0.045f, 1.635f, 0.07f},  {0.035f, 0.03f, 0.04f},  0.5f},  // Cheek
    {{0, 1.63f, 0.11f},        {0.025f, 0.025f, 0.03f}, 0.6f},  // Nose
    {{0.09f, 1.655f, -0.01f},  {0.02f, 0.05f, 0.04f},   0.9f},  // Ear
    {{0.47f, 1.435f, -0.06f},  {0.05f, 0.04f, 0.03f},   0.6f},  // Elbow
    {{0.82f, 1.45f, -0.02f},   {0.022f, 0.02f, 0.07f},  0.6f},  // Knuckles
    {{0.92f, 1.43f, -0.02f},   {0.07f, 0.05f, 0.12f},   0.7f},  // Fingertips
    {{0.835f, 1.397f, 0.063f}, {0.03f, 0.03f, 0.03f},   0.6f},  // Tip of the thumb
    {{0.092f, 0.51f, 0.06f},   {0.05f, 0.06f, 0.04f},   0.6f},  // Knee
};

constexpr Swell Jaw{{0.05f, 1.585f, 0.02f}, {0.05f, 0.05f, 0.08f}};
constexpr Swell Nose{{0, 1.632f, 0.1f}, {0.03f, 0.035f, 0.028f}};
constexpr Swell Lips{Mouth, {0.032f, 0.017f, 0.03f}};
constexpr Swell Cheek{{0.052f, 1.625f, 0.055f}, {0.03f, 0.033f, 0.04f}};
// TintOf cuts off what exceeds 1, so the beard is even out to about 57% of the radii before it
// thins.
constexpr Swell Beard{{0.01f, 1.575f, 0.06f}, {0.1f, 0.066f, 0.1f}, 2.2f};

// The height of the hairline against the heading from the face, in degrees.
constexpr Vector2 Hairline[]{{0, 1.735f}, {30, 1.738f}, {46, 1.726f}, {60, 1.692f}, {76, 1.655f},
                             {100, 1.668f}, {125, 1.635f}, {150, 1.612f}, {180, 1.606f}};
// clang-format on

constexpr float HollowShade = 0.62f;
constexpr Color BloodTint{1.03f, 0.8f, 0.78f};
constexpr Color StubbleTint{0.3f, 0.34f, 0.39f};
constexpr int PalmRgb = 0xD0A088;  // Palms are pale on every skin.

float SumAt(std::span<const Swell> swells, Vector3 point) {
    float sum = 0.0f;
    for (const Swell& swell : swells) sum += swell.At(point);
    return sum;
}

// Hands, feet and head are the same size on everybody.
float Fleshiness(Vector3 point) {
    const float side = std::abs(point.X);
    // The arm drops to 0.55 by 0.3 m out and to nothing at 0.72 m, just short of the wrist at
    // 0.73.
    const float alongArm = Lerp(1.0f, 0.55f, SmoothRamp(0.15f, 0.3f, side)) * SmoothRamp(0.72f, 0.5f, side);
    return alongArm * SmoothRamp(0.1f, 0.9f, point.Y) * SmoothRamp(1.6f, 1.44f, point.Y);
}

Vector3 FaceOffset(Vector3 point, const FaceShape& face) {
    const float nose = Nose.At(point);
    const float lips = Lips.At(point) * face.Lips;
    const float widening =
        0.09f * Jaw.At(point) * face.Jaw + 0.3f * nose * face.NoseWidth + 0.08f * Cheek.At(point) * face.Cheeks;
    return {point.X * widening, (point.Y - Mouth.Y) * 0.3f * lips, 0.004f * nose * face.NoseLength + 0.0025f * lips};
}

// Hollows get less light than ridges: they are where smoothing the surface would raise it.
std::vector<float> ShadeOfHollows(const std::vector<Vector3>& positions, const std::vector<Facet>& facets) {
    const std::vector<Vector3> normals = SmoothNormals(positions, facets);
    std::vector<Vector3> smoothed = positions;
    Relax(smoothed, facets, std::vector(positions.size(), 1.0f), 3);
    std::vector<float> shade;
    for (std::size_t i = 0; i < positions.size(); ++i) {
        const float hollow = Vector3::Dot(smoothed[i] - positions[i], normals[i]);
        // A flat spot gets about 0.91, a hollow of 4 mm gets 0.62, and a ridge of 1.2 mm gets 1.
        shade.push_back(Lerp(1.0f, HollowShade, InverseLerp(-0.0012f, 0.004f, hollow)));
    }
    return shade;
}

// The tint that turns the look's skin into another colour.
Color TintTowards(int rgb, const Look& look) {
    const Color wanted = Color::FromRgb(rgb).Linear();
    const Color skin = Color::FromRgb(look.SkinRgb).Linear();
    // One ratio for each channel, in linear light, so that skin times tint gives the wanted
    // colour. No channel of SkinRgb may be zero.
    return {wanted.R / skin.R, wanted.G / skin.G, wanted.B / skin.B};
}

}  // namespace

float DepthInHair(Vector3 point, const Look& look) {
    static const Curve hairline = Curve::Linear(Hairline);
    const float heading = OnRight(point).Yaw();
    // The recession is full within 35 degrees of the front and gone beyond 70. Straight ahead, a
    // point at 1.745 m is 1 cm inside the hairline, and a recession of 0.02 leaves it 1 cm
    // outside.
    return point.Y - hairline.Evaluate(heading) - look.Recession * SmoothRamp(70.0f, 35.0f, heading);
}

// Keeps a reference to the surface, which must outlive the sculptor and keep its vertices as they
// are, since the lists are indexed by them.
Sculptor::Sculptor(const BodySurface& surface)
    : _surface(surface), _normals(SmoothNormals(surface.Positions, surface.Fine)) {
    for (const Vector3& point : surface.Positions) {
        _relief.push_back(SumAt(Muscles, point));
        _flush.push_back(SumAt(Flushes, point));
    }
    std::vector<Vector3> sculpted = surface.Positions;
    // The shade is taken with the muscles at full strength, so it is the same for every look,
    // whatever its Muscle.
    for (std::size_t i = 0; i < sculpted.size(); ++i) sculpted[i] += _normals[i] * _relief[i];
    _shade = ShadeOfHollows(sculpted, surface.Fine);
}

Color Sculptor::TintOf(std::size_t vertex, const Look& look) const {
    const Vector3 point = _surface.Positions[vertex];

    Color tint = Color::Lerp(Color::White, BloodTint, _flush[vertex]).ScaledRgb(_shade[vertex]);
    // Grows outwards along either arm; the colouring of the hand begins 2 cm before the joint.
    const float pastWrist = std::abs(point.X) - JointOf(HumanBone::RightHand).X;
    if (pastWrist > -0.02f) {
        // Full where the normal's Y is -0.6 or less and gone from 0.1 up, so the pale palm fades
        // out round the edge of the hand.
        const float palm = SmoothRamp(-0.02f, 0.015f, pastWrist) * SmoothRamp(0.1f, -0.6f, _normals[vertex].Y);
        tint *= Color::Lerp(Color::White, TintTowards(PalmRgb, look), 0.42f * palm);
    } else if (point.Y > JointOf(HumanBone::Neck).Y) {
        // The two ramps keep stubble off the lips and the nose.
        const float beard = Min(Beard.At(point), 1.0f) * SmoothRamp(0.55f, 0.2f, Lips.At(point)) *
                            SmoothRamp(0.3f, 0.0f, Nose.At(point));
        tint *= Color::Lerp(Color::White, StubbleTint, beard * look.Stubble);
        // The top of an ear rises above the hairline beside it and would otherwise take the colour
        // of the hair.
        if (!IsOnEar(point))
            tint = Color::Lerp(tint, TintTowards(look.HairRgb, look),
                               0.85f * SmoothRamp(-0.012f, 0.006f, DepthInHair(point, look)));
    }
    return tint;
}

Physique Sculptor::Sculpt(const Look& look) const {
    Physique physique{.Positions = _surface.Positions};
    for (std::size_t vertex = 0; vertex < physique.Positions.size(); ++vertex) {
        Vector3& point = physique.Positions[vertex];
        // `point` still holds the reference position while the right side is worked out, so flesh
        // is measured there and not on the swollen body.
        point += _normals[vertex] * (_relief[vertex] * look.Muscle + Fleshiness(point) * look.Flesh);
        if (point.Y > JointOf(HumanBone::Neck).Y) point += FaceOffset(point, look.Face);
        physique.Tints.push_back(TintOf(vertex, look));
    }
    // The reference normals no longer fit the moved surface, so these are made anew once every
    // vertex is in place.
    physique.Normals = SmoothNormals(physique.Positions, _surface.Fine);
    return physique;
}

}  // namespace OstrelKethra::Client::CharacterArt
