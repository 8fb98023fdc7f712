/*
 * Paints an oven's slots together with an estimate of its progress, which it makes by comparing
 * the inventory with a copy kept from the last repaint. Draw leads: it starts afresh when the
 * container changes, places the slot rectangles, lets Track advance the timers, then paints.
 * Slots, rails and flame take their places from _ovenRects, so the layout has to run first. Pops,
 * drops and flights are stored as start times and turned into an age while drawing.
 */
#include "screens/items/FurnaceWindow.h"

#include <numbers>

#include "app/GameRoot.h"
#include "base/Numbers.h"
#include "icons/Icons.h"
#include "net/client/GameClient.h"
#include "platform/math/Noise.h"
#include "platform/scene/Time.h"
#include "screens/items/SlotPainter.h"
#include "screens/widgets/Glyphs.h"
#include "shared/core/Crafting.h"

namespace OstrelKethra::Client {
namespace {

using Smelting::FuelSlot;

constexpr float Pi = std::numbers::pi_v<float>;
constexpr float RowGap = 3.5f;       // Gaps between rows.
constexpr float LabelRoom = 128.0f;  // Units kept left of the slots for the rows' labels.
constexpr float MaxCook = 0.97f;     // The bar waits for the server's result short of full.
constexpr float DropShow = 0.8f;     // Seconds of "−1".
// Units. A narrower room beside the flame would break the state's words letter by letter; the oven controls beside or
// under the window tell the same.
constexpr float NarrowestState = 64.0f;
constexpr Color RailLit{1.0f, 0.6f, 0.2f, 0.55f}, RailCold = Color::White.WithAlpha(0.12f);
constexpr Color PopRing{1.0f, 0.72f, 0.3f};
constexpr Color CookFill{1.0f, 0.58f, 0.18f, 1.0f}, LogFill{1.0f, 0.75f, 0.3f, 1.0f};

float Smoothstep(float k) {
    const float t = Clamp01(k);
    return t * t * (3.0f - 2.0f * t);
}

// Two hexadecimal digits of an alpha, for a colour tag.
std::string Alpha(float alpha) {
    static constexpr char Digits[] = "0123456789abcdef";
    // The clamp keeps both digit indices within 0..15; an alpha of 0.5 becomes 127, written 7f.
    const int value = static_cast<int>(Clamp01(alpha) * 255.0f);
    return {Digits[value >> 4], Digits[value & 15]};
}

// A different item in the slot is no gain: going from 3 to 5 of one item counts, as does empty to
// 1, but one item replaced by another doesn't.
bool Gained(const ItemStack& now, const ItemStack& before) {
    if (now.IsEmpty()) return false;
    return before.IsEmpty() || (now.Item == before.Item && now.Count > before.Count);
}

}  // namespace

// The two noises have weights that come to 1.1, hence the clamp. The seed shifts the second
// coordinate, so flames with different seeds don't move in step.
float Flicker(float time, int seed) {
    const float s = static_cast<float>(seed);
    return Clamp01(PerlinNoise(7.3f * time, 3.1f * s) * 0.75f + PerlinNoise(17.0f * time, s + 9.7f) * 0.35f);
}

// The exact size matters: Open, Track and the slot loop index up to Smelting::Slots without a
// check of their own.
bool FurnaceWindow::IsFurnaceWindow(const Structure* structure, const Inventory& inventory) {
    return structure && Crafting::IsOven(structure->Kind) && inventory.Size() == Smelting::Slots;
}

float FurnaceWindow::Height(float side, float gap) {
    return 3.0f * side + 2.0f * RowGap * gap;
}

// Uses the same label room as Layout; in a narrower window the slots would run past the right
// edge.
float FurnaceWindow::LeastWidth(float side, float gap) const {
    return LabelRoom * _ui.U + 3.0f * side + 2.0f * gap;
}

// Takes the present contents as the starting point, so that what already lies in the oven isn't
// seen as a change.
void FurnaceWindow::Open(int container, const Inventory& inventory, const Structure& oven) {
    _ovenId = container;
    std::copy(inventory.Slots.begin(), inventory.Slots.begin() + Smelting::Slots, _ovenLast.begin());
    // Long enough ago that the age in DrawSlotAt is past PopSeconds; zero could set off pops while
    // the clock is near its start.
    _ovenPop.fill(-10.0f);
    _ovenCook.fill(0.0f);
    // A lit oven starts at half a log, an estimate that holds until a log is seen used.
    _ovenLog = oven.Open ? 0.5f * Smelting::SecondsPerLog(oven.Kind) : 0.0f;
    _ovenFlies.clear();
}

void FurnaceWindow::Layout(float x, float y, float w, float side, float gap) {
    const float u = _ui.U;
    // Centres the columns unless the labels need the room. With u 1, side 64 and gap 6, a width of
    // 600 gives 198, while 400 gives 98 and so falls back to 128.
    const float left = x + Max(LabelRoom * u, (w - 3.0f * side - 2.0f * gap) / 2.0f);
    const float row = side + RowGap * gap;
    for (int i = 0; i < Smelting::InputCount; ++i)
        _ovenRects[i] = {left + (side + gap) * static_cast<float>(i), y, side, side};
    _ovenRects[FuelSlot] = {left + side + gap, y + row, side, side};
    for (int i = Smelting::FirstOutput; i < Smelting::Slots; ++i) {
        _ovenRects[i] = {left + (side + gap) * static_cast<float>(i - Smelting::FirstOutput), y + 2.0f * row, side,
                         side};
    }
}

void FurnaceWindow::Track(const Structure& oven, const Inventory& inventory, bool lit, float now) {
    // The cap keeps the bars from leaping after a long frame.
    const float dt = Min(Time::UnscaledDeltaTime(), 0.1f);
    // The first input that lost items in this pass, or −1; an output that grew in the same pass is
    // taken to come from it.
    int source = -1;
    for (int i = 0; i < Smelting::InputCount; ++i) {
        const ItemStack& stack = inventory.Slots[i];
        const ItemStack& before = _ovenLast[i];
        // A new item or a smaller count restarts the bar; adding more of the same item leaves it
        // running.
        if (stack.Item != before.Item || stack.Count < before.Count) {
            _ovenCook[i] = 0.0f;
            const bool used = stack.IsEmpty() || (stack.Item == before.Item && stack.Count < before.Count);
            if (used && source < 0 && !before.IsEmpty()) source = i;
        } else if (lit && Smelting::CanCook(inventory, i)) {
            // An item that cooks for 10 seconds stops at 9.7 and waits there until its slot
            // changes.
            _ovenCook[i] = Min(_ovenCook[i] + dt, MaxCook * Smelting::CookSeconds(stack.Item));
        }
    }
    const ItemStack& wood = inventory.Slots[FuelSlot];
    const ItemStack& woodBefore = _ovenLast[FuelSlot];
    // While lit, an emptied slot or exactly one log fewer counts as burnt: 5 to 4 does, 5 to 3
    // doesn't.
    const bool logUsed = woodBefore.Holds(ItemId::Wood) && lit &&
                         (wood.IsEmpty() || (wood.Item == woodBefore.Item && wood.Count == woodBefore.Count - 1));
    const float perLog = Smelting::SecondsPerLog(oven.Kind);
    if (logUsed) {
        _ovenFuelDrop = now;
        _ovenLog = perLog;
    } else if (lit) {
        _ovenLog = Max(0.0f, _ovenLog - dt);
    }
    for (int i = Smelting::FirstOutput; i < Smelting::Slots && lit; ++i) {
        if (!Gained(inventory.Slots[i], _ovenLast[i])) continue;
        _ovenPop[i] = now;
        // Charcoal that appears as a log is used flies from the wood slot, other results from the
        // input found above. With no source, or with MaxFlights under way, the output still pops
        // but nothing flies.
        const int from = logUsed && inventory.Slots[i].Item == ItemId::Charcoal ? FuelSlot : source;
        if (from >= 0 && static_cast<int>(_ovenFlies.size()) < MaxFlights) {
            _ovenFlies.push_back({inventory.Slots[i].Item, _ovenRects[from], _ovenRects[i], now});
        }
    }
    // Comes last, because the comparisons above need the old contents.
    std::copy(inventory.Slots.begin(), inventory.Slots.begin() + Smelting::Slots, _ovenLast.begin());
}

float FurnaceWindow::Draw(const Structure& oven, const Inventory& inventory, int container, float x, float y, float w,
                          float side, float gap) {
    if (container != _ovenId) Open(container, inventory, oven);
    const float now = Time::UnscaledNow();
    const bool lit = oven.Open;
    Layout(x, y, w, side, gap);
    // Kept to the repaint, or a frame with several passes would add its time more than once. It
    // follows Layout because new flights copy the slot rectangles.
    if (Gui::IsRepaint()) Track(oven, inventory, lit, now);

    DrawRows(x, y, side, gap);
    DrawRails(lit, side, gap);
    for (int slot = 0; slot < Smelting::Slots; ++slot) DrawSlotAt(slot, inventory, container, lit, now, side);
    if (Gui::IsRepaint()) DrawWood(lit, now, side, gap);
    DrawStateText(lit, x, w, side, gap);
    if (Gui::IsRepaint()) DrawFlights(now, side);
    return _ovenRects[Smelting::FirstOutput].YMax();
}

void FurnaceWindow::DrawRows(float x, float y, float side, float gap) const {
    const float row = side + RowGap * gap, width = 120.0f * _ui.U;
    Gui::Label({x, y, width, side}, "<b>Сырьё</b>\n<color=#8a8e94>руда, мясо</color>", _ui.Styles.Note);
    Gui::Label({x, y + row, width, side}, "<b>Топливо</b>\n<color=#8a8e94>дерево</color>", _ui.Styles.Note);
    Gui::Label({x, y + 2.0f * row, width, side}, "<b>Готово</b>\n<color=#8a8e94>и уголь</color>", _ui.Styles.Note);
}

void FurnaceWindow::DrawRails(bool lit, float side, float gap) const {
    const float u = _ui.U;
    for (int i = 0; i < Smelting::InputCount; ++i) {
        const Rect& slot = _ovenRects[i];
        // The middle input stands over the wood slot, so its rail ends there; the outer two run on
        // to the outputs. Taking off 8 units leaves 4 free at each end. With u 1, side 64 and gap
        // 6 the lengths are 13 and 98.
        const float length = (i == 1 ? RowGap * gap : 2.0f * RowGap * gap + side) - 8.0f * u;
        Paint::Round({slot.CenterX() - 1.5f * u, slot.YMax() + 4.0f * u, 3.0f * u, length}, lit ? RailLit : RailCold,
                     1.5f * u);
    }
}

void FurnaceWindow::DrawSlotAt(int slot, const Inventory& inventory, int container, bool lit, float now, float side) {
    const float u = _ui.U;
    const Rect& rect = _ovenRects[slot];
    const ItemStack& stack = inventory.Slots[slot];
    const float age = now - _ovenPop[slot];
    const bool popping = age >= 0.0f && age < PopSeconds;
    // Half a sine wave swells the slot and brings it back to its size as the pop ends. Hover and
    // clicks keep testing the unchanged rect.
    const Rect drawn = popping ? rect.Grown(0.12f * rect.Width * std::sin(Pi * (1.0f - age / PopSeconds))) : rect;
    DrawSlot(_ui, _root, drawn, stack, _cells.LookOf(rect, container, slot), 1.0f, -1);
    if (popping) Paint::Ring(drawn, PopRing.WithAlpha(1.0f - age / PopSeconds), Max(2.0f, 3.0f * u), 10.0f * u);

    const bool input = Smelting::IsInput(slot);
    if (stack.IsEmpty() && (input || slot == FuelSlot) && Gui::IsRepaint()) {
        Gui::Label({rect.X, rect.YMax() - 0.3f * side, side, 0.26f * side},
                   input ? "<color=#6a6e74>сырьё</color>" : "<color=#6a6e74>дерево</color>", _ui.Styles.SlotName);
    }
    if (lit && input && Smelting::CanCook(inventory, slot) && Gui::IsRepaint()) {
        const float seconds = Smelting::CookSeconds(stack.Item);
        const float done = seconds > 0.0f ? _ovenCook[slot] / seconds : 0.0f;
        Paint::ProgressBar({rect.X + 7.0f * u, rect.YMax() - 9.0f * u, rect.Width - 14.0f * u, Max(3.0f, 5.0f * u)},
                           done, CookFill, Color::Black.WithAlpha(0.6f));
        const float f = Flicker(now, slot);
        DrawGlyph(
            {rect.XMax() - 0.3f * side - 3.0f * u, rect.Y + 3.0f * u, 0.3f * side, 0.3f * side * (0.9f + 0.15f * f)},
            Glyph::Flame, {1.0f, 0.55f + 0.25f * f, 0.15f, 0.75f + 0.25f * f});
    }
    if (!stack.IsEmpty() && rect.Contains(Gui::Current().MousePosition)) _pick.Hover(rect, container, slot, stack);
    // When the badge returns true, the slot's own button is passed over, so one press doesn't do
    // both.
    if (!stack.IsEmpty() && _cells.InfoBadge(rect, stack.Item)) return;
    if (Gui::InvisibleButton(rect)) {
        _pick.CloseCard();
        _pick.ClickSlot(container, slot, stack);
    }
}

void FurnaceWindow::DrawWood(bool lit, float now, float side, float gap) const {
    const float u = _ui.U;
    const Rect& wood = _ovenRects[FuelSlot];
    const float width = 0.72f * side, height = 0.9f * side;
    const Rect area{wood.X + side + 2.0f * gap, wood.Y + 0.05f * side, width, height};
    if (lit) {
        const float a = Flicker(now, 7), b = Flicker(1.3f * now, 11);
        Paint::Round({area.X - 0.15f * height, area.Y + 0.2f * height, width + 0.3f * height, 0.9f * height},
                     {1.0f, 0.45f, 0.1f, 0.1f + 0.08f * a}, 0.45f * height);
        // Both flames stand on the foot of the area, so their changing height shows at the tip.
        const float outerW = width * (0.9f + 0.1f * b), outerH = height * (0.82f + 0.18f * a);
        DrawGlyph({area.CenterX() - outerW / 2.0f, area.YMax() - outerH, outerW, outerH}, Glyph::Flame,
                  {1.0f, 0.42f + 0.2f * b, 0.08f, 0.95f});
        const float innerW = outerW / 2.0f, innerH = 0.55f * outerH;
        DrawGlyph({area.CenterX() - innerW / 2.0f + (b - 0.5f) * 2.0f * u, area.YMax() - innerH, innerW, innerH},
                  Glyph::Flame, {1.0f, 0.86f, 0.45f, 0.9f});
        const float perLog = Smelting::SecondsPerLog(StructureKind::Furnace);
        Paint::ProgressBar({wood.X + 7.0f * u, wood.Y + side - 9.0f * u, side - 14.0f * u, Max(3.0f, 5.0f * u)},
                           Clamp01(_ovenLog / perLog), LogFill, Color::Black.WithAlpha(0.6f));
    } else {
        DrawGlyph(area, Glyph::Flame, Color::White.WithAlpha(0.1f));
    }
    // Stands outside the lit branch, so the mark finishes rising and fading even if the fire goes
    // out meanwhile.
    const float shown = now - _ovenFuelDrop;
    if (shown >= 0.0f && shown < DropShow) {
        const float k = shown / DropShow;
        Gui::Label({wood.X, wood.Y - 0.4f * side * k - 4.0f * u, side, 26.0f * u},
                   "<color=#ffb060" + Alpha(1.0f - k) + "><b>−1</b></color>", _ui.Styles.NoteC);
    }
}

void FurnaceWindow::DrawStateText(bool lit, float x, float w, float side, float gap) const {
    const Rect& wood = _ovenRects[FuelSlot];
    // Repeats the flame's place from DrawWood, two gaps past the slot and 0.72 of a side wide; the
    // two have to change together.
    const float flameRight = wood.X + side + 2.0f * gap + 0.72f * side;
    const Rect area{flameRight + gap, wood.Y, Max(0.0f, x + w - flameRight - gap), side};
    if (area.Width < NarrowestState * _ui.U) return;
    const std::string perLog = FormatLocal(Smelting::SecondsPerLog(StructureKind::Furnace), "0");
    Gui::Label(area,
               lit ? "<color=#ffa040>Горит</color>\n<color=#8a8e94>полено на " + perLog + " с → уголь</color>"
                   : std::string("<color=#9a9a9a>Не горит</color>"),
               _ui.Styles.Note);
}

void FurnaceWindow::DrawFlights(float now, float side) {
    // Finished flights are skipped here and erased after the loop, since erasing inside it would
    // invalidate the iterators.
    for (auto flight = _ovenFlies.rbegin(); flight != _ovenFlies.rend(); ++flight) {
        const float k = (now - flight->Start) / FlySeconds;
        if (k >= 1.0f) continue;
        // The way along the line is eased, the arc follows plain time. Halfway, the icon is 0.35
        // of a side above the line and has shrunk from 0.7 to 0.55 of a side.
        const float e = Smoothstep(k), arc = std::sin(Pi * k);
        const float size = side * (0.7f - 0.15f * arc);
        Vector2 centre = Vector2::Lerp(flight->From.Center(), flight->To.Center(), e);
        centre.Y -= 0.35f * side * arc;
        Icons::Draw(Rect::Centered(centre, size, size), Icons::Item(flight->Item), 1.0f - 0.3f * k);
    }
    std::erase_if(_ovenFlies, [&](const OvenFly& flight) { return (now - flight.Start) / FlySeconds >= 1.0f; });
}

}  // namespace OstrelKethra::Client
