/*
 * Computes the look of cabin logs, planks and shingles at one point of a texture, with u along the
 * wood and v across the stack. Each function finds its row, derives that row's or piece's
 * variations from hashes of its index, then layers grain, damage and joints over the base colour
 * while keeping a matching relief. Results depend on the arguments alone, with no shared state, so
 * bakes may run on worker threads.
 */
#include "meshes/skins/CabinTexels.h"

namespace OstrelKethra::Client::CabinTexels {
namespace {

using BuildingSkins::Hash;
using BuildingSkins::Noise;

constexpr int LogsPerRepeat = 3;
constexpr Color LogBark{0.37f, 0.21f, 0.11f};
constexpr Color LogChip{0.74f, 0.55f, 0.34f};
constexpr Color Chinking{0.20f, 0.17f, 0.13f};
constexpr float ChinkingDepth = 0.28f;  // Of a log's profile.
constexpr float KnotRadius = 0.12f;

constexpr Color NailHead{0.25f, 0.24f, 0.23f};
constexpr float NailRadius = 0.004f;

constexpr int ShingleCourses = 4;
constexpr float ShinglesPerCourse = 5.0f;
constexpr Color ShingleWood{0.46f, 0.36f, 0.26f};
constexpr Color Weathered{0.52f, 0.50f, 0.46f};

// One of the logs, boards or courses that are stacked along v.
struct Row {
    // With 3 rows, v = 0.5 gives 1.5, hence Index 1 and Across 0.5.
    int Index;
    float Across;  // 0 at its lower edge, 1 at its upper.

