/*
 * Turns the frame's input into passes and holds what the controls share between them. RunFrame
 * builds each event, RunPass makes it current, and BeginOwner resets the drawing state and the
 * control numbering before a component draws. A control takes its number, then uses TryGrab,
 * IsDragged and TryRelease to follow a press across passes through HotControl. The canvas collects
 * the repaint's shapes, which RunFrame sorts and Rasterise draws later.
 */
#include "platform/gui/GuiContext.h"

#include "platform/input/Input.h"
#include "platform/render/RenderStats.h"

namespace OstrelKethra::Platform {
namespace {

constexpr float ScrollPerNotch = 3.0f;
// Far enough out that ordinary controls do not contain it, so nothing hovers or is pressed while
// the cursor is locked.
constexpr Vector2 LockedPointer{-10000.0f, -10000.0f};
constexpr float DisabledAlpha = 0.5f;
// A control's id holds its owner, its kind and its place among the owner's controls of that kind.
constexpr uint32_t OwnerShift = 18, KindShift = 16, KindMask = 3;

bool IsPointerEvent(GuiEventType type) {
    return type == GuiEventType::MouseDown || type == GuiEventType::MouseUp || type == GuiEventType::MouseDrag ||
           type == GuiEventType::ScrollWheel;
}

// Codes from Mouse0 upwards count as mouse buttons, numbered by their distance from it: Mouse0 + 1
// becomes button 1.
GuiEvent KeyEvent(KeyCode key, bool down) {
    if (key < KeyCode::Mouse0) return {.Type = down ? GuiEventType::KeyDown : GuiEventType::KeyUp, .Key = key};
    return {.Type = down ? GuiEventType::MouseDown : GuiEventType::MouseUp,
            .Button = static_cast<int>(key) - static_cast<int>(KeyCode::Mouse0)};
}

}  // namespace

GuiContext& GuiContext::Get() {
    static GuiContext context;
    return context;
}

void GuiContext::RunFrame(const std::function<void()>& pass) {
    Canvas.BeginFrame();
    RunPass({.Type = GuiEventType::Layout}, pass);
    // One pass for each event, in order, so that a change made by one event is in force when the
    // next is handled.
    for (const InputEvent& input : Input::FrameEvents()) RunInputPass(input, pass);
    RunPass({.Type = GuiEventType::Repaint}, pass);
    Event = {};
    Canvas.List().SortByDepth();

    // The focus must be marked as seen at least once during the frame. The flag is then cleared,
    // so the next frame has to mark it again.
    if (!Focus.SeenThisFrame) Focus = {};
    Focus.SeenThisFrame = false;

    RenderStats& stats = RenderStats::ThisFrame();
    const int draws = static_cast<int>(Canvas.List().Batches().size());
    stats.DrawCalls += draws;
    stats.Batches += draws;
    stats.SetPassCalls += draws > 0;
    stats.Triangles += 2 * static_cast<int64_t>(Canvas.List().Quads().size());
}

void GuiContext::RunInputPass(const InputEvent& input, const std::function<void()>& pass) {
    // Taken before the stored position is overwritten. Events of every kind move that position, so
    // the motion runs from the previous event, not from the previous frame.
    const Vector2 motion = input.Position - _screenPointer;
    _screenPointer = input.Position;
    switch (input.Type) {
        case InputEvent::Kind::KeyDown:
        case InputEvent::Kind::KeyUp: {
            const bool down = input.Type == InputEvent::Kind::KeyDown;
            // Set before the pass, so that a Shift press already reports Shift as held in its own
            // pass.
            _held[static_cast<size_t>(input.Key)] = down;
            RunPass(KeyEvent(input.Key, down), pass);
            // The control that was pressed may be gone by now.
            if (!down && input.Key == KeyCode::Mouse0) HotControl = 0;
            return;
        }
        case InputEvent::Kind::Character:
            return RunPass({.Type = GuiEventType::KeyDown, .Character = input.Character}, pass);
        case InputEvent::Kind::Wheel:
            return RunPass({.Type = GuiEventType::ScrollWheel, .Delta = input.Delta * -ScrollPerNotch}, pass);
        case InputEvent::Kind::MouseMove:
            // The lowest held button names the drag: with left and right both down it is button 0.
            // With none held no pass runs, though the pointer has moved.
            for (int button = 0; button < MouseButtonCount; ++button) {
                if (!_held[static_cast<size_t>(KeyCode::Mouse0 + button)]) continue;
                return RunPass({.Type = GuiEventType::MouseDrag, .Delta = motion, .Button = button}, pass);
            }
            return;
        default: return;
    }
}

void GuiContext::RunPass(const GuiEvent& event, const std::function<void()>& pass) {
    const auto eitherHeld = [this](KeyCode left, KeyCode right) {
        return _held[static_cast<size_t>(left)] || _held[static_cast<size_t>(right)];
    };
    Event = event;
    Event.RawType = event.Type;
    Event.Shift = eitherHeld(KeyCode::LeftShift, KeyCode::RightShift);
    Event.Control = eitherHeld(KeyCode::LeftControl, KeyCode::RightControl);
    Event.Alt = eitherHeld(KeyCode::LeftAlt, KeyCode::RightAlt);
    // Kept in screen pixels because LocaliseEvent rewrites Event.Delta whenever the matrix
    // changes. It must be set before BeginOwner, which localises the event.
    _screenDelta = event.Delta;
    BeginOwner(0);
    pass();
}

// Restarting the counts gives the owner's controls the same numbers in each pass. The canvas is
// reset before the event is localised, or the pointer would be in the previous owner's
// coordinates.
void GuiContext::BeginOwner(uint64_t ownerId) {
    _owner = static_cast<uint32_t>(ownerId);
    _controlCounts = {};
    Enabled = true;
    Canvas.ResetState();
    LocaliseEvent();
}

void GuiContext::Rasterise() {
    const DriverTimer timer;
    _renderer.Draw(Canvas.List(), Canvas.Atlas());
}

void GuiContext::Reset() {
    Focus = {};
    HotControl = 0;
    // Held keys are dropped too, or one whose release is missed would go on producing drags or
    // modifiers.
    _held = {};
    _screenPointer = {};
    Canvas.BeginFrame();
}

int GuiContext::NextControlId(ControlKind kind) {
    // Positive; named text fields take the negative numbers.
    const uint32_t ordinal = ++_controlCounts[static_cast<size_t>(kind)];
    // The second slider of owner 5 gets 5 << 18 | 1 << 16 | 2 = 1376258, from which KindOf reads
    // 1376258 >> 16 & 3 = 1, a slider. Counting from 1 keeps the first button of owner 0 off 0,
    // which means no hot control.
    return static_cast<int>((_owner << OwnerShift | static_cast<uint32_t>(kind) << KindShift | ordinal) & 0x7FFFFFFF);
}

ControlKind GuiContext::KindOf(int control) {
    if (control < 0) return ControlKind::TextField;
    return static_cast<ControlKind>(static_cast<uint32_t>(control) >> KindShift & KindMask);
}

Vector2 GuiContext::Pointer() const {
    return Input::CursorLocked() ? LockedPointer : _screenPointer;
}

void GuiContext::LocaliseEvent() {
    const GuiMatrix fromScreen = Canvas.ToScreen().Inverse();
    Event.MousePosition = fromScreen.Apply(Pointer());
    // Computed from the screen motion each time, so that repeated calls do not compound: at scale
    // 2 a drag of 10 pixels is 5 units. Wheel deltas are left alone.
    if (Event.RawType == GuiEventType::MouseDrag) Event.Delta = fromScreen.ApplyToDirection(_screenDelta);
    // A consumed event stays consumed when a group opens or closes.
    if (Event.Type == GuiEventType::Used || !IsPointerEvent(Event.RawType)) return;
    // Starting from RawType lets an event ignored inside one group come back outside it. A hot
    // control still gets its drag and release beyond the clip.
    Event.Type = HotControl == 0 && Canvas.IsClippedAway(Pointer()) ? GuiEventType::Ignore : Event.RawType;
}

bool GuiContext::TryGrab(int control, const Rect& rect) {
    if (Event.Type != GuiEventType::MouseDown || Event.Button != 0) return false;
    if (!Enabled || !rect.Contains(Event.MousePosition)) return false;
    HotControl = control;
    Event.Use();
    return true;
}

bool GuiContext::IsDragged(int control) const {
    return HotControl == control && Event.Type == GuiEventType::MouseDrag;
}

// The release is consumed and the control let go even if it has been disabled or the pointer is
// clipped away. The result just says whether the release may count as a click.
bool GuiContext::TryRelease(int control) {
    if (HotControl != control || Event.Type != GuiEventType::MouseUp || Event.Button != 0) return false;
    HotControl = 0;
    Event.Use();
    return Enabled && !Canvas.IsClippedAway(Pointer());
}

void GuiContext::DrawBackground(const Rect& rect, const GuiStyle& style, bool active) {
    if (!style.Background) return;
    const GuiBackground& background = *style.Background;
    const bool hovered = Enabled && rect.Contains(Event.MousePosition) && !Canvas.IsClippedAway(Pointer());
    // Active wins over hover, so a held control keeps its pressed look with the pointer elsewhere.
    const Color color = active ? background.Active : hovered ? background.Hover : background.Normal;
    Gui::DrawBox(rect, color.ScaledAlpha(Strength()), CornerRadii::All(background.Radius));
}

// Replaces what the shared Layout held, so use one text's result before laying out the next.
void GuiContext::LayOut(std::string_view text, const GuiStyle& style, float wrapWidth) {
    const TextFormat format{std::max(1, style.FontSize), style.Bold, style.Italic,
                            style.TextColor.ScaledAlpha(Strength())};
    Layout.Build(text, format, style.RichText, style.WordWrap ? wrapWidth : Infinity);
}

float GuiContext::Strength() const {
    return Enabled ? 1.0f : DisabledAlpha;
}

}  // namespace OstrelKethra::Platform
