// The state behind the Gui functions, shared by the toolkit's own files and the frame loop.
#pragma once

#include <array>
#include <functional>

#include "platform/gui/TextEditor.h"
#include "platform/gui/draw/GuiCanvas.h"
#include "platform/gui/draw/GuiRenderer.h"
#include "platform/gui/text/TextLayout.h"

namespace OstrelKethra::Platform {

struct InputEvent;

enum class ControlKind { Button, Slider, TextField, ScrollBar, Count };

struct FieldFocus {
    int Control = 0;
    bool SeenThisFrame = false;
    TextEditor Editor;
    float Scroll = 0.0f;     // Pixels of a long text that lie left of the field.
    float TouchedAt = 0.0f;  // The caret blinks from here.
};

class GuiContext {
public:
    static GuiContext& Get();

    GuiEvent Event;
    GuiCanvas Canvas;
    TextLayout Layout;
    FieldFocus Focus;
    int HotControl = 0;
    float GrabOffset = 0.0f;  // Where the hot control's thumb was taken hold of.
    bool Enabled = true;

    // Runs the frame's passes over Input's events. `pass` calls BeginOwner and then OnGui for each component.
    void RunFrame(const std::function<void()>& pass);
    void BeginOwner(uint64_t ownerId);

    // Draws what the last repaint recorded.
    void Rasterise();

    // Forgets the hot control, the focus and what was drawn.
    void Reset();

    // The same in every pass in which the owner draws the same controls of this kind before it.
    int NextControlId(ControlKind kind);
    static ControlKind KindOf(int control);

    // Brings the event into the canvas's coordinates after they changed.
    void LocaliseEvent();

    // Makes the control hot if the left button has just gone down inside it.
    bool TryGrab(int control, const Rect& rect);
    bool IsDragged(int control) const;
    bool TryRelease(int control);

    void DrawBackground(const Rect& rect, const GuiStyle& style, bool active);

    // The alpha factor of styled things: below 1 while disabled.
    float Strength() const;

    // Lays a text out in a style, into Layout.
    void LayOut(std::string_view text, const GuiStyle& style, float wrapWidth = Infinity);

private:
    void RunPass(const GuiEvent& event, const std::function<void()>& pass);
    void RunInputPass(const InputEvent& input, const std::function<void()>& pass);
    Vector2 Pointer() const;

    GuiRenderer _renderer;
    Vector2 _screenPointer{};
    Vector2 _screenDelta{};
    std::array<bool, KeyCodeLimit> _held{};  // As of the event in hand, which Input has already run ahead of.
    uint32_t _owner = 0;
    std::array<uint32_t, static_cast<size_t>(ControlKind::Count)> _controlCounts{};
};

}  // namespace OstrelKethra::Platform