    Row(float v, int count)
        : Index(FloorToInt(v * static_cast<float>(count))), Across(Frac(v * static_cast<float>(count))) {}
};

float Grain(float u, float v, int seed) {
    const auto shift = static_cast<float>(seed);
    // In both layers the last two arguments equal the factors of u and v, the cells crossed in one
    // repeat; change them together. The seed shifts by whole cells, and the weights add up to 1.
    return 0.6f * Noise(6.0f * u + 7.0f * shift, 90.0f * v, 6, 90) +
           0.4f * Noise(24.0f * u + 3.0f * shift, 260.0f * v, 24, 260);
}

// The signed way to the nearest whole number.
float OffsetFromWhole(float value) {
    // 0.9 gives -0.1 and 1.2 gives 0.2; the result runs from -0.5 up to, but not including, 0.5.
    // Distances taken this way carry on across the texture's edge.
    return Frac(value + 0.5f) - 0.5f;
}

Color Grained(Color wood, float darkening, float grain) {
    return Color::Lerp(wood, wood * darkening, SmoothLerp(0.4f, 0.85f, grain));
}

// One knot per log and repeat, placed by hashes of the log's index. The factors make it an
// ellipse: at KnotRadius it reaches 0.12 / 4 = 0.03 of u to each side, and about 0.06 of the log's
// height up and down.
float KnotDistance(float u, Row log) {
    const float along = OffsetFromWhole(u - Hash(log.Index, 5));
    const float across = 0.25f * (log.Across - (0.3f * Hash(log.Index, 9) + 0.35f));
    return std::sqrt(60.0f * Square(across) + 16.0f * Square(along));
}

float ChipNoise(float u, Row log) {
    const auto shift = static_cast<float>(log.Index);
    return 0.7f * Noise(40.0f * u + 9.0f * shift, 6.0f * log.Across + shift, 40, 6) +
           0.3f * Noise(90.0f * u + 3.0f * shift, 12.0f * log.Across, 90, 12);
}

// Four nails surround each joint, two on either side of it. Dividing by the board count turns the
// distance across into units of v, the same scale as u, so the heads come out round.
bool OnNail(float along, Row board, int boards) {
    for (const float besideJoint : {0.03f, -0.03f}) {
        for (const float line : {0.25f, 0.75f}) {
            const Vector2 fromNail{OffsetFromWhole(along - besideJoint),
                                   (board.Across - line) / static_cast<float>(boards)};
            if (fromNail.Length() < NailRadius) return true;
        }
    }
    return false;
}

}  // namespace

Texel Logs(float u, float v) {
    const Row log(v, LogsPerRepeat);
    const float offCentre = std::abs(2.0f * log.Across - 1.0f);
    const float tone = Hash(log.Index, 17) - 0.5f;
    const float grain = Grain(u + Hash(log.Index, 31) - 0.5f, v, log.Index);
    const Color bark = LogBark * (1.0f + 0.18f * tone);
    // A rounded cross-section: 1 in the middle, 0.86 at offCentre 0.5. At the very edge the term
    // is 1 - 1.02 = -0.02, and Max keeps the root valid.
    float profile = std::sqrt(Max(0.0f, 1.0f - 1.02f * Square(offCentre)));
    Color color = Color::Lerp(bark, bark * 0.72f, SmoothLerp(0.45f, 0.8f, grain));

    const float patch = Noise(12.0f * u + 5.0f * static_cast<float>(log.Index), 3.0f * log.Across, 12, 3);
    // Dark hollows stay in the middle half of the log, where the profile is at least 0.86 and can
    // spare the 0.08.
    if (patch > 0.78f && offCentre < 0.5f) {
        color *= 0.6f;
        profile -= 0.08f;
    }
    // Darkest at the knot's centre. Elsewhere the quotient goes well beyond 1, so this needs a
    // Lerp that clamps its factor.
    color = Color::Lerp(color * 0.45f, color, KnotDistance(u, log) / KnotRadius);
    // The weight rises from 0.55 at the middle to 1 at the edges, so chips gather towards the
    // edges; with noise up to 1, the middle stays below 0.6.
    if (const float chip = (0.45f * offCentre + 0.55f) * ChipNoise(u, log); chip > 0.6f) {
        color = Color::Lerp(color, LogChip * (0.3f * tone + 0.85f), SmoothLerp(0.6f, 0.68f, chip));
        profile -= 0.02f;
    }
    // Comes last so that the filling covers grain, knots and chips. It begins where the profile
    // falls below 0.28, in about the outer 5% of the log's half height.
    color = Color::Lerp(Chinking, color * (0.3f * log.Across + 0.78f), profile / ChinkingDepth);
    return {color.WithAlpha(1.0f), 0.03f * grain + 0.9f * profile, 0.55f * profile + 0.45f, 0.1f * profile + 0.22f};
}

Texel Planks(float u, float v, Color wood, int boards) {
    const Row board(v, boards);
    const float along = u - Hash(board.Index, 3);
    // Halves the board lengthwise, and each half has its own tone and grain: board 2 consists of
    // pieces 4 and 5.
    const int piece = 2 * board.Index + (Frac(along) >= 0.5f ? 1 : 0);
    const float grain = Grain(u + Hash(board.Index, 7), v, piece);
    Color color = Grained(wood * (1.0f + 0.14f * (Hash(piece, 11) - 0.5f)), 0.8f, grain);
    float level = 1.0f;

    // Measured in v, so the seams keep their width whatever the number of boards.
    const float toEdge = Min(board.Across, 1.0f - board.Across) / static_cast<float>(boards);
    const bool onButtJoint = std::abs(OffsetFromWhole(along)) < 0.002f && Hash(board.Index, 5) < 0.3f;
    if (OnNail(along, board, boards)) {
        color = NailHead;
        level = 1.05f;
    } else if (onButtJoint || toEdge < 0.004f) {
        // The gap has to be tested before the bevel below, whose wider limit of 0.01 includes it.
        color *= 0.35f;
        level = 0.2f;
    } else if (toEdge < 0.01f) {
        color *= 0.85f;
        level = 0.75f;
    }
    return {color.WithAlpha(1.0f), 0.02f * grain + level, 0.3f * level + 0.7f, 0.3f};
}

Texel Shingles(float u, float v) {
    const Row course(v, ShingleCourses);
    // Odd courses are shifted by half a shingle, so that joints do not line up with those of the
    // course below.
    const float regular = ShinglesPerCourse * u + 0.5f * static_cast<float>(course.Index % 2);
    // Moves each shingle's share of the course by up to 0.175 of its width, which makes the widths
    // uneven. Index and joints are both taken from the moved value, so they agree.
    const float along = regular + 0.35f * (Hash(FloorToInt(regular), course.Index) - 0.5f);
    const int shingle = FloorToInt(along);
    // Shingle numbers within a course span fewer than 13 values, so no two shingles share a seed.
    const float grain = Grain(u, 0.13f * static_cast<float>(course.Index) + v, 13 * course.Index + shingle);

    const Color fresh = ShingleWood * (1.0f + 0.25f * (Hash(shingle, 7 * course.Index + 1) - 0.5f));
    Color color = Grained(Color::Lerp(fresh, Weathered, 0.2f * Hash(shingle, course.Index) + 0.25f), 0.75f, grain);
    color *= (1.0f - 0.5f * course.Across) * 0.3f + 0.7f;
    // A dark band along the top 6%, like the shadow under the next course's edge.
    if (course.Across > 0.94f) color *= 0.6f;

    // Falls from 1 at the lower edge to 0.4 at the upper, and the jump back to 1 forms the step
    // between courses. Joints take off 0.3 more, which still leaves at least 0.1.
    float height = 1.0f - 0.6f * course.Across;
    if (std::abs(OffsetFromWhole(along)) < 0.03f) {
        color *= 0.45f;
        height -= 0.3f;
    }
    return {color.WithAlpha(1.0f), height, 0.4f * height + 0.6f, 0.2f};
}

}  // namespace OstrelKethra::Client::CabinTexels
