/*
 * Paints the touch controls from the state that each button carries: held, highlighted, pad
 * direction and knob offset. DrawControl is the entry for placed controls; it sets the opacity,
 * picks a painter by the button's kind and adds an outline while the layout is edited. The
 * floating sticks have no button and are drawn from the positions in Controls by
 * DrawFloatingSticks. Nothing here changes a control, so the drawing can't affect the input.
 */
#include "screens/controls/ControlPainter.h"

#include "app/GameRoot.h"
#include "icons/Icons.h"
#include "screens/controls/Glass.h"
#include "screens/widgets/TextFit.h"
#include "settings/Settings.h"

namespace OstrelKethra::Client {
namespace {

using namespace Glass;
using namespace Palette;

// The least opacities.
constexpr float HeldOpacity = 0.9f;
constexpr float EditOpacity = 0.35f;
constexpr float FloatingStickOpacity = 0.5f;

// Width over height, above which a button has room for its label beside the icon instead of under
// it.
constexpr float WideAspect = 1.35f;
// The smallest share of its font that a label under its icon shrinks to, to stand in its caption's width. The caption
// is a quarter of the button high, and in a short button the tiny font's line is taller than that while its letters
// stand inside the button and clear of the icon: shrunk to the caption's height too, "Повернуть" stood about half as
// tall as the "Снести" beside it.
constexpr float CaptionShrink = 0.6f;

struct Arrow {
    HudIcon Icon;
    int X, Y;  // As a pad counts: right and up.

