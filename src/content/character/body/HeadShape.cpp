/*
 * Builds the head by sending rays out to a blend of ellipsoids and keeping the points where they
 * meet its skin. AddHead reads the neck's open rims, lays the grid row by row, zips its lowest row
 * to the fine and the coarse rim, then spans the grid with tubes and adds two ears. The distance
 * function knows the right half alone, so the left is mirrored from it. IsOnEar asks the same
 * function to tell ear from grid.
 */
#include "content/character/body/HeadShape.h"

#include <algorithm>
#include <map>

#include "content/character/body/Skeleton.h"

namespace OstrelKethra::Client::CharacterArt {
namespace {

// Has to be even: column 28 must fall on the midline for the mirroring in AddGrid, and the coarse
// stitch takes every second column.
constexpr int Columns = 56;
constexpr int HalfColumns = Columns / 2;
constexpr int JawRows = 6;
constexpr int FaceRows = 28;
constexpr int CrownRows = 8;
constexpr int Rows = JawRows + FaceRows + CrownRows + 1;
constexpr int NeckRows = 2;  // These stay visible when the head is hidden.
constexpr float AxisZ = -0.018f;

// An ellipsoid on the right half of the head.
struct Mass {
    Vector3 Centre;
    Vector3 Radii;
    float Blend;  // Over how many metres it melts into the rest; negative for a hollow.
};

// clang-format off
constexpr Mass Masses[]{
    {{0, 1.692f, -0.008f},      {0.075f, 0.082f, 0.096f},    0.001f},   // Skull
    {{0, 1.52f, -0.021f},       {0.058f, 0.17f, 0.058f},     0.016f},   // Neck
    {{0, 1.7f, 0.036f},         {0.059f, 0.052f, 0.051f},    0.012f},   // Forehead
    {{0, 1.629f, 0.026f},       {0.064f, 0.068f, 0.06f},     0.012f},   // Face
    {{0.033f, 1.598f, 0.018f},  {0.022f, 0.026f, 0.038f},    0.016f},   // Corner of the jaw
    {{0, 1.574f, 0.049f},       {0.036f, 0.021f, 0.034f},    0.014f},   // Jaw
    {{0, 1.564f, 0.072f},       {0.02f, 0.016f, 0.017f},     0.01f},    // Chin
    {{0.04f, 1.643f, 0.046f},   {0.022f, 0.021f, 0.027f},    0.014f},   // Cheekbone
    {{0, 1.6f, 0.068f},         {0.028f, 0.024f, 0.024f},    0.008f},   // Teeth
    {{0.022f, 1.682f, 0.071f},  {0.028f, 0.009f, 0.016f},    0.01f},    // Brow
    {{0.031f, 1.666f, 0.094f},  {0.019f, 0.0105f, 0.0155f},  -0.007f},  // Eye socket
    {{0, 1.648f, 0.084f},       {0.0075f, 0.027f, 0.014f},   0.007f},   // Bridge of the nose
    {{0, 1.629f, 0.098f},       {0.009f, 0.0105f, 0.0125f},  0.008f},   // Tip of the nose
    {{0.0115f, 1.624f, 0.09f},  {0.007f, 0.0065f, 0.009f},   0.004f},   // Nostril
    {{0, 1.5995f, 0.085f},      {0.022f, 0.005f, 0.0105f},   0.003f},   // Upper lip
    {{0, 1.5905f, 0.083f},      {0.019f, 0.0052f, 0.011f},   0.003f},   // Lower lip
};

// The rings of an ear, from where it leaves the head, over its rim and into its bowl.
struct EarRing {
    // Size scales the oval, Out moves the ring away from the head and Back towards the nape, in
    // metres. Size 0 draws the last ring into one point, which closes the bowl.
    float Size, Out, Back;
};
constexpr EarRing EarRings[]{{0.6f, -0.01f, -0.004f}, {0.9f, 0.003f, 0}, {1, 0.008f, 0}, {0.86f, 0.011f, 0},
                             {0.7f, 0.007f, 0}, {0.45f, 0.0075f, -0.001f}, {0, 0, -0.004f}};
// clang-format on

constexpr int EarSides = 12;
constexpr Vector3 EarCentre{0.071f, 1.652f, -0.008f};

// Where both are equal the result lies blend / 4 below them, 4 mm for 0.016; once they differ by
// the blend or more it is the plain minimum. The blend is a divisor, so it must be above zero.
float SmoothMin(float a, float b, float blend) {
    const float overlap = Max(blend - std::abs(a - b), 0.0f);
    return Min(a, b) - Square(overlap) / (4.0f * blend);
}

// An estimate that is zero on the skin and the true distance for a sphere. The floor under the
// divisor covers the very centre, where both lengths are zero.
float DistanceTo(const Mass& mass, Vector3 point) {
    const auto perRadius = [&](Vector3 v) {
        return Vector3(v.X / mass.Radii.X, v.Y / mass.Radii.Y, v.Z / mass.Radii.Z);
    };
    const Vector3 scaled = perRadius(point - mass.Centre);
    const float reach = scaled.Length();
    return reach * (reach - 1.0f) / Max(perRadius(scaled).Length(), 1e-6f);
}

// Negative inside the head.
float DistanceToHead(Vector3 point) {
    float distance = 1.0f;
    for (const Mass& mass : Masses) {
        const float own = DistanceTo(mass, point);
        // A hollow is cut by flipping signs before and after the blend, which keeps the larger of
        // `distance` and -`own`. Order counts: the nose and lips follow the eye socket in the
        // table, so it does not carve them.
        distance = mass.Blend > 0.0f ? SmoothMin(distance, own, mass.Blend) : -SmoothMin(-distance, own, -mass.Blend);
    }
    return distance;
}

// Steps outwards from inside and back from outside, ending within about 0.015 mm of the skin. The
// steps add up to just under 6 cm, so the skin has to lie 3 to 15 cm from the origin and be
// crossed once there.
Vector3 SkinAlong(Vector3 origin, Vector3 direction) {
    constexpr int Halvings = 12;
    float reach = 0.09f;
    float step = 0.03f;
    for (int i = 0; i < Halvings; ++i, step *= 0.5f)
        reach += DistanceToHead(origin + direction * reach) < 0.0f ? step : -step;
    return origin + direction * reach;
}

// The rows fan out under the jaw, climb the face, and fan out again over the crown.
Vector3 GridPoint(int row, int column) {
    const auto progress = [row](int first, int count) {
        return Clamp01(static_cast<float>(row - first) / static_cast<float>(count));
    };
    const float climbed = progress(JawRows, FaceRows);
    // Row 0 looks 40 degrees down, row 6 looks 9 down, row 34 level, and row 42 straight up, where
    // the columns meet in one point.
    const float elevation = -40.0f + 31.0f * std::sqrt(progress(0, JawRows)) + 9.0f * climbed +
                            90.0f * progress(JawRows + FaceRows, CrownRows);
    const float round = static_cast<float>(column) / static_cast<float>(HalfColumns);
    // Columns crowd towards the face: column 14 of 28 is just 42.75 degrees from the front (180 *
    // 0.5 * 0.475).
    const Vector3 heading = Vector3::FromYaw(180.0f * round * Lerp(0.3f, 1.0f, Square(round)));
    return SkinAlong({0.0f, Lerp(1.578f, 1.705f, climbed), AxisZ},
                     heading * CosDeg(elevation) + Vector3::Up * SinDeg(elevation));
}

void AddGrid(BodySurface& surface) {
    for (int row = 0; row < Rows; ++row) {
        const int first = static_cast<int>(surface.Positions.size());
        for (int column = 0; column < Columns; ++column) {
            // Columns 29 to 55 mirror 27 to 1 of the same row, which have to be there first.
            surface.AddVertex(column <= Columns / 2 ? GridPoint(row, column)
                                                    : OnSide(surface.Positions[first + Columns - column], true));
        }
    }
}

// The vertices of the neck's open edge: no more than two facets meet at each.
VertexLoop NeckRim(const std::vector<Facet>& facets) {
    std::map<int, int> uses;
    for (const Facet& facet : facets) {
        // The weight of 3 puts vertices shared with another region over the limit of 2, which
        // leaves the free edge.
        for (const int corner : facet.Corners) uses[corner] += facet.Region == BodyRegion::Neck ? 1 : 3;
    }
    VertexLoop rim;
    for (const auto& [vertex, count] : uses) {
        if (count <= 2) rim.push_back(vertex);
    }
    return rim;
}

// Zips the neck's rim to the head's lowest row, going round from the front.
void Stitch(std::span<const Vector3> positions, std::vector<Facet>& facets, VertexLoop lower, int firstUpper,
            int step) {
    const auto heading = [&](int vertex) {
        // The half degree makes a front vertex that rounding puts at 359.9 degrees sort first, at
        // 0.4, and not last.
        return Repeat((positions[vertex] - Vector3(0.0f, 0.0f, AxisZ)).Yaw() + 0.5f, 360.0f);
    };
    std::ranges::sort(lower, {}, heading);
    VertexLoop upper;
    for (int column = 0; column < Columns; column += step) upper.push_back(firstUpper + column);
    const auto ahead = [&](const VertexLoop& loop, std::size_t i) {
        // The heading of a loop's next step: 360 for the one that closes it, then infinity, so
        // that the other loop takes the steps that remain.
        return i + 1 < loop.size() ? heading(loop[i + 1]) : i < loop.size() ? 360.0f : Infinity;
    };
    const auto at = [](const VertexLoop& loop, std::size_t i) { return loop[i % loop.size()]; };
    // Each pass advances the loop whose next vertex comes sooner and adds one triangle, so n and m
    // vertices give n + m. Neither loop may be empty, as `at` divides by its size.
    for (std::size_t low = 0, up = 0; low < lower.size() || up < upper.size();) {
        const int from = at(lower, low);
        const int to = at(upper, up);
        const int next = ahead(lower, low) < ahead(upper, up) ? at(lower, ++low) : at(upper, ++up);
        facets.push_back({{from, next, to, to}, BodyRegion::Neck});
    }
}

void AddEar(BodySurface& surface, bool left) {
    const int first = static_cast<int>(surface.Positions.size());
    for (const EarRing& ring : EarRings) {
        for (int i = 0; i < EarSides; ++i) {
            const float angle = 360.0f * static_cast<float>(i) / EarSides;
            const float up = SinDeg(angle) * 0.027f * ring.Size;
            // The oval is wider above its middle than below and leans back towards the top.
            const float back = CosDeg(angle) * (0.015f + 0.12f * up) * ring.Size + 0.2f * up + ring.Back;
            const float flare = 0.33f * back + 0.1f * up;
            surface.AddVertex(OnSide(EarCentre + Vector3(ring.Out + flare, up, -back), left));
        }
    }
    surface.AddTube(first, static_cast<int>(std::size(EarRings)), EarSides, BodyRegion::Head, left);
}

}  // namespace

// Needs the unsculpted position: grid points lie on the skin, so a point near the ear's centre but
// off the skin, inside or out, counts as ear.
bool IsOnEar(Vector3 point) {
    const Vector3 right = OnRight(point);
    return Vector3::Distance(right, EarCentre) < 0.04f && std::abs(DistanceToHead(right)) > 0.0007f;
}

void AddHead(BodySurface& surface) {
    const int first = static_cast<int>(surface.Positions.size());
    // Both rims are taken before the head adds neck facets of its own, which would change the
    // counts.
    const VertexLoop fineRim = NeckRim(surface.Fine);
    const VertexLoop coarseRim = NeckRim(surface.Coarse);
    AddGrid(surface);
    Stitch(surface.Positions, surface.Fine, fineRim, first, 1);
    Stitch(surface.Positions, surface.Coarse, coarseRim, first, 2);
    surface.AddTube(first, NeckRows + 1, Columns, BodyRegion::Neck);
    // Begins on the ring where the neck's tube ends, so the two share row 2 and leave no gap.
    surface.AddTube(first + NeckRows * Columns, Rows - NeckRows, Columns, BodyRegion::Head);
    for (const bool left : {false, true}) AddEar(surface, left);
}

}  // namespace OstrelKethra::Client::CharacterArt
