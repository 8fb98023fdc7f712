#include "platform/gui/draw/GuiCanvas.h"

#include <algorithm>
#include <array>
#include <limits>
#include <numbers>

#include "platform/gui/GuiAudit.h"
#include "platform/gui/text/TextLayout.h"
#include "platform/render/gl/Gl.h"
#include "platform/system/Screen.h"

namespace OstrelKethra::Platform {
namespace {

constexpr float EdgePixels = 1.0f;  // Room round a smooth shape for its soft edge.
constexpr float ItalicSlant = 0.2f;
constexpr int LargestSubpixelSize = 28;  // Above it a whole pixel is too little to see in the spacing.

// Clockwise from the top left, from a box's centre in half sizes.
constexpr Vector2 CornerSigns[] = {{-1.0f, -1.0f}, {1.0f, -1.0f}, {1.0f, 1.0f}, {-1.0f, 1.0f}};

Color32 Modulate(Color32 color, Color32 tint) {
    const auto product = [](int a, int b) { return static_cast<uint8_t>((a * b + 127) / 255); };
    return {product(color.R, tint.R), product(color.G, tint.G), product(color.B, tint.B), product(color.A, tint.A)};
}

// Offsets from a box's centre to the corners of a rectangle of these half sizes, clockwise from the top left.
std::array<Vector2, 4> CornersAt(Vector2 reach) {
    std::array<Vector2, 4> corners{};
    for (size_t corner = 0; corner < corners.size(); ++corner) {
        corners[corner] = {CornerSigns[corner].X * reach.X, CornerSigns[corner].Y * reach.Y};
    }
    return corners;
}

// How far in from the sides of a rounded outline, in screen pixels, the shader leaves every pixel uncovered. Along a
// straight side that is the border and half a pixel of soft edge; a corner curves in by at most its radius, and its
// arc stays outside the hole's corner as long as the diagonal from there to the arc's centre is shorter than the
// radius less that edge.
float OutlineHoleInset(const GuiVertex& shape) {
    constexpr float SafetyPixels = 0.5f;
    const float radius = static_cast<float>(*std::ranges::max_element(shape.Radii)) / GuiVertex::LengthSteps;
    const float edge = static_cast<float>(shape.Border) / GuiVertex::LengthSteps + 0.5f;
    return std::max(edge, radius - (radius - edge) / std::numbers::sqrt2_v<float>) + SafetyPixels;
}

// No group yet: the screen's own group reaches as far as any coordinate.
constexpr GuiClip Unbounded{std::numeric_limits<int>::min(), std::numeric_limits<int>::min(),
                            std::numeric_limits<int>::max(), std::numeric_limits<int>::max()};

GuiClip Intersection(const GuiClip& a, const GuiClip& b) {
    return {std::max(a.Left, b.Left), std::max(a.Top, b.Top), std::min(a.Right, b.Right), std::min(a.Bottom, b.Bottom)};
}

uint16_t ToLengthSteps(float pixels) {
    return static_cast<uint16_t>(pixels > 0.0f ? std::min(pixels * GuiVertex::LengthSteps + 0.5f, 65535.0f) : 0.0f);
}

// Lays the glyphs of one text out in whole pixels of the size they are shown at.
struct TextPen {
    GuiDrawList& List;
    GlyphAtlas& Atlas;
    GuiMatrix PixelsToScreen;
    float Scale;
    Color32 Tint;

