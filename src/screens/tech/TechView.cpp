/*
 * Keeps a pan, a zoom and a fitted flag for each tier, indexed by the tier's number, and turns
 * them with the canvas rectangle into screen positions. A pan is the point of the page, in columns
 * and rows, that stands at the canvas's centre. Mouse and fingers go through one gestures object
 * that works on this view through its Pan, ZoomAt and Tap overrides. Opening and reveal are
 * computed from stored start times in unscaled seconds, so no method has to step them.
 */
#include "screens/tech/TechView.h"

#include <cmath>

#include "app/GameRoot.h"
#include "audio/GameAudio.h"
#include "net/client/GameClient.h"
#include "platform/scene/Time.h"
#include "settings/Settings.h"
#include "shared/core/Blueprints.h"
#include "shared/core/TechTree.h"

namespace OstrelKethra::Client {
namespace {

constexpr float OpenSeconds = 0.24f;
constexpr float FitMaxZoom = 1.25f;
constexpr float ReplayAfter = 1.0f;  // Seconds after which showing the same tier replays its reveal.
constexpr float WheelStep = 1.15f;
constexpr float LaidOutWidth = 10.0f;  // Pixels: a narrower canvas has not been laid out yet.

const Blueprints& NoBlueprints() {
    static const Blueprints none;
    return none;
}

// The tolerance is relative to the larger value. Two zeros don't count as equal, because the
// comparison is strict.
bool NearlyEqual(float a, float b) {
    return std::abs(a - b) < 1e-6f * Max(std::abs(a), std::abs(b));
}

}  // namespace

const Blueprints& TechView::Known() const {
    // Without a client an empty set stands in, so callers need no null check. It is static, so the
    // returned reference stays valid.
    return _root.Client ? _root.Client->Blueprints : NoBlueprints();
}

void TechView::Open(int tier, int node) {
    _root.InventoryOpen = true;
    // Stamped only when the tree was closed: opening it again while it is shown changes the tier
    // or node without replaying the fade.
    if (!_state.TechTreeOpen) _techOpenedAt = Time::UnscaledNow();
    _state.TechTreeOpen = true;
    const TechNode* picked = TechTree::Get(node);
    // A valid node overrides the tier argument, which may then be out of range.
    if (picked) tier = picked->Tier;
    if (tier < 1 || tier > TechTree::Tiers) tier = FirstTierWithWork();
    SetTechTier(tier);
    if (!picked) return;
    _techPick = picked->Id;
    CentreOn(*picked);
}

// Clears the drag, the pinch and the finger, so that a gesture cut off by closing doesn't go on at
// the next opening. The inventory stays as it is.
void TechView::Close() {
    _state.TechTreeOpen = _techDrag = _techPinch = false;
    _techFinger = TechForceHover = -1;
}

void TechView::Reset() {
    Close();
    // The lowest int marks that no version has been seen, so the next TrackTechChanges records the
    // unlocks without stamping them. Pans and zooms outlive a reset.
    _techSeenVersion = std::numeric_limits<int>::min();
    _techOpenAt.fill(0.0f);
    _techWasOpen.fill(false);
    _techHoverK.fill(0.0f);
}

int TechView::FirstTierWithWork() const {
    for (int tier = 1; tier <= TechTree::Tiers; ++tier) {
        if (TechTree::OpenOn(tier, Known()) < TechTree::CountOn(tier)) return tier;
    }
    // With every node open the last tier is shown.
    return TechTree::Tiers;
}

void TechView::SetTechTier(int tier) {
    tier = Clamp(tier, 1, TechTree::Tiers);
    const float now = Time::UnscaledNow();
    // Choosing the shown tier again restarts its reveal only when more than a second has passed
    // since the reveal began.
    if (tier != _techTier || now - _techTierAt > ReplayAfter) _techTierAt = now;
    _techTier = tier;
    const TechNode* picked = TechTree::Get(_techPick);
    if (!picked || picked->Tier != tier) _techPick = -1;
}

void TechView::CentreOn(const TechNode& node) {
    // The fit has to come first: a fit made later, when the tier is first drawn, would overwrite
    // the pan set here.
    EnsureTechFit(node.Tier);
    _techPan[node.Tier] = {node.X, node.Y};
}

void TechView::SetTechView(float zoom, int node) {
    EnsureTechFit(_techTier);
    _techZoom[_techTier] = Clamp(zoom, TechMinZoom, TechMaxZoom);
    const TechNode* target = TechTree::Get(node);
    // A node of another tier is ignored, but the zoom above still applies.
    if (target && target->Tier == _techTier) _techPan[_techTier] = {target->X, target->Y};
}

void TechView::SetTechArea(const Rect& area) {
    // The first real layout is no resize, since the area before it is empty.
    const bool resized =
        _techArea.Width > LaidOutWidth && (area.Width != _techArea.Width || area.Height != _techArea.Height);
    for (int tier = 1; resized && tier <= TechTree::Tiers; ++tier) {
        if (!_techFitted[tier]) continue;
        // The old area is tested at its old unit, because tiles and columns scale with it; both
        // stored values must therefore be replaced only after this loop. A page that already ran
        // past the old canvas keeps its framing.
        const bool leaves = PageWithin(tier, _techArea, _techAreaUnit) && !PageWithin(tier, area, _ui.U);
        if (leaves) _techFitted[tier] = false;
    }
    _techArea = area;
    _techAreaUnit = _ui.U;
}

// At unit 1 and zoom 1 a page 4 columns wide with its pan at column 2 reaches 392 + 90.16 pixels
// to each side of the centre, so it needs a canvas at least 964.32 wide.
bool TechView::PageWithin(int tier, const Rect& area, float unit) const {
    const float zoom = _techZoom[tier];
    const float column = ColumnUnits * unit * zoom, row = RowUnits * unit * zoom;
    const float halfTile = NodeUnits / 2.0f * unit * zoom, halfName = NameColumns / 2.0f * column;
    const Vector2 centre = area.Center(), pan = _techPan[tier];
    const float left = centre.X - pan.X * column - halfName;
    const float right = centre.X + (TechTree::PageWidth(tier) - pan.X) * column + halfName;
    const float top = centre.Y - pan.Y * row - halfTile;
    const float bottom = centre.Y + (TechTree::PageHeight(tier) - pan.Y) * row + halfTile;
    return left >= area.X && right <= area.XMax() && top >= area.Y && bottom <= area.YMax();
}

void TechView::EnsureTechFit(int tier) {
    if (_techFitted[tier]) return;
    _techFitted[tier] = true;
    FitTech(tier);
}

void TechView::FitTechView() {
    _techFitted[_techTier] = true;
    FitTech(_techTier);
}

void TechView::FitTech(int tier) {
    const float u = _ui.U;
    const float pageWidth = TechTree::PageWidth(tier), pageHeight = TechTree::PageHeight(tier);
    // Before the first layout the size is estimated from the window; without it the zoom would be
    // worked out from an empty canvas.
    const bool laidOut = _techArea.Width > LaidOutWidth;
    const float w = laidOut ? _techArea.Width : 0.7f * _ui.Width;
    const float h = laidOut ? _techArea.Height : 0.8f * _ui.Height;
    // The added 1.1 columns leave room at the sides. At U = 1 a page 4 columns wide on a canvas
    // 1000 wide gives 1000 / (5.1 * 196), about 1.0.
    const float byWidth = w / ((pageWidth + 1.1f) * ColumnUnits * u);
    // The strip at the bottom takes 84 units, but no more than 0.3 of the height, so a low canvas
    // keeps room for the page. At U = 1 and a height of 700, 700 - 34 - 84 = 582 remain.
    const float avail = h - (34.0f * u + Min(TechBottomStrip(), 0.3f * h));
    const float tall = (pageHeight + 0.6f) * RowUnits * u + 43.68f * u;
    const float zoom = Clamp(Min(byWidth, avail / tall), TechMinZoom, FitMaxZoom);
    _techZoom[tier] = zoom;
    const float row = RowUnits * u * zoom;
    const float slack = Max(0.0f, avail - tall * zoom);
    // Puts the first row 0.6 of a row plus half the slack below the canvas's top. With 582
    // available and a page height of 3, tall is 612.48, the zoom about 0.95 and a row about 150
    // pixels, so row 0 lies about 90 pixels down.
    _techPan[tier] = {pageWidth / 2.0f, (h / 2.0f - slack / 2.0f - 0.6f * row) / row};
}

// Unlike Open this doesn't centre the node, and an unknown id changes nothing.
void TechView::PickTechNode(int node) {
    const TechNode* picked = TechTree::Get(node);
    if (!picked) return;
    SetTechTier(picked->Tier);
    _techPick = picked->Id;
}

Vector2 TechView::TechToScreen(int tier, Vector2 layout) const {
    // While the tree opens, the page grows from 0.94 of its size about the canvas's centre: a node
    // 500 pixels away starts at 470.
    const float grow = 0.94f + 0.06f * TechOpenK();
    const Vector2 offset = layout - _techPan[tier];
    return _techArea.Center() + Vector2{offset.X * TechColW(tier), offset.Y * TechRowH(tier)} * grow;
}

// Fast at first, then slowing: halfway through, at 0.12 s, the result is already 1 - 0.5 cubed =
// 0.875.
float TechView::TechOpenK() const {
    const float t = (Time::UnscaledNow() - _techOpenedAt) / OpenSeconds;
    const float left = t < 0.0f ? 1.0f : 1.0f - Min(t, 1.0f);
    return 1.0f - left * left * left;
}

// The wave spreads sideways from the root, each column adding 0.1 s of delay. A node 2 columns
// away starts at 0.2 s and is complete at about 0.42 s.
float TechView::TechReveal(const TechNode& node) const {
    const float t = Clamp(
        (Time::UnscaledNow() - _techTierAt) * 4.5f - std::abs(node.X - TechTree::RootX(node.Tier)) * 0.45f, 0.0f, 1.0f);
    return t * t * (3.0f - 2.0f * t);
}

void TechView::TechZoomAt(Vector2 screen, float factor) {
    const int tier = _techTier;
    const float old = _techZoom[tier];
    const float zoom = Clamp(old * factor, TechMinZoom, TechMaxZoom);
    if (NearlyEqual(zoom, old)) return;
    const Vector2 d = screen - _techArea.Center();
    // Both sizes must be read before the zoom changes, as they derive from it. The pan then shifts
    // so that the point under the pointer stays put: 196 pixels right of the centre at unit 1,
    // going from zoom 1 to 2, is 1 column before and 0.5 after, so the pan gains 0.5.
    const float columnBefore = TechColW(tier), rowBefore = TechRowH(tier);
    _techZoom[tier] = zoom;
    _techPan[tier] += Vector2{d.X / columnBefore - d.X / TechColW(tier), d.Y / rowBefore - d.Y / TechRowH(tier)};
    ClampTechPan();
}

void TechView::TechPanBy(Vector2 delta) {
    // Subtracted, because the pan is the point at the centre: content dragged to the right brings
    // a point further left there.
    _techPan[_techTier] -= Vector2{delta.X / TechColW(_techTier), delta.Y / TechRowH(_techTier)};
    ClampTechPan();
}

// The centre may leave the page by at most half a column or row, so the page can't be dragged out
// of reach.
void TechView::ClampTechPan() {
    Vector2& pan = _techPan[_techTier];
    pan.X = Clamp(pan.X, -0.5f, TechTree::PageWidth(_techTier) + 0.5f);
    pan.Y = Clamp(pan.Y, -0.5f, TechTree::PageHeight(_techTier) + 0.5f);
}

int TechView::TechNodeAt(Vector2 point) const {
    // At unit 1 and zoom 1 the reach is 54.36 pixels from the centre, against 39 for half a tile.
    // The distance is the larger of the two offsets, so the area is a square, and the nearest node
    // wins where squares overlap.
    const float reach = 0.62f * TechNodeSize(_techTier) + 6.0f * _ui.U;
    int best = -1;
    float bestDistance = MaxFloat;
    for (const TechNode& node : TechTree::All()) {
        if (node.Tier != _techTier) continue;
        const Vector2 at = TechToScreen(node);
        const float distance = Max(std::abs(point.X - at.X), std::abs(point.Y - at.Y));
        if (distance < reach && distance < bestDistance) {
            best = node.Id;
            bestDistance = distance;
        }
    }
    return best;
}

bool TechView::InTechUi(Vector2 point) const {
    return std::ranges::any_of(_techUi, [&](const Rect& rect) { return rect.Contains(point); });
}

void TechView::TechTap(Vector2 point) {
    // A tap on empty canvas clears the pick, without a click sound.
    _techPick = TechNodeAt(point);
    if (_techPick >= 0) GameAudio::Click();
}

void TechView::TechMouse(GuiEvent& event) {
    // On a phone the first finger also acts as the mouse; the finger gestures have already used it.
    if (Settings::IsMobile() && !Input::Touches().empty()) return;
    const Vector2 point = event.MousePosition;
    const bool onCanvas = TakesFinger(point);
    switch (event.Type) {
        case GuiEventType::MouseDown:
            if (!onCanvas || event.Button > 1) return;
            _gestures.Press(point);
            break;
        case GuiEventType::MouseDrag:
        case GuiEventType::MouseUp:
            // There is no canvas test here, so a press that began on the canvas is still followed
            // when the pointer leaves it.
            if (!_gestures.FollowPress(*this, event, _ui.U, event.Button == 0)) return;
            break;
        case GuiEventType::ScrollWheel:
            if (!onCanvas) return;
            // A Delta.Y of -3 multiplies the zoom by 1.15 and +3 divides it by the same, so equal
            // turns back and forth cancel out unless a zoom limit cuts one short.
            TechZoomAt(point, std::pow(WheelStep, -event.Delta.Y / 3.0f));
            break;
        default: return;
    }
    // Reached only when the canvas took the event; the returns above leave it for the panels.
    event.Use();
}

void TechView::TechTouches() {
    _gestures.Touches(*this, _ui.U);
}

void TechView::TrackTechChanges() {
    const Blueprints& known = Known();
    if (known.Version == _techSeenVersion) return;
    const bool first = _techSeenVersion == std::numeric_limits<int>::min();
    _techSeenVersion = known.Version;
    const float now = Time::UnscaledNow();
    bool changed = false;
    for (const TechNode& node : TechTree::All()) {
        const bool unlocked = known.Unlocked(node);
        // The first look only records, so that unlocks from before aren't stamped as fresh. The
        // record below is updated in any case, and several unlocks at once make one sound.
        if (unlocked && !first && !_techWasOpen[node.Id] && !known.Open()) {
            _techOpenAt[node.Id] = now;
            changed = true;
        }
        _techWasOpen[node.Id] = unlocked;
    }
    if (changed) GameAudio::Craft();
}

TechLook TechView::LookOf(const TechNode& node, const Blueprints& known) {
    if (known.Unlocked(node)) return TechLook::Open;
    return TechTree::Available(node, known) ? TechLook::Avail : TechLook::Locked;
}

}  // namespace OstrelKethra::Client
