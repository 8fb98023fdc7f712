// What one repaint drew: quads in screen pixels, in runs that each take one draw call. Boxes and text share a run;
// only another picture, clip rectangle or depth starts a new one.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/math/Color.h"
#include "platform/math/Vector2.h"

namespace OstrelKethra::Platform {

class Texture;

// Where a quad's colour and coverage come from, beside its vertex colours.
enum GuiPaint : uint16_t {
    PaintGlyph = 1,
    PaintImage = 2,
    PaintOpaque = 4,
    PaintShape = 8,
};

struct GuiVertex {
    static constexpr float LengthSteps = 16.0f;  // Radii and borders are in sixteenths of a pixel.

    Vector2 Position;
    Vector2 Uv;
    Color32 Tint;
    uint16_t Paint = 0;
    uint16_t Border = 0;

    // A rounded box, for PaintShape: the vertex from its centre along its own axes, in screen pixels.
    Vector2 FromCentre;
    Vector2 HalfSize;
    std::array<uint16_t, 4> Radii{};  // Clockwise from the top left.
};

using GuiQuad = std::array<GuiVertex, 4>;

// Whole screen pixels from the top left.
struct GuiClip {
    int Left = 0, Top = 0, Right = 0, Bottom = 0;

    bool IsEmpty() const { return Right <= Left || Bottom <= Top; }
    bool operator==(const GuiClip&) const = default;
};

struct GuiBatch {
    int Depth = 0;
    GuiClip Clip;
    const Texture* Image = nullptr;
    uint32_t FirstQuad = 0;
    uint32_t QuadCount = 0;
};

class GuiDrawList {
public:
    void Clear();
    void SetTarget(int depth, const GuiClip& clip);

    // Returns a quad for the caller to overwrite.
    GuiQuad& Add(const Texture* image = nullptr) {
        if (!_batchOpen || (image && image != _batches.back().Image)) PrepareBatch(image);
        if (_quadCount == _quads.size()) _quads.resize(2 * _quads.size() + 1);
        ++_batches.back().QuadCount;
        return _quads[_quadCount++];
    }

    // Puts the deepest batches first.
    void SortByDepth();

    std::span<const GuiQuad> Quads() const { return {_quads.data(), _quadCount}; }
    std::span<const GuiBatch> Batches() const { return _batches; }

private:
    void PrepareBatch(const Texture* image);

    std::vector<GuiQuad> _quads;
    uint32_t _quadCount = 0;
    std::vector<GuiBatch> _batches;
    int _depth = 0;
    GuiClip _clip;
    bool _batchOpen = false;
};

}  // namespace OstrelKethra::Platform
