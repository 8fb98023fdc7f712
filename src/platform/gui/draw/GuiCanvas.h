// Turns shapes and text in the current coordinates into quads: it keeps the tint, the matrix and the clip groups.
#pragma once

#include <array>
#include <span>
#include <string_view>
#include <vector>

#include "platform/gui/Gui.h"
#include "platform/gui/draw/GuiDrawList.h"
#include "platform/gui/text/GlyphAtlas.h"

namespace OstrelKethra::Platform {

class TextLayout;

class GuiCanvas {
public:
    Color Tint = Color::White;

    // Forgets what was drawn.
    void BeginFrame();

    // White tint, identity matrix, depth 0, no groups.
    void ResetState();

    const GuiMatrix& Matrix() const { return _matrix; }
    void SetMatrix(const GuiMatrix& matrix);
    void SetDepth(int depth);
    void PushGroup(const Rect& rect);
    void PopGroup();

    // From the current coordinates to screen pixels: the groups' offset, then the matrix.
    const GuiMatrix& ToScreen() const { return _toScreen; }
    // The screen pixels that a rectangle in the current coordinates covers.
    GuiClip ScreenBounds(const Rect& rect) const;

    // Whether an open group hides this point of the screen.
    bool IsClippedAway(Vector2 screenPoint) const;

    // A box of one colour, or with `image` a picture in that shape.
    void AddBox(const Rect& rect, const GuiImageOptions& options, const Texture* image, bool smooth);

    // Three or four corners.
    void AddPolygon(std::span<const GuiPoint> corners, const Texture* image);

    // `alignment` runs from (0, 0), the top left of the rectangle, to (1, 1). `text` names it to the audit.
    void AddText(const TextLayout& layout, const Rect& rect, Vector2 alignment, std::string_view text = {});

    // How many screen pixels a unit of the current coordinates spans.
    float Scale() const { return _scale; }

    GuiDrawList& List() { return _list; }
    GlyphAtlas& Atlas() { return _atlas; }

private:
    struct Group {
        Vector2 Offset{};
        GuiClip Clip;
        GuiClip Reach;  // What the groups alone would show, with no window round them: what the audit weighs.
    };

    void AddBoxQuad(const GuiVertex& shared, const Rect& rect, const Rect& source, const Texture* image,
                    const std::array<Vector2, 4>& offsets);
    void AddOutlineSides(const GuiVertex& shared, const Rect& rect, const Rect& source, const Texture* image,
                         const std::array<Vector2, 4>& outside, const std::array<Vector2, 4>& inside);
    void Retarget();
    bool IsVisible(const Rect& rect) const;
    void NoteToAudit(const Rect& rect, std::string_view what) const;

    GuiDrawList _list;
    GlyphAtlas _atlas;
    GuiMatrix _matrix;
    GuiMatrix _toScreen;
    float _scale = 1.0f;
    int _depth = 0;
    std::vector<Group> _groups{1};  // The first is the screen.
};

}  // namespace OstrelKethra::Platform
