/*
 * Free functions over one shared `GuiContext`, which holds the current event, the hot control, the
 * canvas and the last text layout. Drawing calls add shapes to the canvas, and do nothing unless
 * the event is a repaint. Matrix and group changes apply during every event, and are followed by
 * `LocaliseEvent` so that the event keeps up with the space controls are placed in. Labels and
 * text measurements share the one layout, so each replaces the result of the last.
 */
#include "platform/gui/Gui.h"

#include "platform/gui/GuiAudit.h"
#include "platform/gui/GuiContext.h"
#include "platform/render/Texture.h"

namespace OstrelKethra::Platform::Gui {
namespace {

GuiContext& Context() {
    return GuiContext::Get();
}
GuiCanvas& Canvas() {
    return Context().Canvas;
}

void TransformAround(const GuiMatrix& transform, Vector2 pivot) {
    const Vector2 onScreen = Canvas().ToScreen().Apply(pivot);
    // Read from the right: the current matrix applies first, then the pivot moves to the origin,
    // the transform acts, and the pivot moves back. The pivot therefore has to be in screen space.
    SetMatrix(GuiMatrix::Translation(onScreen) * transform * GuiMatrix::Translation(-onScreen) * Matrix());
}

Rect FitInside(const Rect& rect, float aspect) {
    // The tighter side decides: at aspect 1 a 200 by 100 rect gives 100 by 100, and at aspect 4 it
    // gives 200 by 50.
    const float width = Min(rect.Width, rect.Height * aspect);
    return Rect::Centered(rect.Center(), width, width / aspect);
}

// How far the text just laid out reaches past the room its label gives it, in screen pixels.
void NoteSpill(const GuiContext& context, const Rect& content, std::string_view text) {
    const TextLayout& layout = context.Layout;
    const float scale = context.Canvas.Scale();
    // Reads the context's layout, so it must run straight after `LayOut`. Text that fits gives
    // zero or negative amounts.
    GuiAudit::NoteText((layout.Width() - content.Width) * scale, (layout.Height() - content.Height) * scale,
                       static_cast<int>(layout.Lines().size()), layout.WordsCut(), text);
}

}  // namespace

GuiEvent& Current() {
    return Context().Event;
}
bool IsRepaint() {
    return Current().Type == GuiEventType::Repaint;
}
int HotControl() {
    return Context().HotControl;
}
bool HotControlIsButton() {
    const int control = Context().HotControl;
    // Zero means that no control is hot, so it is ruled out before the kind is looked up.
    return control != 0 && GuiContext::KindOf(control) == ControlKind::Button;
}
void ReleaseHotControl() {
    Context().HotControl = 0;
}

Color Tint() {
    return Canvas().Tint;
}
void SetTint(Color tint) {
    Canvas().Tint = tint;
}
bool Enabled() {
    return Context().Enabled;
}
void SetEnabled(bool enabled) {
    Context().Enabled = enabled;
}
const GuiMatrix& Matrix() {
    return Canvas().Matrix();
}

void SetMatrix(const GuiMatrix& matrix) {
    // An unchanged matrix costs nothing, which suits `StateScope`, as it sets the matrix whether
    // or not it was altered.
    if (matrix == Matrix()) return;
    Canvas().SetMatrix(matrix);
    Context().LocaliseEvent();
}

void RotateAround(float degrees, Vector2 pivot) {
    TransformAround(GuiMatrix::Rotation(degrees), pivot);
}
void ScaleAround(Vector2 factors, Vector2 pivot) {
    TransformAround(GuiMatrix::Scale(factors), pivot);
}
void SetDepth(int depth) {
    Canvas().SetDepth(depth);
}

// Restores tint, enabled state and matrix, but not depth. The matrix goes through `SetMatrix`, so
// the event is brought back into line with it.
StateScope::~StateScope() {
    SetTint(_tint);
    SetEnabled(_enabled);
    SetMatrix(_matrix);
}

// `OpenPanel` hands back a value that the destructor passes in again, so nested frames must close
// in reverse order, as scopes do.
PanelFrame::PanelFrame(const Rect& frame) : _outer(GuiAudit::OpenPanel(Canvas().ScreenBounds(frame))) {}

PanelFrame::~PanelFrame() {
    GuiAudit::OpenPanel(_outer);
}

void BeginGroup(const Rect& rect) {
    Canvas().PushGroup(rect);
    Context().LocaliseEvent();
}

// Must pair with a `BeginGroup`.
void EndGroup() {
    Canvas().PopGroup();
    Context().LocaliseEvent();
}

void Fill(const Rect& rect, Color color) {
    if (IsRepaint()) Canvas().AddBox(rect, {.Tint = color}, nullptr, /*smooth=*/false);
}

void DrawBox(const Rect& rect, Color color, CornerRadii radii, float borderWidth) {
    if (!IsRepaint()) return;
    Canvas().AddBox(rect, {.Tint = color, .Radii = radii, .BorderWidth = borderWidth}, nullptr, /*smooth=*/true);
}

void DrawTexture(const Rect& rect, const Texture& texture, const GuiImageOptions& options) {
    if (!IsRepaint()) return;
    // The aspect of the part shown, not of the whole texture: half the width of a 256 by 128
    // texture gives 1. The absolute value keeps it positive when a source side is negative.
    const float aspect = std::abs(options.Source.Width * static_cast<float>(texture.Width()) /
                                  (options.Source.Height * static_cast<float>(texture.Height())));
    const CornerRadii& radii = options.Radii;
    // Only rounded corners or a border ask for smooth edges; a plain image is added without them.
    const bool shaped =
        Max(radii.TopLeft, radii.TopRight, radii.BottomRight, radii.BottomLeft, options.BorderWidth) > 0.0f;
    Canvas().AddBox(options.KeepAspect ? FitInside(rect, aspect) : rect, options, &texture, shaped);
}

void DrawTriangle(const std::array<GuiPoint, 3>& corners, const Texture* texture) {
    if (IsRepaint()) Canvas().AddPolygon(corners, texture);
}

void DrawQuad(const std::array<GuiPoint, 4>& corners, const Texture* texture) {
    if (IsRepaint()) Canvas().AddPolygon(corners, texture);
}

void DrawLine(Vector2 from, Vector2 to, float width, Color color) {
    if (!IsRepaint()) return;
    const Vector2 span = to - from;
    const StateScope restore;
    // The line is a level box starting at `from`, turned about that point: from (10, 10) to (10,
    // 30) it is 20 long and turned by 90 degrees. `restore` then puts the matrix back.
    RotateAround(Atan2Deg(span.Y, span.X), from);
    DrawBox({from.X, from.Y - width * 0.5f, span.Length(), width}, color, {});
}

void Label(const Rect& rect, std::string_view text, const GuiStyle& style) {
    if (!IsRepaint()) return;
    GuiContext& context = Context();
    // Drawn before the check for empty text, so an empty label still shows its background.
    context.DrawBackground(rect, style, /*active=*/false);
    if (text.empty()) return;
    Rect content = style.Padding.Inside(rect);
    context.LayOut(text, style, content.Width);
    if (GuiAudit::Watching()) NoteSpill(context, content, text);
    if (style.ClipText) {
        context.Canvas.PushGroup(content);
        // Inside the group, positions count from its corner, so the content now starts at zero.
        // The group is pushed on the canvas directly and popped before returning, so the event
        // needs no update.
        content.X = content.Y = 0.0f;
    }
    context.Canvas.AddText(context.Layout, content, FractionsOf(style.Alignment), text);
    if (style.ClipText) context.Canvas.PopGroup();
}

Vector2 MeasureText(std::string_view text, const GuiStyle& style) {
    Context().LayOut(text, style);
    const TextLayout& layout = Context().Layout;
    const GuiPadding& padding = style.Padding;
    // The width is rounded up, so a rect of this size is not a fraction too narrow for its text:
    // 41.3 with 4 of padding on each side gives 50.
    return {std::ceil(layout.Width()) + padding.Left + padding.Right, layout.Height() + padding.Top + padding.Bottom};
}

float TextHeight(std::string_view text, const GuiStyle& style, float width) {
    const GuiPadding& padding = style.Padding;
    // The padding comes off the width before the text is laid out: 200 with 10 on each side leaves
    // 180 for the lines. The vertical padding is added to the height afterwards.
    Context().LayOut(text, style, width - padding.Left - padding.Right);
    return Context().Layout.Height() + padding.Top + padding.Bottom;
}

}  // namespace OstrelKethra::Platform::Gui
