// The irregular shapes: blobs and rocks.
#include "icons/models/IconMesh.h"

#include <array>
#include <cmath>
#include <map>
#include <utility>

namespace OstrelKethra::Client {
namespace {

// Each cut draws its normal from hash indexes 3 * cut to 3 * cut + 2 and its depth from 40 + cut.
// Six cuts use 0..17 and 40..45; from 14 cuts on, the two ranges would overlap.
constexpr int RockCuts = 6;

// In 0..1.
float Hash(int a, int b) {
    // Unsigned, so that the products wrap round; signed ints would overflow, which is undefined. A
    // negative seed wraps the same way.
    std::uint32_t bits = static_cast<std::uint32_t>(a) * 374761393u + static_cast<std::uint32_t>(b) * 668265263u;
    bits = (bits ^ bits >> 13) * 1274126177u;
    // A float holds 24 bits exactly, so the largest value, 0xFFFFFF, gives exactly 1. Both ends
    // can occur.
    return static_cast<float>((bits ^ bits >> 16) & 0xFFFFFF) / 16777215.0f;
}

// In about -1.5..1.5.
float Noise3(Vector3 point, int seed) {
    const float phase = 1.37f * seed;
    const float coarse = std::sin(3.1f * point.X + phase) * std::sin(2.7f * point.Y + 1.9f * phase) *
                         std::sin(3.7f * point.Z + 0.7f * phase);
    // About twice the frequency at half the weight, which bounds the sum by 1 + 0.5.
    const float fine = std::sin(6.3f * point.X - phase) * std::sin(5.9f * point.Y + 2.3f * phase) *
                       std::sin(7.1f * point.Z + 1.3f * phase);
    return coarse + 0.5f * fine;
}

// Faces hold indexes into Points. Neighbouring faces share their points, so moving a point moves
// the corner of each face round it and opens no cracks.
struct Sphere {
    std::vector<Vector3> Points;
    std::vector<std::array<int, 3>> Faces;
};

Sphere Icosahedron() {
    constexpr float Phi = 1.618034f;
    // clang-format off
    Sphere sphere{
        {{-1, Phi, 0}, {1, Phi, 0}, {-1, -Phi, 0}, {1, -Phi, 0}, {0, -1, Phi}, {0, 1, Phi},
         {0, -1, -Phi}, {0, 1, -Phi}, {Phi, 0, -1}, {Phi, 0, 1}, {-Phi, 0, -1}, {-Phi, 0, 1}},
        {{0, 11, 5}, {0, 5, 1}, {0, 1, 7}, {0, 7, 10}, {0, 10, 11}, {1, 5, 9}, {5, 11, 4}, {11, 10, 2}, {10, 7, 6},
         {7, 1, 8}, {3, 9, 4}, {3, 4, 2}, {3, 2, 6}, {3, 6, 8}, {3, 8, 9}, {4, 9, 5}, {2, 4, 11}, {6, 2, 10},
         {8, 6, 7}, {9, 8, 1}}};
    // clang-format on
    for (Vector3& point : sphere.Points) point = point.Normalized();
    return sphere;
}

// Splits every face into four and keeps the points on the unit sphere: 20 faces and 12 points
// become 80 and 42, then 320 and 162.
void Subdivide(Sphere& sphere) {
    std::map<std::pair<int, int>, int> midpoints;
    const auto midpoint = [&](int a, int b) {
        // The smaller index goes first, so both faces at an edge find the same midpoint. The size
        // is read before the push, which makes it the index that the new point is about to get.
        const auto [entry, isNew] = midpoints.try_emplace(std::minmax(a, b), std::ssize(sphere.Points));
        if (isNew) sphere.Points.push_back((sphere.Points[a] + sphere.Points[b]).Normalized());
        return entry->second;
    };
    // The old faces are moved out first, so the loop walks them while the new ones go into the
    // emptied list.
    for (const auto& [a, b, c] : std::exchange(sphere.Faces, {})) {
        const int ab = midpoint(a, b);
        const int bc = midpoint(b, c);
        const int ca = midpoint(c, a);
        // Three corner faces and the middle one, each wound like the face they replace.
        sphere.Faces.insert(sphere.Faces.end(), {{a, ab, ca}, {b, bc, ab}, {c, ca, bc}, {ab, bc, ca}});
    }
}

// Flattens what sticks out past the seed's cutting planes.
Vector3 Chisel(Vector3 point, int seed) {
    for (int cut = 0; cut < RockCuts; ++cut) {
        const Vector3 normal =
            (Vector3(Hash(seed, 3 * cut), Hash(seed, 3 * cut + 1), Hash(seed, 3 * cut + 2)) - Vector3::Uniform(0.5f))
                .Normalized();
        // The plane lies 0.62 to 0.92 from the centre. With a plane at 0.7, a point reaching 1.1
        // along the normal has an excess of 0.4 and is pushed straight back onto it; points inside
        // stay put. Cuts act in turn, each on what the last one left.
        const float excess = Vector3::Dot(point, normal) - (0.62f + 0.3f * Hash(seed, 40 + cut));
        if (excess > 0) point -= normal * excess;
    }
    return point;
}

}  // namespace

IconMesh& IconMesh::Blob(Vector3 center, Vector3 radii, int seed, float bumps,
                         const Varying<Color, Vector3, Vector3>& color, int rows) {
    const int columns = 2 * rows;
    // Row 0 is the top pole and row `rows` the bottom one. Noise reaches about 1.5, so bumps of
    // 0.1 scale the radius by 0.85 to 1.15.
    const auto offsetAt = [&](int row, int column) {
        const float polar = Pi * row / rows;
        const float around = TwoPi * column / columns;
        const Vector3 direction{std::sin(polar) * std::cos(around), std::cos(polar),
                                std::sin(polar) * std::sin(around)};
        return Vector3::Scale(radii, direction) * (Noise3(direction * 1.3f, seed) * bumps + 1);
    };
    const auto normalAt = [&](int row, int column) {
        // At a pole the neighbouring columns fall on one point and give no direction, and one of
        // the neighbouring rows does not exist.
        if (row == 0 || row == rows) return row == 0 ? Vector3::Up : Vector3::Down;
        // Slopes come from the neighbours on either side. Column -1 needs no wrapping, since the
        // angle goes through sine and cosine.
        const Vector3 along = (offsetAt(row, column + 1) - offsetAt(row, column - 1)).Normalized();
        const Vector3 down = (offsetAt(row + 1, column) - offsetAt(row - 1, column)).Normalized();
        return Vector3::Cross(along, down).Normalized();
    };

    const int first = _data.VertexCount();
    for (int row = 0; row <= rows; ++row) {
        for (int column = 0; column <= columns; ++column) {
            // The last column repeats the place and normal of the first, which closes the seam,
            // while its texture coordinate runs on to the full width.
            const Vector3 offset = offsetAt(row, column % columns);
            const Vector3 normal = normalAt(row, column % columns);
            const Vector3 outward = normal * SignOrOne(Vector3::Dot(offset, normal));
            // The factors 6 and 3 roughly follow the way round, 2 pi r, and from pole to pole, pi
            // r, so the texture keeps its scale on blobs of different sizes.
            Vert(center + offset, outward, color(offset, outward),
                 {radii.X * column / columns * 6, radii.Y * row / rows * 3});
        }
    }
    JoinRows(first, rows + 1, columns);
    return *this;
}

IconMesh& IconMesh::Rock(Vector3 center, Vector3 size, int seed, const ColorByIndex& faceColor, float rough,
                         int subdivisions) {
    Sphere sphere = Icosahedron();
    for (int pass = 0; pass < subdivisions; ++pass) Subdivide(sphere);
    for (int index = 0; Vector3 & point : sphere.Points) {
        // With rough at 0.1, the noise adds up to 0.15 either way and the hash, drawn afresh for
        // each point, up to 0.02. With rough at 0, the cuts alone shape the stone.
        const float swell = Noise3(point * 1.7f, seed) * rough + 1 + rough * 0.4f * (Hash(seed + index++, 7) - 0.5f);
        // Cut while still about unit size, then stretched, so the depth of the cuts is a share of
        // `size`.
        point = center + Vector3::Scale(size, Chisel(point * swell, seed));
    }
    for (int face = 0; const auto& [a, b, c] : sphere.Faces)
        FlatTri(sphere.Points[a], sphere.Points[b], sphere.Points[c], faceColor(face++));
    return *this;
}

IconMesh& IconMesh::Rock(Vector3 center, Vector3 size, int seed, Color color, float rough, int subdivisions,
                         float jitter) {
    const auto shade = [=](int face) {
        // The factor runs from 1 - jitter to 1 + jitter: a jitter of 0.1 gives 0.9 to 1.1. The
        // seed shifts the sequence, so stones of different seeds are shaded differently.
        return (color * (1 + jitter * 2 * (Hash(face + 31 * seed, 11) - 0.5f))).WithAlpha(1);
    };
    return Rock(center, size, seed, shade, rough, subdivisions);
}

}  // namespace OstrelKethra::Client
