/*
 * Builds two kinds of stair from boxes and beams. The open flight comes from fixed measures: eight
 * treads on cleats, then a stringer and a rail for each side. The solid flight takes its boxes
 * from the caller and reads from neighbouring steps which way it climbs, so the order of the boxes
 * matters as much as their sizes.
 */
#include "meshes/structures/Stairs.h"

#include <cmath>
#include <cstdint>

namespace OstrelKethra::Client::Models {
namespace {

constexpr int TreadCount = 8;
constexpr float TreadStep = 0.375f;  // Both the rise and the run.
constexpr float RailX = 1.27f;

constexpr float OddStepTint = 0.3f;  // How far every second step leans towards the trim colour.
constexpr float NosingWidth = 0.12f;
constexpr float NosingHeight = 0.02f;

// Main 100 and trim 200 give 130; the cast drops any fraction.
Color32 OddStepColor(GradePalette palette) {
    const auto mix = [](int main, int trim) { return static_cast<uint8_t>(main + (trim - main) * OddStepTint); };
    const auto [main, trim] = palette;
    return {mix(main.R, trim.R), mix(main.G, trim.G), mix(main.B, trim.B), mix(main.A, trim.A)};
}

// Steps stand on y 0, so Top is also the height and half of it the middle.
Vector3 CenterOf(const StairBox& step) {
    return {(step.R0 + step.R1) / 2, step.Top / 2, (step.F0 + step.F1) / 2};
}

// The first step has none before it and borrows the direction towards the second; a lone step
// counts as climbing along +z.
Vector3 ClimbDirection(std::span<const StairBox> steps, size_t index) {
    if (index > 0) return CenterOf(steps[index]) - CenterOf(steps[index - 1]);
    return steps.size() > 1 ? CenterOf(steps[1]) - CenterOf(steps[0]) : Vector3{0, 0, 1};
}

void AddNosing(MeshBuilder& builder, const StairBox& step, Vector3 climb, Color32 color) {
    const Vector3 center = CenterOf(step);
    const float y = step.Top + NosingHeight / 2;
    // The longer plan component decides which edge gets the strip; a tie goes to z.
    if (std::abs(climb.Z) >= std::abs(climb.X)) {
        const float z = climb.Z > 0 ? step.F0 + NosingWidth / 2 : step.F1 - NosingWidth / 2;
        builder.Box({center.X, y, z}, {step.R1 - step.R0, NosingHeight, NosingWidth}, color);
    } else {
        const float x = climb.X > 0 ? step.R0 + NosingWidth / 2 : step.R1 - NosingWidth / 2;
        builder.Box({x, y, center.Z}, {NosingWidth, NosingHeight, step.F1 - step.F0}, color);
    }
}

void AddStringerAndRail(MeshBuilder& builder, float side, Color32 color) {
    builder.Beam({side * 1.25f, 0.13f, -1.48f}, {side * 1.25f, 2.83f, 1.5f}, 0.07f, 0.3f, color);
    const float x = side * RailX;
    // Post tops reach z + 2.45, which is 1.19 and 3.71 at the two ends, just where the rail runs.
    for (const float z : {-1.26f, 0.0f, 1.26f}) builder.Box({x, z + 1.925f, z}, {0.05f, 1.05f, 0.05f}, color);
    builder.Beam({x, 1.19f, -1.26f}, {x, 3.71f, 1.26f}, 0.06f, 0.07f, color);
}

}  // namespace

void WoodenStairs(MeshBuilder& builder, Color32 board, Color32 beam) {
    for (int tread = 0; tread < TreadCount; ++tread) {
        // Tops climb from 0.375 to 3 while z runs from -1.3125 to 1.3125.
        const float top = TreadStep * (tread + 1);
        const float z = -1.3125f + TreadStep * tread;
        builder.Box({0, top - 0.025f, z}, {2.46f, 0.05f, 0.345f}, board);
        builder.BoxPair({1.18f, top - 0.08f, z}, {0.06f, 0.06f, 0.315f}, beam);  // Cleats.
    }
    for (const float side : BothSides) AddStringerAndRail(builder, side, beam);
}

void ShapedStairs(MeshBuilder& builder, std::span<const StairBox> steps, GradePalette palette) {
    for (size_t i = 0; i < steps.size(); ++i) {
        const StairBox& step = steps[i];
        const Color32 color = i % 2 == 0 ? palette.Main : OddStepColor(palette);
        builder.Box(CenterOf(step), {step.R1 - step.R0, step.Top, step.F1 - step.F0}, color);
        AddNosing(builder, step, ClimbDirection(steps, i), palette.Trim);
    }
}

}  // namespace OstrelKethra::Client::Models
