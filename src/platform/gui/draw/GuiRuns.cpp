#include "platform/gui/draw/GuiRuns.h"

#include <cmath>

namespace OstrelKethra::Platform {
namespace {

bool IsPlain(const GuiQuad& quad) {
    return quad[0].Paint == 0;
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

void Append(std::vector<GuiRun>& runs, uint32_t first, uint32_t count, bool plain) {
    if (count == 0) return;
    if (!runs.empty() && !runs.back().Plain && !plain && runs.back().FirstQuad + runs.back().QuadCount == first) {
        runs.back().QuadCount += count;
        return;
    }
    runs.push_back({first, count, plain});
}

}  // namespace

void CutIntoRuns(std::span<const GuiQuad> quads, const GuiBatch& batch, float leastPlainArea,
                 std::vector<GuiRun>& runs) {
    runs.clear();
    const uint32_t end = batch.FirstQuad + batch.QuadCount;
    uint32_t at = batch.FirstQuad;
    while (at < end) {
        uint32_t plainEnd = at;
        float area = 0.0f;
        for (; plainEnd < end && IsPlain(quads[plainEnd]); ++plainEnd) area += AreaOf(quads[plainEnd]);
        if (plainEnd > at) {
            Append(runs, at, plainEnd - at, area >= leastPlainArea);
            at = plainEnd;
        }
        const uint32_t mixedStart = at;
        while (at < end && !IsPlain(quads[at])) ++at;
        Append(runs, mixedStart, at - mixedStart, false);
    }
}

}  // namespace OstrelKethra::Platform
