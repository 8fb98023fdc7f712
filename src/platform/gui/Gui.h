// The immediate-mode interface. Every frame each component's OnGui runs once for layout, once per input event and once
// to repaint; the same code both reacts and draws. Coordinates are pixels from the top left, and colours are display
// (sRGB) values. Drawing does nothing outside the repaint pass, and the tint multiplies all of it.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "platform/gui/GuiEvent.h"
#include "platform/gui/GuiMatrix.h"
#include "platform/gui/GuiStyle.h"
#include "platform/gui/draw/GuiDrawList.h"
#include "platform/math/Rect.h"

namespace OstrelKethra::Platform {

class Texture;

struct CornerRadii {
    float TopLeft = 0.0f;
    float TopRight = 0.0f;
    float BottomRight = 0.0f;
    float BottomLeft = 0.0f;

    static constexpr CornerRadii All(float radius) { return {radius, radius, radius, radius}; }
};

struct GuiImageOptions {
    Color Tint = Color::White;
    Rect Source{0.0f, 0.0f, 1.0f, 1.0f};  // Texture coordinates, origin at the bottom left.
    bool KeepAspect = false;              // Scales the picture to fit instead of stretching it.
    bool Opaque = false;                  // Ignores the texture's alpha.
    CornerRadii Radii;
    float BorderWidth = 0.0f;
};

struct GuiPoint {
    Vector2 Position{};
    Color Tint = Color::White;
    Vector2 Uv{};
};

namespace Gui {

// The pass.

GuiEvent& Current();
bool IsRepaint();

// Nonzero from a press on a control until the release.
int HotControl();
// Whether that control is a button, which a press may leave for what scrolls beneath it, as a slider's may not.
bool HotControlIsButton();
void ReleaseHotControl();

// State. All of it is back to the default when a component's OnGui starts.

Color Tint();
void SetTint(Color tint);

// Disabled controls take no input, and they and labels are drawn at half strength.
bool Enabled();
void SetEnabled(bool enabled);

const GuiMatrix& Matrix();
void SetMatrix(const GuiMatrix& matrix);

// These turn (clockwise) or scale what is drawn next about a point given in the current coordinates.
void RotateAround(float degrees, Vector2 pivot);
void ScaleAround(Vector2 factors, Vector2 pivot);

// What has the larger depth lies behind. The default is 0.
void SetDepth(int depth);

// Puts the tint, the enabled flag and the matrix back when it goes out of scope.
class [[nodiscard]] StateScope {
public:
    StateScope() = default;
    ~StateScope();
    StateScope(const StateScope&) = delete;
    StateScope& operator=(const StateScope&) = delete;

private:
    Color _tint = Tint();
    bool _enabled = Enabled();
    GuiMatrix _matrix = Matrix();
};

// While one lives, what is drawn belongs to a panel with this frame, in the current coordinates, and the interface's
// audit weighs how far it stands past the frame. It changes nothing that is drawn.
class [[nodiscard]] PanelFrame {
public:
    explicit PanelFrame(const Rect& frame);
    ~PanelFrame();
    PanelFrame(const PanelFrame&) = delete;
    PanelFrame& operator=(const PanelFrame&) = delete;

private:
    std::optional<GuiClip> _outer;
};

// Clips to the rectangle and moves the origin to its corner.
void BeginGroup(const Rect& rect);
void EndGroup();

// A group that shows `content` scrolled vertically by the wheel or its bar. Returns the new scroll position.
[[nodiscard]] Vector2 BeginScrollView(const Rect& rect, Vector2 scroll, const Rect& content);
void EndScrollView();

// Drawing.

// A plain rectangle whose edges are not smoothed, so that neighbours meet without a seam.
void Fill(const Rect& rect, Color color);

// A smooth-edged box; radii stop at half the shorter side. A border width above 0 draws only an outline, inside.
void DrawBox(const Rect& rect, Color color, CornerRadii radii, float borderWidth = 0.0f);

// The texture must outlive the frame.
void DrawTexture(const Rect& rect, const Texture& texture, const GuiImageOptions& options = {});

// Corners go round the shape in either direction. Without a texture the corners' tints alone colour it.
void DrawTriangle(const std::array<GuiPoint, 3>& corners, const Texture* texture = nullptr);
void DrawQuad(const std::array<GuiPoint, 4>& corners, const Texture* texture = nullptr);

// Smooth-edged, with square ends at the two points.
void DrawLine(Vector2 from, Vector2 to, float width, Color color);

// Text. Sizes include the style's padding, and measuring works outside the passes too.

void Label(const Rect& rect, std::string_view text, const GuiStyle& style = GuiSkin::Label());

// Without wrapping.
Vector2 MeasureText(std::string_view text, const GuiStyle& style);

// Wrapped to the width if the style wraps.
float TextHeight(std::string_view text, const GuiStyle& style, float width);

// Controls. They are told apart by their order in the pass, and consume the events that they handle.

// True when the left button is released over the rectangle it was pressed in.
bool InvisibleButton(const Rect& rect);
bool Button(const Rect& rect, std::string_view text, const GuiStyle& style = GuiSkin::Button());

[[nodiscard]] bool Toggle(const Rect& rect, bool value, std::string_view text,
                          const GuiStyle& style = GuiSkin::Toggle());

[[nodiscard]] float HorizontalSlider(const Rect& rect, float value, float left, float right,
                                     const GuiStyle& track = GuiSkin::SliderTrack(),
                                     const GuiStyle& thumb = GuiSkin::SliderThumb());

// Edits one line of at most `maxLength` characters in place, and says whether it changed. Enter, Escape, Tab and the
// vertical arrows are left to the caller. A field with a name can be focused by it.
bool TextField(const Rect& rect, std::string& text, int maxLength, const GuiStyle& style = GuiSkin::TextField(),
               std::string_view name = {});

// The keyboard focus. A field loses it by itself once it is no longer drawn.

void Focus(std::string_view name);
bool IsFocused(std::string_view name);
bool AnyFieldFocused();
void ClearFocus();

}  // namespace Gui
}  // namespace OstrelKethra::Platform