    // Screen y grows downward, so the sign turns: Up is (0, 1) on a pad and (0, -1) on the screen.
    Vector2 OnScreen() const { return {static_cast<float>(X), static_cast<float>(-Y)}; }
};

constexpr Arrow Arrows[] = {
    {HudIcon::Up, 0, 1}, {HudIcon::Down, 0, -1}, {HudIcon::Left, -1, 0}, {HudIcon::Right, 1, 0}};

float RadiusOf(const Rect& rect) {
    return Min(rect.Width, rect.Height) * 0.5f;
}

// A strip for a label that may be wider than its control. `height` is a share of the control's.
Rect Caption(const Rect& rect, float overhang, float height) {
    // Starts at 66% of the control's height; the overhang widens it equally on both sides.
    return Rect(rect.X, rect.Y + 0.66f * rect.Height, rect.Width, height * rect.Height).Grown(overhang, 0.0f);
}

}  // namespace

void ControlPainter::DrawControl(const ControlButton& button) const {
    {
        // The scope closes before the outline is drawn, so that the outline of a faint control
        // keeps its full strength.
        const Gui::StateScope restore;
        Gui::SetTint(Gui::Tint().ScaledAlpha(OpacityOf(button)));
        switch (button.Kind) {
            case ControlKind::Press: DrawPressButton(button); break;
            case ControlKind::Stick: DrawStickZone(button); break;
            case ControlKind::Pad: button.Horizontal ? DrawSteeringPad(button) : DrawPad(button); break;
        }
    }
    // Controls without an id get no outline.
    if (Editing() && !button.Id.empty()) DrawEditOutline(button);
}

float ControlPainter::OpacityOf(const ControlButton& button) const {
    // The largest value wins: a control set to 0.2 shows at 0.35 while editing and at 0.9 while
    // held, and one set to 1 is never dimmed.
    return Max(Settings::Hud.OpacityOf(button.Id), button.Held ? HeldOpacity : 0.0f, Editing() ? EditOpacity : 0.0f);
}

void ControlPainter::DrawEditOutline(const ControlButton& button) const {
    const float u = _ui.U;
    // Compared by address, so Selected has to point at the very button that is drawn, not at a
    // copy.
    if (&button == _root.Controls.Selected) {
        Paint::Ring(button.Rect.Grown(5.0f * u), Accent, Max(3.0f * u, 2.0f), MaxFloat);
    } else {
        Paint::Ring(button.Rect.Grown(3.0f * u), White(0.45f), Max(1.5f * u, 1.0f), MaxFloat);
    }
}

void ControlPainter::DrawPlainButton(const ControlButton& button) const {
    const float u = _ui.U;
    const Color idle = button.Highlight ? Color(0.55f, 0.38f, 0.12f, 0.72f) : Color(0.05f, 0.06f, 0.07f, 0.48f);
    const Color edge = button.Highlight ? Accent.WithAlpha(0.9f) : White(button.Held ? 0.6f : 0.2f);
    // Holding decides the fill before the highlight does, while the edge keeps the highlight's
    // colour even when held.
    Shape(button.Rect, button.Held ? White(0.42f) : idle, edge, Max(2.0f * u, 1.5f), 18.0f * u);
    const bool small = button.Rect.Height < 60.0f * u || button.Rect.Width < 100.0f * u;
    Gui::Label(button.Rect, button.Label, small ? _ui.Styles.BtnSmall : _ui.Styles.BtnText);
}

void ControlPainter::DrawPressButton(const ControlButton& button) const {
    // The microphone's highlight means that it is on the air.
    const bool mic = button.Id == "mic";
    const Color idle = button.Highlight ? (mic ? OnAirCol : Lit(0.6f)) : GlassCol;
    // The microphone keeps a white edge when highlighted and shows its state by the fill alone.
    const Color edge = button.Highlight && !mic ? Accent.WithAlpha(0.95f) : White(button.Held ? 0.7f : 0.34f);
    Glossy(button.Rect, button.Held ? White(0.3f) : idle, edge, Edge(_ui));
    if (!DrawUseButtonIcon(button)) DrawButtonFace(button);
}

// The result tells the caller whether the button has its face. On false the ordinary face is drawn
// with its own label, which is why the label here waits for a drawn icon: otherwise it would
// appear twice.
bool ControlPainter::DrawUseButtonIcon(const ControlButton& button) const {
    if (button.Id != "use" || !_state.Target.Aimed || Editing()) return false;
    const Rect& rect = button.Rect;
    const float side = 0.56f * rect.Width;
    // On a square button of 100 the icon spans 10 to 66 from the top and ends where the caption
    // begins.
    const Rect place{rect.CenterX() - side * 0.5f, rect.Y + 0.1f * rect.Height, side, side};
    const bool drawn = Icons::Draw(place, _state.Target.Icon);
    if (drawn && Settings::Hud.ButtonLabels)
        Paint::Shadowed(Caption(rect, 10.0f * _ui.U, 0.26f), button.Label, Tiny(_ui));
    return drawn;
}

void ControlPainter::DrawButtonFace(const ControlButton& button) const {
    const Rect& rect = button.Rect;
    const HudIcon icon = button.Icon == HudIcon::None ? HudIcon::Use : button.Icon;
    const float radius = RadiusOf(rect), side = 1.12f * radius;
    const bool wide = rect.Width > WideAspect * rect.Height;

    // A held look button that has been dragged by more than 1 shows its icon on a knob under the
    // finger, and no label.
    if (!wide && button.LookDrag && button.Held && button.Knob.LengthSq() > 1.0f) {
        DrawKnob(rect.Center() + button.Knob, 0.6f * radius, 0.28f);
        return Icon(rect.Center() + button.Knob, 0.8f * radius, icon);
    }
    if (!Settings::Hud.ButtonLabels || button.Label.empty()) return Icon(rect.Center(), side, icon);

    const GuiStyle tiny = Tiny(_ui);
    // Measured only for a wide button, the one case where the label may stand beside the icon.
    const float labelWidth = wide ? TextW(tiny, button.Label) : 0.0f;
    const Rect group = Rect::Centered(rect.Center(), side + 6.0f * _ui.U + labelWidth, rect.Height);
    // At u = 1, a button of 200 by 60 has a radius of 30 and an icon of 33.6. A label of 80 makes
    // a group of 119.6, which fits in 200 - 18 = 182; a label of 150 makes 189.6 and goes under
    // the icon.
    if (wide && group.Width <= rect.Width - 0.6f * radius) {
        Icon(group.WithWidth(side).Center(), side, icon);
        Paint::Shadowed(group.RightStrip(labelWidth), button.Label, tiny);
    } else {
        Icon(rect.PointAt(0.5f, 0.43f), 0.88f * radius, icon);
        TextFit::FitLabel(Caption(rect, 14.0f * _ui.U, 0.24f), button.Label, tiny, /*shadow=*/true, CaptionShrink);
    }
}

void ControlPainter::DrawKnob(Vector2 centre, float radius, float alpha) const {
    Shape(SquareAt(centre, 2.0f * radius), White(alpha), White(0.6f), Max(1.5f * _ui.U, 1.0f));
}

void ControlPainter::DrawStickZone(const ControlButton& button) const {
    const Vector2 centre = button.Rect.Center();
    const float radius = button.Rect.Width * 0.5f;
    Shape(button.Rect, Dark(0.26f), White(0.3f), Edge(_ui));
    for (const Arrow& arrow : Arrows) {
        HudIcons::Draw(SquareAt(centre + arrow.OnScreen() * 0.78f * radius, 0.22f * radius), arrow.Icon, White(0.55f),
                       0.3f);
    }
    const Vector2 finger = button.Right ? _root.Controls.RightPos : _root.Controls.StickPos;
    // The knob follows the finger up to 0.8 of the radius: with a radius of 100, a finger 150 to
    // the right moves it by 80. Unheld, it rests in the middle, whatever position Controls still
    // has.
    const Vector2 offset = button.Held ? Vector2::ClampLength(finger - centre, 0.8f * radius) : Vector2::Zero;
    DrawKnob(centre + offset, 0.4f * radius, button.Held ? 0.55f : 0.32f);
}

void ControlPainter::DrawSteeringPad(const ControlButton& button) const {
    for (const int side : {-1, 1}) {
        // The comparison serves as the column's index: 0 for the left half and 1 for the right.
        const Rect half = ColumnOf(button.Rect, side > 0, 2, 8.0f * _ui.U);
        const bool lit = button.PadX == side;
        Shape(half, lit ? White(0.32f) : GlassCol, White(lit ? 0.75f : 0.34f), Edge(_ui));
        Icon(half.Center(), 0.84f * RadiusOf(half), side > 0 ? HudIcon::Right : HudIcon::Left);
    }
}

void ControlPainter::DrawPad(const ControlButton& button) const {
    const float radius = RadiusOf(button.Rect);
    // On this pad the sideways arrows carry yaw icons; the arrows up and down stay as they are.
    const bool yaws = button.Id == "v.heli.lpad";
    Shape(SquareAt(button.Rect.Center(), 2.0f * radius), Dark(0.24f), White(0.26f), Edge(_ui));
    for (const Arrow& arrow : Arrows) {
        const Vector2 centre = button.Rect.Center() + arrow.OnScreen() * 0.6f * radius;
        // Each arrow looks only at its own axis, so a diagonal lights two: PadX = 1 with PadY = 1
        // lights right and up.
        const bool lit = arrow.X != 0 ? button.PadX == arrow.X : button.PadY == arrow.Y;
        Shape(SquareAt(centre, 0.72f * radius), lit ? White(0.34f) : Dark(0.3f), White(lit ? 0.8f : 0.32f),
              Max(1.4f * _ui.U, 1.0f), 0.18f * radius);
        if (yaws && arrow.X != 0) {
            Icon(centre, 0.468f * radius, arrow.X < 0 ? HudIcon::YawLeft : HudIcon::YawRight);
        } else {
            Icon(centre, 0.378f * radius, arrow.Icon);
        }
    }
}

void ControlPainter::DrawFloatingSticks() const {
    const Controls& controls = _root.Controls;
    const Gui::StateScope restore;
    // Sets the tint outright instead of scaling it, and never below 0.5, so that a stick under the
    // thumb stays visible with faint buttons.
    Gui::SetTint(White(Max(Settings::Hud.ButtonOpacity, FloatingStickOpacity)));
    if (controls.StickActive()) FloatingStick(controls.StickOrigin, controls.StickPos);
    if (controls.RightActive()) FloatingStick(controls.RightOrigin, controls.RightPos);
}

void ControlPainter::FloatingStick(Vector2 origin, Vector2 finger) const {
    const float radius = _root.Controls.StickRadius();
    Shape(SquareAt(origin, 2.0f * radius), Dark(0.26f), White(0.3f), Max(2.0f * _ui.U, 1.5f));
    // The knob may travel the full radius here, so at the limit its centre lies on the ring. With
    // a radius of 120 it is 100 wide.
    Paint::Round(SquareAt(origin + Vector2::ClampLength(finger - origin, radius), radius / 1.2f), White(0.5f), radius);
}

}  // namespace OstrelKethra::Client
