/*
 * Gathers quads into batches: SetTarget decides whether the last batch may go on, and Add calls
 * PrepareBatch when it may not or the picture differs.
 */
#include "platform/gui/draw/GuiDrawList.h"

#include <algorithm>

namespace OstrelKethra::Platform {

void GuiDrawList::Clear() {
    _quadCount = 0;
    _batches.clear();
    _batchOpen = false;
}

void GuiDrawList::SetTarget(int depth, const GuiClip& clip) {
    _depth = depth;
    _clip = clip;
    _batchOpen = !_batches.empty() && _batches.back().Depth == depth && _batches.back().Clip == clip;
}

void GuiDrawList::PrepareBatch(const Texture* image) {
    // A batch that has had no picture so far adopts the first one to come.
    if (_batchOpen && !_batches.back().Image) {
        _batches.back().Image = image;
        return;
    }
    _batches.push_back({.Depth = _depth, .Clip = _clip, .Image = image, .FirstQuad = _quadCount});
    _batchOpen = true;
}

void GuiDrawList::SortByDepth() {
    std::ranges::sort(_batches, [](const GuiBatch& a, const GuiBatch& b) {
        // The sort is not stable, so the first quad keeps drawing order within a depth.
        return a.Depth != b.Depth ? a.Depth > b.Depth : a.FirstQuad < b.FirstQuad;
    });
    _batchOpen = false;
}

}  // namespace OstrelKethra::Platform
