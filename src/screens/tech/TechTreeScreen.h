// The tech tree screen: it lays out the canvas, the bar, the side card and the zoom box, fades in on opening, routes
// the pointer to the canvas or the panels over it, and draws everything in order.
#pragma once

#include "screens/items/ItemCard.h"
#include "screens/tech/TechCanvas.h"
#include "screens/tech/TechCard.h"
#include "screens/tech/TechPanels.h"

namespace OstrelKethra::Client {

class ToastQueue;

class TechTreeScreen : public HudPart {
public:
    TechTreeScreen(const HudContext& context, TechView& view, ItemPick& pick, ToastQueue& toasts)
        : HudPart(context),
          _view(view),
          _pick(pick),
          _canvas(context, view),
          _card(context, view, pick),
          _itemCard(context, pick),
          _panels(context, view),
          _toasts(toasts) {}

    // In every pass while the tree is shown.
    void DrawTechTree();
    // Forgets the cached texts with the connection.
    void Reset();

private:
    // `Tiers` is the row of tier tabs under the bar in a window taller than wide, and empty where they sit in the bar.
    struct Layout {
        Rect Bar, Tiers, Card, Zoom, Legend;
        float LegendReach = 0.0f;  // Where the legend's entries must end.
    };

    Layout LayOut();
    // In a window taller than wide the card lies across the bottom under the canvas, and the tier tabs take a row of
    // their own, so that the canvas keeps the window's width.
    Layout LayOutUpright();
    // The zoom box at the canvas's lower left, its bottom at `bottom`, and the legend beside it, whose entries end
    // short of the card where the card stands beside them, and within the window.
    void PlaceZoomAndLegend(Layout& layout, float bottom) const;
    // The chip above the root of a tier that hangs on a node of the tier below; empty for tier I.
    Rect EntryChip(const TechNode& root, const TechNode& from) const;
    void FindHover();

    TechView& _view;
    ItemPick& _pick;
    TechCanvas _canvas;
    TechCard _card;
    ItemCard _itemCard;  // What the "¡" on the side card's tile shows.
    TechPanels _panels;
    ToastQueue& _toasts;
};

}  // namespace OstrelKethra::Client