    void Draw(const PlacedGlyph& glyph, float lineX, float baseline) const {
        const int size = Clamp(RoundToInt(static_cast<float>(glyph.Format.Size) * Scale), 1, GlyphAtlas::MaxPixelSize);
        const float pen = lineX + glyph.X * Scale;
        const int step = size <= LargestSubpixelSize ? RoundToInt(pen * GlyphAtlas::SubpixelSteps)
                                                     : RoundToInt(pen) * GlyphAtlas::SubpixelSteps;
        const int subpixel = step & (GlyphAtlas::SubpixelSteps - 1);
        const AtlasPatch patch = Atlas.Find(glyph.Shape, size, subpixel);

        const float slant = glyph.Format.Italic ? ItalicSlant : 0.0f;
        const int wholePixels = (step - subpixel) / GlyphAtlas::SubpixelSteps;
        const float left = static_cast<float>(wholePixels + patch.OffsetX);
        const Vector2 corner = PixelsToScreen.Apply({left - slant * patch.OffsetY, baseline + patch.OffsetY});
        const Vector2 across = PixelsToScreen.AxisX * static_cast<float>(patch.Width);
        const Vector2 down = PixelsToScreen.ApplyToDirection({-slant, 1.0f}) * static_cast<float>(patch.Height);

        const float texel = 1.0f / static_cast<float>(Atlas.Side());
        const Vector2 uvFrom{patch.X * texel, patch.Y * texel};
        const Vector2 uvTo{(patch.X + patch.Width) * texel, (patch.Y + patch.Height) * texel};
        const Color32 ink = Modulate(glyph.Format.Ink, Tint);
        GuiQuad& quad = List.Add();
        quad[0] = {corner, uvFrom, ink, PaintGlyph};
        quad[1] = {corner + across, {uvTo.X, uvFrom.Y}, ink, PaintGlyph};
        quad[2] = {corner + across + down, uvTo, ink, PaintGlyph};
        quad[3] = {corner + down, {uvFrom.X, uvTo.Y}, ink, PaintGlyph};
    }
};

}  // namespace

void GuiCanvas::BeginFrame() {
    _list.Clear();
    _atlas.BeginFrame(Gl::DeviceLimits().MaxTextureSize);
}

void GuiCanvas::ResetState() {
    Tint = Color::White;
    _matrix = {};
    _depth = 0;
    _groups.assign(1, {.Clip = {0, 0, Screen::Width(), Screen::Height()}, .Reach = Unbounded});
    Retarget();
}

void GuiCanvas::SetMatrix(const GuiMatrix& matrix) {
    _matrix = matrix;
    Retarget();
}

void GuiCanvas::SetDepth(int depth) {
    _depth = depth;
    Retarget();
}

void GuiCanvas::PushGroup(const Rect& rect) {
    const Group outer = _groups.back();
    const GuiClip bounds = rect.IsEmpty() ? GuiClip{} : ScreenBounds(rect);
    _groups.push_back(
        {outer.Offset + rect.Position(), Intersection(bounds, outer.Clip), Intersection(bounds, outer.Reach)});
    Retarget();
}

void GuiCanvas::PopGroup() {
    if (_groups.size() > 1) _groups.pop_back();
    Retarget();
}

bool GuiCanvas::IsClippedAway(Vector2 screenPoint) const {
    const GuiClip& clip = _groups.back().Clip;
    const int x = FloorToInt(screenPoint.X);
    const int y = FloorToInt(screenPoint.Y);
    return _groups.size() > 1 && (x < clip.Left || x >= clip.Right || y < clip.Top || y >= clip.Bottom);
}

void GuiCanvas::AddBox(const Rect& rect, const GuiImageOptions& options, const Texture* image, bool smooth) {
    const Color32 tint = options.Tint * Tint;
    if (tint.A == 0 || rect.IsEmpty() || !(_scale > 0.0f)) return;
    NoteToAudit(rect, image ? "picture" : "box");
    if (!IsVisible(rect)) return;

    const Vector2 half = rect.Size() * 0.5f;
    const float margin = smooth ? EdgePixels / _scale : 0.0f;
    const auto radius = [&](float wanted) { return ToLengthSteps(std::min({wanted, half.X, half.Y}) * _scale); };
    const CornerRadii& radii = options.Radii;
    const Rect& source = options.Source;
    const GuiVertex shared{
        .Tint = tint,
        .Paint = static_cast<uint16_t>((image ? PaintImage : 0) | (options.Opaque ? PaintOpaque : 0) |
                                       (smooth ? PaintShape : 0)),
        .Border = ToLengthSteps(options.BorderWidth * _scale),
        .HalfSize = half * _scale,
        .Radii = {radius(radii.TopLeft), radius(radii.TopRight), radius(radii.BottomRight), radius(radii.BottomLeft)}};

    const Vector2 outer = half + Vector2{margin, margin};
    const float holeInset = OutlineHoleInset(shared) / _scale;
    const Vector2 hole = half - Vector2{holeInset, holeInset};
    if (smooth && shared.Border > 0 && hole.X > 0.0f && hole.Y > 0.0f) {
        AddOutlineSides(shared, rect, source, image, CornersAt(outer), CornersAt(hole));
    } else {
        AddBoxQuad(shared, rect, source, image, CornersAt(outer));
    }
}

// An outline leaves its middle untouched, and a software renderer pays for every pixel of a quad whatever it
// covers, so an outline is drawn as four mitred sides round its hole.
void GuiCanvas::AddOutlineSides(const GuiVertex& shared, const Rect& rect, const Rect& source, const Texture* image,
                                const std::array<Vector2, 4>& outside, const std::array<Vector2, 4>& inside) {
    for (size_t side = 0; side < outside.size(); ++side) {
        const size_t next = (side + 1) % outside.size();
        AddBoxQuad(shared, rect, source, image, {outside[side], outside[next], inside[next], inside[side]});
    }
}

void GuiCanvas::AddBoxQuad(const GuiVertex& shared, const Rect& rect, const Rect& source, const Texture* image,
                           const std::array<Vector2, 4>& offsets) {
    const Vector2 centre = rect.Center();
    GuiQuad& quad = _list.Add(image);
    for (size_t corner = 0; corner < quad.size(); ++corner) {
        const Vector2 offset = offsets[corner];
        GuiVertex& vertex = quad[corner] = shared;
        vertex.Position = _toScreen.Apply(centre + offset);
        vertex.FromCentre = offset * _scale;
        if (!image) continue;
        vertex.Uv = {source.X + source.Width * (0.5f + offset.X / rect.Width),
                     source.Y + source.Height * (0.5f - offset.Y / rect.Height)};
    }
}

void GuiCanvas::AddPolygon(std::span<const GuiPoint> corners, const Texture* image) {
    if (_groups.back().Clip.IsEmpty()) return;
    const uint16_t paint = image ? PaintImage : 0;
    GuiQuad& quad = _list.Add(image);
    for (size_t corner = 0; corner < quad.size(); ++corner) {
        const GuiPoint& point = corners[std::min(corner, corners.size() - 1)];
        quad[corner] = {_toScreen.Apply(point.Position), point.Uv, point.Tint * Tint, paint};
    }
}

void GuiCanvas::AddText(const TextLayout& layout, const Rect& rect, Vector2 alignment, std::string_view text) {
    const Color32 tint = Tint;
    const Vector2 corner{rect.X + (rect.Width - layout.Width()) * alignment.X,
                         rect.Y + (rect.Height - layout.Height()) * alignment.Y};
    const Rect bounds{corner.X, corner.Y, layout.Width(), layout.Height()};
    if (tint.A == 0 || !(_scale > 0.0f)) return;
    NoteToAudit(bounds, text);
    if (!IsVisible(bounds)) return;

    const Vector2 origin = _toScreen.Apply(corner);
    const GuiMatrix pixelsToScreen{_toScreen.AxisX * (1.0f / _scale),
                                   _toScreen.AxisY * (1.0f / _scale),
                                   {RoundHalfEven(origin.X), RoundHalfEven(origin.Y)}};
    const TextPen pen{_list, _atlas, pixelsToScreen, _scale, tint};
    const float originError = origin.Y - pixelsToScreen.Origin.Y;
    for (const TextLine& line : layout.Lines()) {
        const float lineX = (layout.Width() - line.Width) * alignment.X * _scale;
        const float baseline = std::floor(line.Baseline * _scale + originError + 0.5f);
        for (const PlacedGlyph& glyph : layout.GlyphsOf(line)) {
            if (!glyph.Shape.IsBlank) pen.Draw(glyph, lineX, baseline);
        }
    }
}

void GuiCanvas::Retarget() {
    _toScreen = _matrix * GuiMatrix::Translation(_groups.back().Offset);
    _scale = _toScreen.MeanScale();
    _list.SetTarget(_depth, _groups.back().Clip);
}

bool GuiCanvas::IsVisible(const Rect& rect) const {
    const GuiClip& clip = _groups.back().Clip;
    const GuiClip bounds = ScreenBounds(rect);
    return !clip.IsEmpty() && bounds.Right >= clip.Left && bounds.Left <= clip.Right && bounds.Bottom >= clip.Top &&
           bounds.Top <= clip.Bottom;
}

// Before the window's edges cull it: what lies wholly past them is lost to the player all the same.
void GuiCanvas::NoteToAudit(const Rect& rect, std::string_view what) const {
    if (GuiAudit::Watching()) GuiAudit::NoteDrawn(ScreenBounds(rect), _groups.back().Reach, what);
}

GuiClip GuiCanvas::ScreenBounds(const Rect& rect) const {
    const Vector2 half = rect.Size() * 0.5f;
    const Vector2 centre = _toScreen.Apply(rect.Center());
    const Vector2 reach{std::abs(_toScreen.AxisX.X * half.X) + std::abs(_toScreen.AxisY.X * half.Y),
                        std::abs(_toScreen.AxisX.Y * half.X) + std::abs(_toScreen.AxisY.Y * half.Y)};
    return {RoundToInt(centre.X - reach.X), RoundToInt(centre.Y - reach.Y), RoundToInt(centre.X + reach.X),
            RoundToInt(centre.Y + reach.Y)};
}

}  // namespace OstrelKethra::Platform
