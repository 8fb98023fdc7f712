/*
 * Gives quads the cheapest shading that can draw them and keeps the number of draw calls low.
 * ShadingGroups::Order picks a drawing order that brings like shadings together without swapping
 * quads that touch, and CutIntoRuns cuts quads into runs in the order they already lie in. Order
 * only yields indices, so it affects the runs only once the quads are laid out by them.
 */
#include "platform/gui/draw/GuiRuns.h"

#include <algorithm>
#include <cmath>

namespace OstrelKethra::Platform {
namespace {

// The paint is compared as a whole, so a shape that also carries another paint bit is Whole. Only
// the first corner is read, so all corners of a quad must agree on their paint.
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
    // The sum's sign depends on which way the corners wind. A 10 by 4 box sums to 80 either way
    // round and gives 40.
    return 0.5f * std::abs(twice);
}

void Append(std::vector<GuiRun>& runs, uint32_t first, uint32_t count, GuiShading shading) {
    if (count == 0) return;
    // Stretches too small for a run of their own arrive here as Whole and melt into their
    // neighbours: glyphs 0 to 5, small tints 6 and 7 and glyphs 8 and 9 become one run of ten.
    const bool joins = !runs.empty() && runs.back().Shading == GuiShading::Whole && shading == GuiShading::Whole &&
                       runs.back().FirstQuad + runs.back().QuadCount == first;
    if (joins) {
        runs.back().QuadCount += count;
        return;
    }
    runs.push_back({first, count, shading});
}

// Rounded boxes and glyphs keep within their quads; the margin covers a pixel that two quads' edges both touch.
constexpr float TouchMargin = 1.0f;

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

// With the margin, a box that ends at 10 touches one that starts at 10.5 but not one that starts
// at 11.
bool ShadingGroups::Box::Touches(const Box& other) const {
    return Left < other.Right + TouchMargin && other.Left < Right + TouchMargin && Top < other.Bottom + TouchMargin &&
           other.Top < Bottom + TouchMargin;
}

void ShadingGroups::Order(std::span<const GuiQuad> quads, const GuiBatch& batch, std::vector<uint32_t>& order) {
    const uint32_t first = batch.FirstQuad, count = batch.QuadCount;
    if (count > MostQuads) {
        for (uint32_t at = first; at < first + count; ++at) order.push_back(at);
        return;
    }
    _boxes.clear();
    _shadings.clear();
    for (const GuiQuad& quad : quads.subspan(first, count)) {
        Box box{quad[0].Position.X, quad[0].Position.Y, quad[0].Position.X, quad[0].Position.Y};
        for (const GuiVertex& corner : quad) {
            box = {std::min(box.Left, corner.Position.X), std::min(box.Top, corner.Position.Y),
                   std::max(box.Right, corner.Position.X), std::max(box.Bottom, corner.Position.Y)};
        }
        _boxes.push_back(box);
        _shadings.push_back(ShadingOf(quad));
    }
    _waitingFor.assign(count, 0);
    _placed.assign(count, false);
    for (uint32_t later = 0; later < count; ++later) {
        for (uint32_t earlier = 0; earlier < later; ++earlier)
            _waitingFor[later] += _boxes[earlier].Touches(_boxes[later]);
    }
    GuiShading shading = count > 0 ? _shadings[0] : GuiShading::Whole;
    for (uint32_t placed = 0; placed < count; ++placed) {
        // Staying with the last shading is what groups the quads: box, label, box, label in two
        // slots that do not touch come out as 0, 2, 1, 3.
        const uint32_t index = NextReady(shading);
        shading = _shadings[index];
        Place(index, first, order);
    }
}

// The first quad of the shading that nothing unplaced lies under, or else the first unplaced quad, which nothing can
// be waiting for.
uint32_t ShadingGroups::NextReady(GuiShading shading) const {
    uint32_t firstUnplaced = static_cast<uint32_t>(_placed.size());
    for (uint32_t index = 0; index < _placed.size(); ++index) {
        if (_placed[index] || _waitingFor[index] > 0) continue;
        if (_shadings[index] == shading) return index;
        firstUnplaced = std::min(firstUnplaced, index);
    }
    return firstUnplaced;
}

void ShadingGroups::Place(uint32_t index, uint32_t first, std::vector<uint32_t>& order) {
    _placed[index] = true;
    order.push_back(first + index);
    // Must test the same pairs that Order counted, or a count would never reach zero or would wrap
    // below it. Earlier quads never counted this one.
    for (uint32_t later = index + 1; later < _placed.size(); ++later) {
        if (!_placed[later] && _boxes[index].Touches(_boxes[later])) --_waitingFor[later];
    }
}

}  // namespace OstrelKethra::Platform
