#include "platform/gui/draw/GuiRuns.h"

#include <cmath>

namespace OstrelKethra::Platform {
namespace {

GuiShading ShadingOf(const GuiQuad& quad) {
    switch (quad[0].Paint) {
        case 0: return GuiShading::Tint;
        case PaintShape: return GuiShading::Shape;
        default: return GuiShading::Whole;
    }
}

// Quads may be turned, so the area is that of the polygon through the corners.
float AreaOf(const GuiQuad& quad) {
    float twice = 0.0f;
    for (std::size_t corner = 0; corner < quad.size(); ++corner) {
        const Vector2 a = quad[corner].Position, b = quad[(corner + 1) % quad.size()].Position;
        twice += a.X * b.Y - b.X * a.Y;
    }
    return 0.5f * std::abs(twice);
}

void Append(std::vector<GuiRun>& runs, uint32_t first, uint32_t count, GuiShading shading) {
    if (count == 0) return;
    const bool joins = !runs.empty() && runs.back().Shading == GuiShading::Whole && shading == GuiShading::Whole &&
                       runs.back().FirstQuad + runs.back().QuadCount == first;
    if (joins) {
        runs.back().QuadCount += count;
        return;
    }
    runs.push_back({first, count, shading});
}

}  // namespace

void CutIntoRuns(std::span<const GuiQuad> quads, const GuiBatch& batch, float leastArea, std::vector<GuiRun>& runs) {
    runs.clear();
    const uint32_t end = batch.FirstQuad + batch.QuadCount;
    for (uint32_t at = batch.FirstQuad; at < end;) {
        const GuiShading shading = ShadingOf(quads[at]);
        const uint32_t first = at;
        float area = 0.0f;
        for (; at < end && ShadingOf(quads[at]) == shading; ++at) area += AreaOf(quads[at]);
        const bool ownRun = shading != GuiShading::Whole && area >= leastArea;
        Append(runs, first, at - first, ownRun ? shading : GuiShading::Whole);
    }
}

}  // namespace OstrelKethra::Platform
