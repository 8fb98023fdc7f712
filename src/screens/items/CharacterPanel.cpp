/*
 * Draws the character panel: a preview with worn items down its left side, the hands and the held
 * item on its right, a protection chip and a hint. Draw works out one cell size that the other
 * methods share. The preview and the chip are painted in the repaint pass alone, while the slot
 * cells and Turn run in each call, so that they also see input. The preview's area, the frame
 * number and the turning go to _look, which gives back the picture to show.
 */
#include "screens/items/CharacterPanel.h"

#include "platform/render/RenderTexture.h"

#include "app/GameRoot.h"
#include "net/client/GameClient.h"
#include "platform/scene/Time.h"
#include "screens/items/InventoryLayout.h"
#include "screens/widgets/Glyphs.h"
#include "screens/widgets/TextFit.h"
#include "settings/Settings.h"
#include "shared/core/Items.h"

namespace OstrelKethra::Client {
namespace {

constexpr float PreviewRadius = 12.0f;                        // Units.
constexpr float LeftColumn[] = {0.04f, 0.27f, 0.51f, 0.75f};  // Of the preview's height: head, body, legs, feet.
constexpr float HandsAt = 0.3f;
// The item in hand sits level with the feet, below where a held gun or tool crosses the preview.
constexpr float HeldAt = LeftColumn[3];
constexpr float TurnPerPixel = -0.55f;  // Degrees.
constexpr float MinFrameTime = 0.005f;  // Seconds.
constexpr int HandsSlot = 4;
constexpr float HintShrink = 0.7f;  // The smallest share of its font that the hint under the preview is drawn at.
constexpr Color PreviewFill{0.075f, 0.085f, 0.1f, 1.0f};

}  // namespace

void CharacterPanel::Draw(const Rect& panel, float side, float gap) {
    using namespace InventoryLayout;
    const float u = _ui.U;
    const float pad = Pad * u;
    _ui.Panel(panel);
    const float top = PanelHeader(_ui, panel, "Персонаж", {});

    const Rect preview{panel.X + pad, top, panel.Width - 2.0f * pad, panel.YMax() - pad - top};
    // The tightest limit sets the cell, cut to whole pixels: with a side of 90 and a preview of
    // 320 by 480 at a unit of 1, the limits are 90, 80 and 95.7, so the cell is 80.
    const float cell = std::floor(Min(side, Min(preview.Width / 4.0f, (preview.Height - 30.0f * u) / 4.7f)));
    Rect chip;
    std::string& text = _protectionText;
    const bool inHeader = PlaceProtection(panel, preview, cell, chip, text);
    const double protection = static_cast<double>(Items::Protection(&_root.Client->Wear));
    if (inHeader && Gui::IsRepaint()) _chips.ProtectionChip(chip, text, protection);
    _look.Area = preview;
    _look.Frame = Time::FrameCount();
    if (Gui::IsRepaint()) DrawPreview(preview, cell);
    // Outside the header the chip lies on the preview, so it is painted afterwards, or the
    // preview's fill would cover it.
    if (!inHeader && Gui::IsRepaint()) _chips.ProtectionChip(chip, text, protection);

    // Stays Hidden when the worn items have no hands slot, and DrawHeldCell then draws nothing.
    Rect hands = Hidden;
    DrawWearCells(preview, cell, gap, hands);
    DrawHeldCell(preview, hands, cell);
    Turn(preview, cell);
    DrawHint(preview);
}

bool CharacterPanel::PlaceProtection(const Rect& panel, const Rect& preview, float cell, Rect& chip,
                                     std::string& text) const {
    using namespace InventoryLayout;
    const float u = _ui.U, pad = Pad * u, height = 30.0f * u;
    const int percent = RoundToInt(Items::Protection(&_root.Client->Wear) * 100.0f);
    text.assign("Защита  <b>");  // In place, so that the text keeps its buffer from frame to frame.
    text += std::to_string(percent);
    text += "%</b>";
    float width = TextW(_ui.Styles.SmallL, text) + 22.0f * u;
    if (width + TextW(_ui.Styles.Heading, "Персонаж") + pad + 14.0f * u + pad <= panel.Width) {
        chip = {panel.XMax() - pad - width, panel.Y + 4.0f * u + (HeadHeight * u - height) / 2.0f, width, height};
        return true;
    }
    // Narrowed so that its left edge stays at least cell + 18 units from the preview's left, 4
    // clear of the shaded column of cell + 14.
    width = Min(width, preview.Width - cell - 24.0f * u);
    chip = {preview.XMax() - 6.0f * u - width, preview.Y + 6.0f * u, width, height};
    return false;
}

void CharacterPanel::DrawPreview(const Rect& preview, float cell) const {
    const float u = _ui.U;
    const float radius = PreviewRadius * u;
    Paint::Round(preview, PreviewFill, radius);
    if (const RenderTexture* picture = _look.Picture()) {
        Gui::DrawTexture(preview, *picture, {.Radii = CornerRadii::All(radius)});
    } else {
        const float pw = preview.Width, ph = preview.Height;
        DrawGlyph({preview.X + pw / 4.0f, preview.Y + 0.2f * ph, pw / 2.0f, ph / 2.0f}, Glyph::Body,
                  Color::White.WithAlpha(0.08f));
    }
    const float column = cell + 14.0f * u;
    Paint::Round(preview.WithWidth(column), Color::Black.WithAlpha(0.18f), radius);
    Paint::Round(preview.RightStrip(column), Color::Black.WithAlpha(0.18f), radius);
    Paint::Ring(preview, Color::White.WithAlpha(0.06f), Max(u, 1.0f), radius);
}

void CharacterPanel::DrawWearCells(const Rect& preview, float cell, float gap, Rect& hands) {
    const float u = _ui.U;
    const Inventory& wear = _root.Client->Wear;
    const float x = preview.X + 6.0f * u, ph = preview.Height;
    for (int k = 0; k < 4 && wear.HasSlot(k); ++k) {
        // Holds each cell high enough for those below it, with 26 units left at the foot for the
        // hint. At 400 high with a cell of 78 and a gap of 6, the last cell would start at 300 but
        // is held to 296, while the one above keeps its 204.
        const float lowest = ph - cell - 26.0f * u - (cell + gap) * static_cast<float>(3 - k);
        const float y = preview.Y + Min(ph * LeftColumn[k], lowest);
        _cells.SlotCell({x, y, cell, cell}, wear, Protocol::WearContainer, k);
    }
    if (!wear.HasSlot(HandsSlot)) return;
    hands = {preview.XMax() - cell - 6.0f * u, preview.Y + HandsAt * ph, cell, cell};
    _cells.SlotCell(hands, wear, Protocol::WearContainer, HandsSlot);
}

void CharacterPanel::DrawHeldCell(const Rect& preview, const Rect& hands, float cell) {
    const Inventory& inventory = _root.Client->Inv;
    const int slot = _root.HotbarSlot;
    if (!inventory.HasSlot(slot) || hands == Hidden) return;
    const float u = _ui.U;
    // The 30 units make room for the label above the cell. At 480 high with a cell of 80, the
    // hands end at 224, so the choice is between 254 and 360; 360 stands, as the foot allows up to
    // 374.
    const float belowHands = Max(hands.Y + cell + 30.0f * u, preview.Y + HeldAt * preview.Height);
    const float y = Min(belowHands, preview.YMax() - cell - 26.0f * u);
    Gui::Label({hands.X - 10.0f * u, y - 20.0f * u, cell + 20.0f * u, 18.0f * u}, "<color=#8c9298>В руке</color>",
               _ui.Styles.SlotName);
    _cells.SlotCell({hands.X, y, cell, cell}, inventory, Protocol::SelfContainer, slot);
}

void CharacterPanel::Turn(const Rect& preview, float cell) {
    GuiEvent& event = Gui::Current();
    const float u = _ui.U;
    const Rect middle =
        Rect::FromEdges(preview.X + cell + 12.0f * u, preview.Y, preview.XMax() - cell - 12.0f * u, preview.YMax());
    if (event.Type == GuiEventType::MouseDown && middle.Contains(event.MousePosition)) {
        // A new press zeroes the spin left from the last drag.
        _look.Spin = 0.0f;
        _look.Dragging = true;
        event.Use();
    } else if (event.Type == GuiEventType::MouseDrag && _look.Dragging) {
        const float turn = event.Delta.X * TurnPerPixel;
        _look.Turn(turn);
        // Spin moves halfway to the current speed at each drag event, which evens out jerky moves.
        // Ten pixels in 0.02 seconds turn -5.5 degrees, or -275 a second, so a Spin of 0 becomes
        // -137.5. MinFrameTime bounds the divisor in very short frames.
        _look.Spin += (turn / Max(Time::UnscaledDeltaTime(), MinFrameTime) - _look.Spin) * 0.5f;
        event.Use();
    } else if (event.Type == GuiEventType::MouseUp && _look.Dragging) {
        event.Use();
    }
    // Tested on RawType and outside the chain above, so a release still ends the drag after Use
    // has been called on the event.
    if (event.RawType == GuiEventType::MouseUp) _look.Dragging = false;
}

void CharacterPanel::DrawHint(const Rect& preview) const {
    const std::string_view hint = Settings::TouchMode() ? "<color=#6c7278>проведите, чтобы повернуть</color>"
                                                        : "<color=#6c7278>потяните мышью, чтобы повернуть</color>";
    TextFit::BoxedLabel({preview.X, preview.YMax() - 24.0f * _ui.U, preview.Width, 20.0f * _ui.U}, hint,
                        _ui.Styles.SlotName, HintShrink);
}

}  // namespace OstrelKethra::Client
