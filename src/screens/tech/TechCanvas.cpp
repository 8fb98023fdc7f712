/*
 * Turns the tech tree's nodes on the tier that the view shows into screen shapes, with placement,
 * zoom, reveal, hover and pick all read from the shared TechView. DrawTechNodes first gathers the
 * visible nodes into _shown, then walks that list once per layer. It sets _layer before each walk,
 * and the root, tile and cost pill helpers read it to decide what to paint, so they depend on
 * being called from that loop. Looks are worked out from the blueprints on every call, while the
 * animations run on unscaled time. DrawTechEntry is the part that takes a press and changes the
 * view's tier, pick and centring.
 */
#include "screens/tech/TechCanvas.h"

#include <cmath>

#include "icons/Icons.h"
#include "platform/math/Scalar.h"
#include "platform/scene/Time.h"
#include "screens/tech/TechRibbon.h"
#include "screens/widgets/Padlock.h"
#include "screens/widgets/TextFit.h"
#include "shared/core/Blueprints.h"
#include "shared/core/Items.h"
#include "shared/core/TechTree.h"

namespace OstrelKethra::Client {
namespace {

using namespace Palette;

// Hover steps per second: at 8 a node goes from unlit to fully lit in 1/8 s, and back in the same
// time.
constexpr float HoverRate = 8.0f;
// All three count from the moment of the unlock. The pop has to stay shorter than the burst, since
// it is worked out only while the burst plays.
constexpr float BurstSeconds = 0.9f, PopSeconds = 0.35f, GrowSeconds = 0.5f;
constexpr Color RingLight{1.0f, 0.95f, 0.85f};
constexpr Color DotCol{1.0f, 0.85f, 0.5f};

Color Fill(TechLook look) {
    return look == TechLook::Open ? TechOpenFill : look == TechLook::Avail ? TechAvailFill : TechLockFill;
}

// A root shows the workbench, a building node its piece, a recipe node what it makes.
Icons::Icon IconOf(const TechNode& node) {
    // A recipe that cannot be found falls through to the workbench picture, the same as a root.
    if (node.Kind == TechKind::Piece) return Icons::Structure(node.Piece);
    if (node.Kind == TechKind::Recipe) {
        if (const Recipe* recipe = Items::FindRecipe(node.Recipe)) return Icons::Item(recipe->Result);
    }
    return Icons::Structure(StructureKind::Workbench1);
}

float Fraction(float value) {
    return value - std::floor(value);
}

}  // namespace

void TechCanvas::DrawTechBackground(float fade) const {
    const float u = _ui.U;
    const Rect& area = _view.TechArea();
    Paint::Fill(_ui.ScreenRect(), Color(0.025f, 0.03f, 0.04f, 0.94f * fade));
    Paint::Round({area.X + 8.0f * u, area.Y + 8.0f * u, area.Width - 8.0f * u, area.Height - 16.0f * u},
                 Color(0.06f, 0.075f, 0.1f, 0.55f * fade), 18.0f * u);
    // Grid lines lie half a row apart, so they follow the zoom. Once that falls under 18 scaled
    // pixels the spacing is doubled, which keeps a zoomed-out grid from closing up into a haze.
    float pitch = _view.TechRowH(_view.Tier()) / 2.0f;
    if (pitch < 18.0f * u) pitch *= 2.0f;
    const Vector2 origin = _view.TechToScreen(_view.Tier(), {0.0f, 0.0f});
    const float line = Max(1.0f, u);
    const Color colour{0.45f, 0.62f, 0.9f, 0.045f * fade};
    // Starts at the first grid line at or right of the screen's left edge that is in step with the
    // canvas origin, so the grid pans with the nodes. With origin.X = -130 and a pitch of 40,
    // floor(-3.25) is -4 and the first line falls at 30. Lines left of the panel are stepped over,
    // not drawn. The rows below work the same way.
    for (float x = origin.X - pitch * std::floor(origin.X / pitch); x < area.XMax(); x += pitch) {
        if (x > area.X + 10.0f * u) Paint::Fill({x, area.Y + 10.0f * u, line, area.Height - 20.0f * u}, colour);
    }
    for (float y = origin.Y - pitch * std::floor(origin.Y / pitch); y < area.YMax(); y += pitch) {
        if (y > area.Y + 10.0f * u) Paint::Fill({area.X + 10.0f * u, y, area.Width - 12.0f * u, line}, colour);
    }
}

void TechCanvas::DrawTechEdges(const Blueprints& known, float fade) const {
    // The square root makes lines thin out more slowly than the nodes shrink: at scale 1, zoom 1
    // gives 3.4 pixels, while zoom 0.25 gives 1.7, which is raised to the floor of 2.
    const float width = Max(2.0f, 3.4f * _ui.U * std::sqrt(_view.Zoom()));
    // Swings between 0.4 and 0.7 and is worked out once, so that all the pulsing links of a pass
    // beat together.
    const float pulse = 0.55f + 0.15f * std::sin(3.0f * Time::UnscaledNow());
    for (const TechNode& node : TechTree::All()) {
        if (node.Tier != _view.Tier()) continue;
        const TechNode* parent = TechTree::Get(node.Parent);
        // A parent on another tier has no place on this page, so such a node gets no ribbon here.
        if (parent && parent->Tier == node.Tier) DrawLink(node, *parent, known, width, pulse, fade);
    }
}

void TechCanvas::DrawLink(const TechNode& node, const TechNode& parent, const Blueprints& known, float width,
                          float pulse, float fade) const {
    const float reveal = _view.TechReveal(node);
    if (reveal <= 0.01f) return;
    const float half = _view.TechNodeSize(node.Tier) / 2.0f;
    // The ribbon leaves the parent on the side that faces the child and enters the child on the
    // side that faces the parent. With half = 50 and the child to the right, it runs from parent X
    // + 50 to child X - 50. A root is drawn larger than a tile, hence its 1.15.
    const float side = node.X < parent.X ? -half : half;
    const Vector2 a = _view.TechToScreen(parent) + Vector2{side * (parent.Kind == TechKind::Root ? 1.15f : 1.0f), 0.0f};
    const Vector2 b = _view.TechToScreen(node) - Vector2{side, 0.0f};
    const Rect& area = _view.TechArea();
    // Skips a link only when both ends lie beyond the same side. One with its ends on opposite
    // sides still crosses the area and must be drawn.
    if ((a.X < area.X && b.X < area.X) || (a.X > area.XMax() && b.X > area.XMax())) return;

    const TechLook look = TechView::LookOf(node, known);
    Color colour = TechEdgeOff;
    // The child's own state comes first, then the parent's: green for an open child, the pulsing
    // accent where the parent is open and the child is not, and the dull colour for the rest.
    if (look == TechLook::Open) {
        colour = GoodCol.WithAlpha(0.85f);
    } else if (known.Unlocked(parent)) {
        colour = Accent.WithAlpha(pulse);
    }
    colour = colour.ScaledAlpha(fade);

    const float since = Time::UnscaledNow() - _view.OpenedAt(node.Id);
    // For the first GrowSeconds after an unlock the green ribbon runs out from the parent over the
    // accent one. The factor 2 is 1 / GrowSeconds, so 0.25 s in, half the link is green; change
    // the two together. Min keeps the green from running ahead of a link that is still being
    // revealed. These colours are built afresh, so they take the fade themselves.
    if (look == TechLook::Open && _view.OpenedAt(node.Id) > 0.0f && since >= 0.0f && since < GrowSeconds) {
        TechRibbon::Curve(a, b, width, Accent.WithAlpha(0.55f * fade), 0.0f, reveal);
        TechRibbon::Curve(a, b, 1.15f * width, GoodCol.WithAlpha(0.85f * fade), 0.0f, Min(reveal, 2.0f * since));
        return;
    }
    TechRibbon::Curve(a, b, look == TechLook::Locked ? 0.75f * width : width, colour, 0.0f, reveal);
    // The travelling dots wait until the ribbon is whole, since they run along its full length.
    if (reveal < 1.0f || look != TechLook::Avail) return;
    for (int j = 0; j < 3; ++j) {
        // Three dots a third of the way apart, each covering 0.45 of the link per second, or about
        // 2.2 s from end to end. The sine below brings size and opacity to zero at both ends,
        // which hides the jump from the child back to the parent.
        const float t = Clamp01(Fraction(0.45f * Time::UnscaledNow() + static_cast<float>(j) / 3.0f));
        const float swell = std::sin(Pi * t);
        TechRibbon::Dot(TechRibbon::Bez(a, b, t), 1.25f * width * swell, DotCol.WithAlpha(0.9f * fade * swell));
    }
}

// Runs in every GUI pass: the dashes are kept to repaint, but the button has to see the input
// passes as well.
void TechCanvas::DrawTechEntry(const Rect& chip, const TechNode& from, const TechNode& root, const Blueprints& known) {
    const float u = _ui.U;
    const bool open = known.Unlocked(from);
    if (Gui::IsRepaint()) {
        const float top = chip.YMax() + 4.0f * u;
        const float bottom = _view.TechToScreen(root).Y - 0.66f * _view.TechNodeSize(root.Tier);
        // The dashes repeat every 14 units, so wrapping the phase at 14 makes the downward flow
        // seamless.
        const float phase = std::fmod(Time::UnscaledNow() * 18.0f * u, 14.0f * u);
        const float stroke = Max(2.0f, 2.5f * u);
        const Color colour = (open ? GoodCol : Color::White).WithAlpha(open ? 0.75f : 0.25f);
        // Starts one period above the top so that a dash can slide in, with both ends clipped. At
        // scale 1 with top = 100 and phase = 10, the first dash would cover 96 to 104 and is drawn
        // from 100 to 104.
        for (float y = top - 14.0f * u + phase; y < bottom; y += 14.0f * u) {
            const float y0 = Max(y, top), y1 = Min(y + 8.0f * u, bottom);
            if (y1 > y0) Paint::Round({chip.CenterX() - stroke / 2.0f, y0, stroke, y1 - y0}, colour, stroke / 2.0f);
        }
    }
    const Color tint = open ? Color(0.1f, 0.19f, 0.1f, 0.92f) : Color(0.1f, 0.11f, 0.13f, 0.92f);
    if (_ui.Btn(chip, "", {.Style = &_ui.Styles.BtnSmall, .Tint = tint})) {
        // The tier is changed only when it differs, and before the pick and the centring, as both
        // of these concern a node of that tier.
        if (from.Tier != _view.Tier()) _view.SetTechTier(from.Tier);
        _view.PickTechNode(from.Id);
        _view.CentreOn(from);
    }
    Icons::Draw({chip.X + 4.0f * u, chip.Y + 3.0f * u, chip.Height - 6.0f * u, chip.Height - 6.0f * u}, IconOf(from),
                open ? 1.0f : 0.45f);
    Gui::Label({chip.X + chip.Height + 2.0f * u, chip.Y, chip.Width - chip.Height, chip.Height},
               std::string(open ? "<color=#a8e090>" : "<color=#b0b4ba>") + std::string(from.Name()) +
                   "</color> <color=#7d838a>· " + TechTree::TierName(from.Tier) + "</color>",
               _ui.Styles.SmallL);
}

void TechCanvas::DrawTechNodes(const Blueprints& known, int scrap) {
    const float s0 = _view.TechNodeSize(_view.Tier());
    const Rect& area = _view.TechArea();
    const float now = Time::UnscaledNow();
    // Clearing keeps the vector's storage, so refilling it each pass seldom allocates.
    _shown.clear();
    for (const TechNode& node : TechTree::All()) {
        if (node.Tier != _view.Tier()) continue;
        const Vector2 c = _view.TechToScreen(node);
        // Nodes past the edge are dropped with a margin, because glow, name and pill reach beyond
        // the tile. The margin is a whole node on three sides and 0.4 of one on the right.
        if (c.X < area.X - s0 || c.X > area.XMax() + 0.4f * s0 || c.Y < area.Y - s0 || c.Y > area.YMax() + s0) continue;
        const float reveal = _view.TechReveal(node);
        if (reveal <= 0.01f) continue;
        // A reference into the view's own store, so the hover level lasts from one frame to the
        // next.
        float& hover = _view.HoverK(node.Id);
        // The level moves on repaint alone. A frame can run several GUI passes, and stepping in
        // each would make the hover run too fast.
        if (Gui::IsRepaint()) {
            const bool lit = node.Id == _view.Hover() || node.Id == _view.Pick();
            const float step = HoverRate * Time::UnscaledDeltaTime();
            hover = lit ? Min(1.0f, hover + step) : Max(0.0f, hover - step);
        }
        const float since = now - _view.OpenedAt(node.Id);
        // An OpenedAt of zero or less counts as no unlock to show.
        const bool burst = _view.OpenedAt(node.Id) > 0.0f && since >= 0.0f && since < BurstSeconds;
        const float pop = burst && since < PopSeconds ? 0.2f * std::sin(Pi * since / PopSeconds) : 0.0f;
        // The node grows from 0.6 to full size as it is revealed, gains 7% under hover and up to
        // 20% halfway through the pop. With s0 = 100, fully revealed and hovered at the pop's
        // peak, it measures 127.
        const float s = s0 * (0.6f + 0.4f * reveal) * (1.0f + 0.07f * hover + pop);
        _shown.push_back({&node, c, s, reveal, hover, burst ? since : -1.0f, TechView::LookOf(node, known)});
    }
    // Bodies and icons, then padlocks, then words: each layer is one batch on screen however many nodes show.
    for (const NodeLayer layer : {NodeLayer::Body, NodeLayer::Marks, NodeLayer::Words}) {
        // The drawing helpers read the layer from this member, so it must be set before the inner
        // loop.
        _layer = layer;
        for (const ShownNode& shown : _shown) DrawShown(shown, scrap);
    }
}

void TechCanvas::DrawShown(const ShownNode& shown, int scrap) const {
    // Puts the tint back on leaving, so that one node's reveal does not fade the next.
    const Gui::StateScope restore;
    Gui::SetTint(Gui::Tint().ScaledAlpha(shown.Reveal));
    const TechNode& node = *shown.Node;
    if (node.Kind == TechKind::Root) {
        DrawTechRoot(node, shown.C, shown.S, shown.Look, shown.Hover);
    } else {
        DrawTechTile(node, shown.C, shown.S, shown.Look, scrap, shown.Hover);
    }
    if (shown.Since >= 0.0f && _layer == NodeLayer::Body) DrawTechBurst(shown.C, shown.S, shown.Since);
    if (_layer == NodeLayer::Words) DrawTechName(node, shown.C, shown.S, shown.Look);
}

void TechCanvas::DrawTechRoot(const TechNode& node, Vector2 c, float s, TechLook look, float hk) const {
    if (!Gui::IsRepaint()) return;
    const float u = _ui.U, size = 1.18f * s;
    const Rect body = Rect::Centered(c, size, size);
    // The badge straddles the disc's lower edge, with three quarters of its height inside and a
    // quarter hanging below.
    const Rect badge{c.X - 0.23f * size, body.Y + size - 0.75f * 0.26f * size, 0.46f * size, 0.26f * size};
    // Marks and words return early, so everything past these two blocks belongs to the body layer.
    if (_layer == NodeLayer::Marks) {
        if (look != TechLook::Open)
            DrawLock({body.X + 0.7f * size, body.Y + 0.02f * size, 0.26f * size, 0.26f * size}, LockColor);
        return;
    }
    if (_layer == NodeLayer::Words) {
        GuiStyle badgeStyle = _ui.Styles.Badge;
        badgeStyle.Alignment = GuiAlign::MiddleCenter;
        Gui::Label(badge, TechTree::TierName(node.Tier), badgeStyle);
        return;
    }
    Paint::Round({body.X - 0.05f * size, body.Y + 0.06f * size, 1.1f * size, 1.06f * size},
                 Color::Black.WithAlpha(0.4f), size);
    const float beat = 0.5f + 0.5f * std::sin(1.6f * Time::UnscaledNow());
    const Color glow = look == TechLook::Locked ? Color::White : Accent;
    const float base = look == TechLook::Open ? 0.06f : 0.025f;
    // Painted from the widest and faintest to the narrowest and strongest, so the glow builds up
    // towards the disc. For an open root the opacities are 0.03, 0.06 and 0.09, at about 0.21,
    // 0.14 and 0.07 of the size outwards, plus the beat.
    for (int k = 1; k <= 3; ++k) {
        const float grow = size * (0.04f * beat + static_cast<float>(4 - k) * 0.07f);
        Paint::Round(body.Grown(grow), glow.WithAlpha(base * static_cast<float>(k) * 0.5f), size);
    }
    Paint::Round(body, look == TechLook::Open ? Color(0.26f, 0.18f, 0.07f, 0.97f) : Fill(look), size);
    Paint::RoundTop(body.WithHeight(size / 2.0f), Color::White.WithAlpha(0.05f), size);
    const Color ring = look == TechLook::Locked ? Color::White.WithAlpha(0.16f) : Accent;
    Paint::Ring(body, ring, Max(2.0f, 3.0f * u * std::sqrt(_view.Zoom())), size);
    Paint::Ring(Rect::Centered(c, 0.84f * size, 0.84f * size), Color::White.WithAlpha(0.08f), Max(1.0f, u), size);
    const bool picked = node.Id == _view.Pick();
    if (hk > 0.01f || picked) {
        Paint::Ring(body.Grown(0.08f * size), RingLight.WithAlpha(picked ? 0.85f : 0.4f * hk), Max(1.5f, 2.0f * u),
                    size);
    }
    Icons::Draw({c.X - 0.34f * size, c.Y - 0.36f * size, 0.68f * size, 0.68f * size},
                Icons::Structure(StructureKind::Workbench1), look == TechLook::Open ? 1.0f : 0.35f);
    Paint::Round(badge, look == TechLook::Open ? Color(0.62f, 0.42f, 0.14f) : Color(0.2f, 0.21f, 0.23f),
                 0.4f * badge.Height);
}

void TechCanvas::DrawTechTile(const TechNode& node, Vector2 c, float s, TechLook look, int scrap, float hk) const {
    if (!Gui::IsRepaint()) return;
    const float u = _ui.U, r = 0.18f * s, zoomRoot = std::sqrt(_view.Zoom()), m = 0.3f * s;
    const Rect body = Rect::Centered(c, s, s);
    const Rect picture{body.X + 0.12f * s, body.Y + 0.1f * s, 0.76f * s, 0.76f * s};
    // Of the later layers, Marks draws a locked tile's padlock, and Words draws the name in place
    // of a missing icon and the cost figure.
    if (_layer != NodeLayer::Body) {
        if (_layer == NodeLayer::Marks && look == TechLook::Locked) {
            DrawLock({body.X + s - 0.95f * m, body.Y + s - 0.95f * m, 0.8f * m, 0.8f * m},
                     Color::White.WithAlpha(0.45f));
        }
        if (_layer != NodeLayer::Words) return;
        if (!IconOf(node).Ok()) TextFit::IconStandIn(picture, node.Name(), _ui.Styles.SlotName);
        if (look == TechLook::Avail) DrawCostPill(node, c, s, m, scrap);
        return;
    }
    Paint::Round({body.X - 0.04f * s, body.Y + 0.05f * s, 1.08f * s, 1.06f * s}, Color::Black.WithAlpha(0.35f),
                 1.2f * r);
    if (look == TechLook::Avail) {
        // Adding the id shifts the phase, so that neighbouring tiles do not all pulse in step.
        const float d = 0.5f + 0.5f * std::sin(3.0f * Time::UnscaledNow() + static_cast<float>(node.Id));
        const float grow = (0.1f + 0.06f * d) * s;
        Paint::Round(body.Grown(grow), Accent.WithAlpha(0.1f + 0.1f * d), r + grow);
    } else if (look == TechLook::Open) {
        Paint::Round(body.Grown(0.07f * s), GoodCol.WithAlpha(0.1f), r + 0.07f * s);
    }
    Paint::Round(body, Fill(look), r);
    Paint::RoundTop(body.WithHeight(0.45f * s), Color::White.WithAlpha(look == TechLook::Locked ? 0.025f : 0.055f), r);
    const Color ring = look == TechLook::Open    ? GoodCol
                       : look == TechLook::Avail ? Accent
                                                 : Color::White.WithAlpha(0.14f);
    Paint::Ring(body, ring, Max(1.5f, (look == TechLook::Locked ? 1.2f : 2.4f) * u * zoomRoot), r);
    const bool picked = node.Id == _view.Pick();
    if (hk > 0.01f || picked) {
        Paint::Ring(body.Grown(0.09f * s), RingLight.WithAlpha(picked ? 0.85f : 0.4f * hk), Max(1.5f, 2.0f * u),
                    r + 0.09f * s);
    }
    Icons::Draw(picture, IconOf(node), look == TechLook::Locked ? 0.3f : 1.0f);
    if (look == TechLook::Open) {
        const Rect disc{body.X + s - 0.8f * m, body.Y - 0.2f * m, m, m};
        Paint::Round(disc, Color(0.18f, 0.42f, 0.16f), m);
        Paint::Ring(disc, Color(0.7f, 1.0f, 0.6f, 0.8f), Max(1.0f, u), m);
        CheckMark({disc.X + 0.18f * m, disc.Y + 0.16f * m, 0.64f * m, 0.64f * m}, Color::White);
    } else if (look == TechLook::Avail) {
        // Called here for the pill's box and currency icon, and again in the Words layer for its
        // figure.
        DrawCostPill(node, c, s, m, scrap);
    }
}

void TechCanvas::DrawCostPill(const TechNode& node, Vector2 c, float s, float m, int scrap) const {
    const float u = _ui.U;
    const bool shortOf = scrap < node.Cost;
    // Both layers work out the same box from the same input, or the figure would drift off its
    // pill. The height follows the tile but stays at 16 pixels or more. With s = 100 the pill is
    // 30 high; a figure 20 wide makes it 60.5 wide, and it rises 18.6 above the tile's top edge.
    const float pill = Max(16.0f, m);
    const std::string text = std::to_string(node.Cost);
    GuiStyle style = _ui.Styles.Badge;
    const float textWidth = CostTextWidth(style, text, _view.Zoom());
    const float width = 1.35f * pill + textWidth;
    const Rect box{c.X - width / 2.0f, c.Y - s / 2.0f - 0.62f * pill, width, pill};
    if (_layer == NodeLayer::Words) {
        style.Alignment = GuiAlign::MiddleLeft;
        style.TextColor = shortOf ? Color(1.0f, 0.7f, 0.6f) : Color(0.8f, 1.0f, 0.7f);
        // The pill grows and shrinks with the zoom, and the figure with it, so that it stays inside the round end.
        TextFit::FitLabel({box.X + 1.1f * pill, box.Y, textWidth, pill}, text, style, false, CostTextShrink);
        return;
    }
    Paint::Round(box, shortOf ? Color(0.3f, 0.1f, 0.07f, 0.97f) : Color(0.13f, 0.24f, 0.11f, 0.97f), pill / 2.0f);
    Paint::Ring(box, shortOf ? BadCol.WithAlpha(0.6f) : GoodCol.WithAlpha(0.7f), Max(1.0f, u), pill / 2.0f);
    Icons::Draw({box.X + 0.1f * pill, box.Y, pill, pill}, TechTree::Currency);
}

// A font's small sizes are wider than its whole size scaled down, so that a figure given only its scaled width would
// not fit at any size and show as an ellipsis.
float TechCanvas::CostTextWidth(const GuiStyle& style, std::string_view cost, float zoom) {
    // The zoom is held between 0.6 and 1.2, but the font size measured below never exceeds the
    // style's own. With a font of 20, zoom 0.5 gives scale 0.6 and size 12, while zoom 1.1 widens
    // the room by 1.1 and measures at 20.
    const float scale = Clamp(zoom, CostTextShrink, 1.2f);
    const int size = FloorToInt(static_cast<float>(style.FontSize) * Min(scale, 1.0f));
    return Max(TextW(style, cost) * scale, TextFit::LineW(style, cost, size));
}

// Everything follows p, which runs from 0 at the unlock to 1 when the burst ends, as the fade
// reaches zero.
void TechCanvas::DrawTechBurst(Vector2 c, float s, float since) const {
    if (!Gui::IsRepaint()) return;
    const float u = _ui.U, p = since / BurstSeconds, fade = 1.0f - p;
    const auto ring = [&](float radius, Color colour, float stroke) {
        Paint::Ring(Rect::Centered(c, 2.0f * radius, 2.0f * radius), colour, stroke, radius);
    };
    ring((0.55f + 0.9f * p) * s, GoodCol.WithAlpha(0.9f * fade), Max(1.5f, 3.0f * u * fade));
    ring((0.5f + 0.5f * p) * s, Color(1.0f, 0.95f, 0.75f, 0.6f * fade), Max(1.0f, 1.5f * u));
    // The square root throws the sparks out fast and then slows them: a quarter of the way through
    // the time they have covered half their path.
    const float spark = Max(2.0f, 0.07f * s * fade), reach = (0.45f + 1.1f * std::sqrt(p)) * s;
    for (int i = 0; i < 10; ++i) {
        const float angle = TwoPi * static_cast<float>(i) / 10.0f + 0.3f;
        const Vector2 at = c + Vector2{std::cos(angle), std::sin(angle)} * reach;
        const Color colour = i % 2 == 0 ? Color(1.0f, 0.9f, 0.45f) : Color(1.0f, 0.75f, 0.45f);
        Paint::Round(Rect::Centered(at, spark, spark), colour.WithAlpha(fade), spark);
    }
}

void TechCanvas::DrawTechName(const TechNode& node, Vector2 c, float s, TechLook look) const {
    const float u = _ui.U, zoom = _view.Zoom();
    const float width = TechView::NameColumns * _view.TechColW(node.Tier), height = 30.0f * u * Clamp(zoom, 0.8f, 1.3f);
    GuiStyle style = _ui.Styles.SlotName;
    style.Bold = node.Kind == TechKind::Root;
    style.Alignment = GuiAlign::UpperCenter;
    style.TextColor = look == TechLook::Open    ? Color(0.78f, 0.95f, 0.7f)
                      : look == TechLook::Avail ? Color(1.0f, 0.9f, 0.72f)
                                                : Color(0.62f, 0.65f, 0.7f);
    const float lineHeight = static_cast<float>(style.FontSize) * 1.2f;
    // The start clears the disc of a root, whose radius is 0.59 of s, or the tile's half side of
    // 0.5. The last term centres a single line in the height: 30 high with a line of 16.8 moves it
    // down 6.6, and a second line runs on below.
    const float top = c.Y + (node.Kind == TechKind::Root ? 0.66f : 0.56f) * s + Max(0.0f, (height - lineHeight) / 2.0f);
    TextFit::WrappedLabel({c.X - width / 2.0f, top, width, height}, node.Name(), style, 2, 0.72f);
}

void TechCanvas::CheckMark(const Rect& rect, Color color) {
    // The pivot is the corner where the two strokes meet. The short one lies to its left and is
    // turned by 45 degrees, the long one to its right and is turned by -50.
    const Vector2 pivot{rect.X + 0.42f * rect.Width, rect.Y + 0.68f * rect.Height};
    const float t = Max(2.0f, 0.13f * rect.Width);
    {
        // The inner block undoes the first rotation before the second is applied, or the two would
        // add up.
        const Gui::StateScope restore;
        Gui::RotateAround(45.0f, pivot);
        Paint::Round({pivot.X - 0.2f * rect.Width, pivot.Y - t / 2.0f, 0.22f * rect.Width, t}, color, t / 2.0f);
    }
    const Gui::StateScope restore;
    Gui::RotateAround(-50.0f, pivot);
    Paint::Round({pivot.X - t / 2.0f, pivot.Y - t / 2.0f, 0.42f * rect.Width, t}, color, t / 2.0f);
}

}  // namespace OstrelKethra::Client
