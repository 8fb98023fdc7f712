// The tech tree's view: which tier is shown, the pan and zoom of each tier and the rule that frames a tier the
// first time, the mapping from the tree's columns and rows to the screen, the mouse and finger gestures, the node
// under a point, each node's look, the reveal wave of a tier and the stamps of fresh unlocks.
#pragma once

#include <array>
#include <limits>
#include <vector>

#include "platform/gui/GuiEvent.h"
#include "screens/HudPart.h"
#include "screens/widgets/CanvasGestures.h"
#include "shared/core/TechNode.h"

namespace OstrelKethra::Shared {
class Blueprints;
}

namespace OstrelKethra::Client {

enum class TechLook { Open, Avail, Locked };

class TechView final : public HudPart, public PanZoomCanvas {
public:
    static constexpr float TechMinZoom = 0.4f, TechMaxZoom = 2.2f;
    // In units at zoom 1: a column of the page, a row, and a node's tile.
    static constexpr float ColumnUnits = 196.0f, RowUnits = 158.0f, NodeUnits = 78.0f;
    static constexpr float NameColumns = 0.92f;  // The width of the box of a node's name under its tile, in columns.

    explicit TechView(const HudContext& context) : HudPart(context) {}

    // Opens the inventory too. A node picks its own tier; a tier outside 1..3 lets the view choose.
    void Open(int tier, int node);
    void Close();
    // Forgets what the last connection had unlocked.
    void Reset();

    int FirstTierWithWork() const;
    void SetTechTier(int tier);
    void CentreOn(const TechNode& node);
    void SetTechView(float zoom, int node);
    void EnsureTechFit(int tier);
    void FitTechView();
    void FitTech(int tier);
    void PickTechNode(int node);

    float TechColW(int tier) const { return ColumnUnits * _ui.U * _techZoom[tier]; }
    float TechRowH(int tier) const { return RowUnits * _ui.U * _techZoom[tier]; }
    float TechNodeSize(int tier) const { return NodeUnits * _ui.U * _techZoom[tier]; }
    float TechBottomStrip() const { return (56.0f + 2.0f * 14.0f) * _ui.U; }

    Vector2 TechToScreen(const TechNode& node) const { return TechToScreen(node.Tier, {node.X, node.Y}); }
    Vector2 TechToScreen(int tier, Vector2 layout) const;
    float TechOpenK() const;
    float TechReveal(const TechNode& node) const;

    void TechZoomAt(Vector2 screen, float factor);
    void TechPanBy(Vector2 delta);
    int TechNodeAt(Vector2 point) const;
    bool InTechUi(Vector2 point) const;
    void TechTap(Vector2 point);
    void TechMouse(GuiEvent& event);
    void TechTouches();
    void TrackTechChanges();
    static TechLook LookOf(const TechNode& node, const Blueprints& known);

    const Blueprints& Known() const;
    int Tier() const { return _techTier; }
    float Zoom() const { return _techZoom[_techTier]; }
    int Pick() const { return _techPick; }
    int Hover() const { return _techHover; }
    void SetHover(int node) { _techHover = node; }
    bool Dragging() const { return _techDrag; }
    float OpenedAt(int node) const { return _techOpenAt[node]; }
    float& HoverK(int node) { return _techHoverK[node]; }

    // The canvas, and the panels over it, where pointer input is not the canvas's; both laid by the screen. Laid out
    // anew at another size, the window having changed, the canvas keeps each tier's pan and zoom, but a tier whose
    // page stood whole within the old canvas and would run past the new one is framed again when it is next shown.
    const Rect& TechArea() const { return _techArea; }
    void SetTechArea(const Rect& area);
    void ClearTechUi() { _techUi.clear(); }
    void AddTechUi(const Rect& panel) { _techUi.push_back(panel); }

    int TechForceHover = -1;  // A script's: shown as hovered whatever the pointer does.

private:
    void ClampTechPan();
    // Whether the tier's page, at its pan and zoom, stands within the area laid out at that unit: every node's tile,
    // and across the page the names under them, which are wider.
    bool PageWithin(int tier, const Rect& area, float unit) const;
    // Fingers that land on the canvas off its panels are the tree's, and pinches whose middle is on the canvas.
    bool TakesFinger(Vector2 point) const override { return _techArea.Contains(point) && !InTechUi(point); }
    bool TakesPinch(Vector2 middle) const override { return _techArea.Contains(middle); }
    void Pan(Vector2 delta) override { TechPanBy(delta); }
    void ZoomAt(Vector2 screen, float factor) override { TechZoomAt(screen, factor); }
    void Tap(Vector2 point) override { TechTap(point); }

    int _techTier = 1;
    int _techPick = -1;
    int _techHover = -1;
    std::array<Vector2, 4> _techPan{};
    std::array<float, 4> _techZoom{};
    std::array<bool, 4> _techFitted{};
    float _techOpenedAt = -10.0f;
    float _techTierAt = -10.0f;
    Rect _techArea;
    float _techAreaUnit = 0.0f;  // The interface unit the canvas was laid out at.
    std::vector<Rect> _techUi;
    // What the gestures follow, each field as CanvasPointer tells.
    bool _techDrag = false, _techMoved = false, _techPinch = false;
    Vector2 _techFrom{}, _techLast{}, _techPinchMid{};
    float _techPinchDist = 0.0f;
    float _techTapTime = 0.0f;
    int _techFinger = -1;
    int _techTouchFrame = -1;
    CanvasGestures _gestures{{.Drag = _techDrag,
                              .Moved = _techMoved,
                              .Pinch = _techPinch,
                              .From = _techFrom,
                              .Last = _techLast,
                              .PinchMid = _techPinchMid,
                              .PinchDist = _techPinchDist,
                              .TapTime = _techTapTime,
                              .Finger = _techFinger,
                              .TouchFrame = _techTouchFrame}};
    std::array<float, TechTree::IdCount> _techOpenAt{};
    std::array<bool, TechTree::IdCount> _techWasOpen{};
    std::array<float, TechTree::IdCount> _techHoverK{};
    int _techSeenVersion = std::numeric_limits<int>::min();
};

}  // namespace OstrelKethra::Client
