/*
 * Computes the screen's rectangles anew in each pass, hands the canvas rectangle to the view, and
 * draws the canvas and its panels from them. A pass has a fixed order: layout, fit of the shown
 * tier, list of panels over the canvas, input, hover, drawing. The view holds the pan, zoom, pick
 * and hover that the canvas, card and panels share, so later steps read what earlier ones wrote
 * there.
 */
#include "screens/tech/TechTreeScreen.h"

#include <cmath>
#include <initializer_list>

#include "app/GameRoot.h"
#include "net/client/GameClient.h"
#include "screens/overlay/ToastQueue.h"
#include "settings/Settings.h"
#include "shared/core/Blueprints.h"
#include "shared/core/Crafting.h"
#include "shared/core/TechTree.h"

namespace OstrelKethra::Client {
namespace {

// In units.
constexpr float Margin = 14.0f;
constexpr float BarHeight = 64.0f, TiersHeight = 52.0f;
constexpr float CardLeast = 300.0f, CardMost = 430.0f, UprightCardMost = 520.0f;
constexpr float CardShare = 0.3f, UprightCardShare = 0.38f;  // Of the width, or of an upright window's height.
constexpr float ZoomBoxWidth = 180.0f, ZoomBoxHeight = 56.0f;

}  // namespace

void TechTreeScreen::Reset() {
    _view.Reset();
    _card.Reset();
    _panels.Reset();
}

// SetTechArea must come before PlaceZoomAndLegend, which reads the canvas rectangle back from the
// view.
TechTreeScreen::Layout TechTreeScreen::LayOut() {
    const Rect safe = _ui.SafeRect();
    if (safe.Height > safe.Width) return LayOutUpright();
    const float u = _ui.U, m = Margin * u, w = _ui.Width, h = _ui.Height;
    Layout layout;
    layout.Bar = {_ui.Left + m, _ui.Top + m, w - _ui.Right - _ui.Left - 2.0f * m, BarHeight * u};
    const float graphTop = layout.Bar.YMax();
    // At U = 1 a safe width of 1200 gives a card of 360; 900 would give 270 and is raised to 300,
    // and 1600 would give 480 and is lowered to 430.
    const float cardWidth = std::floor(Clamp(CardShare * (w - _ui.Right - _ui.Left), CardLeast * u, CardMost * u));
    layout.Card = {w - _ui.Right - m - cardWidth, graphTop + m, cardWidth, h - _ui.Bottom - m - graphTop - m};
    _view.SetTechArea({_ui.Left, graphTop, layout.Card.X - _ui.Left - m / 2.0f, h - _ui.Bottom - graphTop});
    PlaceZoomAndLegend(layout, h - _ui.Bottom - m);
    return layout;
}

TechTreeScreen::Layout TechTreeScreen::LayOutUpright() {
    const float u = _ui.U, m = Margin * u;
    const Rect safe = _ui.SafeRect();
    Layout layout;
    layout.Bar = {safe.X + m, safe.Y + m, safe.Width - 2.0f * m, BarHeight * u};
    layout.Tiers = {layout.Bar.X, layout.Bar.YMax() + 6.0f * u, layout.Bar.Width, TiersHeight * u};
    const float graphTop = layout.Tiers.YMax();
    // At U = 1 a safe height of 700 would give 266 and is raised to 300, and 1500 would give 570
    // and is lowered to 520.
    const float cardHeight = std::floor(Clamp(UprightCardShare * safe.Height, CardLeast * u, UprightCardMost * u));
    layout.Card = {layout.Bar.X, safe.YMax() - m - cardHeight, layout.Bar.Width, cardHeight};
    _view.SetTechArea(Rect::FromEdges(safe.X, graphTop, safe.XMax(), layout.Card.Y - m / 2.0f));
    PlaceZoomAndLegend(layout, layout.Card.Y - m);
    return layout;
}

void TechTreeScreen::PlaceZoomAndLegend(Layout& layout, float bottom) const {
    const float u = _ui.U;
    layout.Zoom = {_view.TechArea().X + Margin * u, bottom - ZoomBoxHeight * u, ZoomBoxWidth * u, ZoomBoxHeight * u};
    // The 30 units taken off the width are the gap of 16 before the legend and 14 left free at the
    // canvas's right end. On a narrow canvas the width stops at zero instead of turning negative.
    layout.Legend = {layout.Zoom.XMax() + 16.0f * u, layout.Zoom.Y,
                     Max(0.0f, _view.TechArea().XMax() - layout.Zoom.XMax() - 30.0f * u), ZoomBoxHeight * u};
    const Rect& card = layout.Card;
    // True when the card and the legend overlap in height. In the upright layout the legend ends a
    // margin above the card, so its entries may run to the safe area's right edge.
    const bool cardBeside = card.Y < layout.Legend.YMax() && card.YMax() > layout.Legend.Y;
    layout.LegendReach = cardBeside ? Min(card.X, _ui.SafeRect().XMax()) : _ui.SafeRect().XMax();
}

Rect TechTreeScreen::EntryChip(const TechNode& root, const TechNode& from) const {
    const float u = _ui.U;
    const Vector2 at = _view.TechToScreen(root);
    // The height follows the zoom only between 0.7 and 1.2: at U = 1 it stays within 30.8 and 52.8
    // pixels.
    const float height = 44.0f * u * Clamp(_view.Zoom(), 0.7f, 1.2f);
    const std::string label = std::string(from.Name()) + " · " + TechTree::TierName(from.Tier);
    const float width = height + TextW(_ui.Styles.SmallL, label) + 30.0f * u;
    return {at.X - width / 2.0f, at.Y - 0.72f * _view.TechNodeSize(root.Tier) - 40.0f * u - height, width, height};
}

// A forced hover wins over the pointer. This reads the drag state and the panel list, so it runs
// after the input and after the panels are registered.
void TechTreeScreen::FindHover() {
    const Vector2 pointer = Gui::Current().MousePosition;
    if (_view.TechForceHover >= 0) {
        _view.SetHover(_view.TechForceHover);
    } else if (!Settings::IsMobile() && !_view.Dragging() && _view.TechArea().Contains(pointer) &&
               !_view.InTechUi(pointer)) {
        _view.SetHover(_view.TechNodeAt(pointer));
    } else {
        _view.SetHover(-1);
    }
}

void TechTreeScreen::DrawTechTree() {
    _view.TrackTechChanges();
    _pick.BeginCardFrame();
    const GameClient& client = *_root.Client;
    const Blueprints& known = client.Blueprints;
    const int scrap = client.Inv.CountOf(TechTree::Currency);
    // Without structures from the client the bench counts as absent.
    const bool bench = client.Structures && Crafting::NearWorkbench(*client.Structures, client.Motor.Feet());

    const Gui::StateScope restore;
    const Color tint = Gui::Tint();
    const float fade = _view.TechOpenK();
    Gui::SetTint(Gui::Tint().ScaledAlpha(fade));

    const Layout layout = LayOut();
    const int tier = _view.Tier();
    // Needs the area set by LayOut, and must precede EntryChip: a tier's zoom is zero until its
    // first fit, which would put its nodes all on one point.
    _view.EnsureTechFit(tier);
    const TechNode* root = TechTree::RootOf(tier);
    const TechNode* from = root ? TechTree::Get(root->Parent) : nullptr;
    const Rect chip = from ? EntryChip(*root, *from) : Rect{};
    // The list is rebuilt in each pass because the chip moves with pan and zoom. It must be
    // complete before the input below, which tests points against it. The legend is not in it, so
    // presses there reach the canvas.
    _view.ClearTechUi();
    for (const Rect& panel : {layout.Bar, layout.Card, layout.Zoom}) _view.AddTechUi(panel);
    if (!layout.Tiers.IsEmpty()) _view.AddTechUi(layout.Tiers);
    if (from) _view.AddTechUi(chip);

    // Fingers are read in the layout pass alone, so that the other passes of a frame don't handle
    // them again.
    if (Settings::IsMobile() && Gui::Current().Type == GuiEventType::Layout) _view.TechTouches();
    _view.TechMouse(Gui::Current());
    FindHover();

    if (Gui::IsRepaint()) {
        _canvas.DrawTechBackground(fade);
        _canvas.DrawTechEdges(known, fade);
    }
    if (from && _view.TechReveal(*root) > 0.5f) _canvas.DrawTechEntry(chip, *from, *root, known);
    _canvas.DrawTechNodes(known, scrap);
    _panels.DrawTechBar(layout.Bar, layout.Tiers, known, scrap);
    // The tree may have been closed earlier in this pass, and then the remaining panels are
    // skipped.
    if (!_state.TechTreeOpen) return;
    _card.DrawTechCard(layout.Card, known, scrap, bench);
    _panels.DrawTechZoom(layout.Zoom);
    _panels.DrawTechLegend(layout.Legend, layout.LegendReach, known);
    if (_view.Hover() >= 0) _panels.DrawTechTooltip(TechTree::Get(_view.Hover()), known, scrap);
    _itemCard.Draw();

    // Toasts take the caller's tint, so they don't fade with the opening tree.
    Gui::SetTint(tint);
    _toasts.DrawToasts(_view.TechArea().CenterX(), _ui.Height - _ui.Bottom - 110.0f * _ui.U, true);
}

}  // namespace OstrelKethra::Client
