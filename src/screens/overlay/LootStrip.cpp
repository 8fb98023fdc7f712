/*
 * Finds a dropped bag near the player, asks for it to be opened, then shows its first items with a
 * take-all button. Step runs the open and close requests, and the rest acts only once the client
 * reports the strip open. Layout places the touch buttons and Draw paints the picture, both from
 * the same Measure, so taps land on what is seen. Taps arrive through button callbacks and desktop
 * Alt-clicks through Draw, and both end in TakeTile or TakeAll. The shared _tileSlot maps a tile
 * to its container slot, and Layout and Draw refill it.
 */
#include "screens/overlay/LootStrip.h"

#include <fmt/format.h>

#include "app/GameRoot.h"
#include "icons/Icons.h"
#include "net/client/GameClient.h"
#include "platform/input/Input.h"
#include "platform/scene/Time.h"
#include "settings/KeyBinds.h"
#include "settings/Settings.h"
#include "shared/loot/Loot.h"
#include "shared/world/building/StructureTable.h"
#include "shared/world/collision/Aim.h"

namespace OstrelKethra::Client {
namespace {

// Reach is measured flat, so this window is what keeps out a bag on the floor above or below.
constexpr float BelowLimit = -1.6f, AboveLimit = 1.4f;  // Metres of the bag's height from the player's feet.
constexpr float NearAnyWay = 0.9f;                      // Nearer than this, a bag behind the player still counts.
// Cosine of the angle between the look and the bag: 0.45 allows about 63 degrees to either side.
constexpr float MinFacing = 0.45f;
// The wait to give up starts when the retry wait ends, so an unanswered request is dropped about 1
// second after it was sent.
constexpr float RetrySeconds = 0.3f, GiveUpSeconds = 0.7f;

constexpr int MaxSteps = 8;
constexpr float ButtonClearance = 6.0f;  // Units between the strip and a button that it steps past.

constexpr Color Backing{0.05f, 0.04f, 0.03f, 0.55f};
constexpr Color TileCol{0.22f, 0.19f, 0.15f, 0.70f}, TileHot{0.55f, 0.45f, 0.28f, 0.75f};
constexpr Color AllCol{0.3f, 0.45f, 0.2f, 0.85f}, AllHot{0.45f, 0.62f, 0.3f, 0.9f};

}  // namespace

// Fills two columns left to right, then down: index 5 is column 1, row 2. The 34 units above the
// first row hold the title.
Rect LootStrip::Geometry::TileRect(int index) const {
    const int column = index % 2, row = index / 2;
    return {X + (Tile + Gap) * static_cast<float>(column), Y + 34.0f * U + (Tile + Gap) * static_cast<float>(row), Tile,
            Tile};
}

// Rows round up, so 3 items take 2 rows and the button sits below the half-empty one.
Rect LootStrip::Geometry::AllRect(int count) const {
    const int rows = (count + 1) / 2;
    return {X, Y + 34.0f * U + (Tile + Gap) * static_cast<float>(rows) + 2.0f * U, 2.0f * Tile + Gap, 50.0f * U};
}

// The 8 unit side margin is also written into Measure's step to the left; change both together.
// The extra depth on a desktop holds the hint line.
Rect LootStrip::Geometry::Backdrop(int count, bool touch) const {
    return Rect::FromEdges(X - 8.0f * U, Y - 4.0f * U, X + 2.0f * Tile + Gap + 8.0f * U,
                           AllRect(count).YMax() + (touch ? 12.0f : 34.0f) * U);
}

bool LootStrip::Open() const {
    return _root.Client && _root.Client->StripOpen();
}

bool LootStrip::WantsCursor() const {
    return !Settings::TouchMode() && Open() && (Input::Held(KeyCode::LeftAlt) || Input::Held(KeyCode::RightAlt));
}

// Every button starts hidden and waits for Layout to place it. The lambda copies `tile`, so each
// button keeps its own index.
void LootStrip::BuildButtons() {
    _mine.clear();
    _all = _root.Controls.Add({.Label = "Забрать всё", .OnPress = [this] { TakeAll(); }, .Rect = Hidden});
    _mine.push_back(_all);
    for (int tile = 0; tile < MaxTiles; ++tile) {
        _tiles[tile] = _root.Controls.Add({.OnPress = [this, tile] { TakeTile(tile); }, .Rect = Hidden});
        _mine.push_back(_tiles[tile]);
    }
}

// Forgets the pointers without removing the buttons from Controls. Layout then does nothing until
// BuildButtons runs again.
void LootStrip::Reset() {
    _mine.clear();
    _all = nullptr;
    _tiles = {};
}

// The lowest score wins, and facing a bag outweighs a little distance: one 1.0 m straight ahead
// scores 0.6, while one 0.8 m directly to the side scores 1.28.
StructurePtr LootStrip::Pick(const GameClient& client) {
    const Vec3 look = Aim::Direction(client.Yaw, 0.0f);
    const Structure* best = nullptr;
    float bestScore = 0.0f;
    // Bags are deployables: their short list spares a walk through every piece of every base each frame.
    for (const Structure* bag : client.Structures->Deployables()) {
        if (!Loot::IsDropBag(bag->Kind) || bag->Kind == StructureKind::Grave) continue;
        const float rise = bag->Y - client.RenderY;
        if (rise < BelowLimit || rise > AboveLimit) continue;
        const float dx = bag->X - client.RenderX, dz = bag->Z - client.RenderZ;
        const float flat = std::hypot(dx, dz);
        if (flat > Reach) continue;
        // Almost on top of the bag the direction means nothing and the division nears zero, so the
        // bag counts as faced.
        const float facing = flat < 0.05f ? 1.0f : (dx * look.X + dz * look.Z) / flat;
        if (flat > NearAnyWay && facing < MinFacing) continue;
        const float score = flat * (1.6f - facing);
        if (!best || score < bestScore) {
            best = bag;
            bestScore = score;
        }
    }
    return best ? client.Structures->Get(best->Id) : nullptr;
}

// StripBagId is non-zero while a bag is asked for or open. If it is still the pick, the strip
// stays or waits for the answer; if not, an open bag is closed and an unanswered one forgotten.
// Only then may a new bag be requested.
void LootStrip::Step() {
    if (!_root.InGame()) return;
    GameClient& client = *_root.Client;
    // Any of these makes the pick null, so the code below treats it like walking away from the
    // bag.
    const bool away = client.Dead || client.InVehicle() || _root.BuildMode() || _root.Paused || _root.InventoryOpen;
    const StructurePtr pick = away ? nullptr : Pick(client);
    const float now = Time::UnscaledNow();
    if (client.StripBagId != 0) {
        if (pick && pick->Id == client.StripBagId) {
            if (client.OpenContainerId == client.StripBagId) return;
            // Sent at 10.0 s, a request sets _nextOpen to 10.3 and is given up after 11.0. The id
            // is then cleared and the code falls through to ask again.
            if (now - _nextOpen <= GiveUpSeconds) return;
            client.StripBagId = 0;
        } else if (client.OpenContainerId == client.StripBagId) {
            client.SendCloseContainer();
        } else {
            client.StripBagId = 0;
        }
        if (!pick) return;
    }
    // A container that is already open keeps its place; the strip does not open over it.
    if (!pick || client.OpenContainer || client.OpenContainerId != 0) return;
    if (now < _nextOpen) return;
    _nextOpen = now + RetrySeconds;
    client.SendOpenBag(pick->Id);
}

// Gives slot numbers, not items: with only slots 1 and 3 filled, the result is 1, 3, then -1 to
// the end, and the count is 2. Filled slots past the eighth wait until earlier ones empty.
int LootStrip::Slots(const GameClient& client, std::array<int, MaxTiles>& slots) {
    slots.fill(-1);
    int count = 0;
    if (!client.OpenContainer) return 0;
    const auto& stacks = client.OpenContainer->Slots;
    for (int slot = 0; slot < std::ssize(stacks) && count < MaxTiles; ++slot) {
        if (!stacks[slot].IsEmpty()) slots[count++] = slot;
    }
    return count;
}

// Starts 22 units from the right edge. On touch screens it moves only X, one covered button at a
// time, with MaxSteps as the bound.
LootStrip::Geometry LootStrip::Measure(int count) const {
    const float u = _ui.U;
    const float tile = 64.0f * u, gap = 6.0f * u;
    Geometry at{u, tile, gap, _ui.Width - _ui.Right - 2.0f * tile - 6.0f * u - 22.0f * u, _ui.Top + 0.22f * _ui.Height};
    if (!Settings::TouchMode()) return at;
    // The right edge of a touch screen is full of buttons: the strip steps left past each one that it would cover.
    for (int step = 0; step < MaxSteps; ++step) {
        const Rect strip = at.Backdrop(count, true);
        const ControlButton* covered = CoveredControl(strip);
        if (!covered) break;
        // Puts the backdrop's right edge 6 units left of the button. At a scale of 1 the backdrop
        // is 150 wide, so a button at 900 gives X = 752 and a backdrop from 744 to 894.
        const float left = _root.Controls.PlacedRect(*covered).X - ButtonClearance * u - strip.Width + 8.0f * u;
        // No room is left before the screen's left margin, so the strip keeps its last place.
        if (left - 8.0f * u < _ui.Left) break;
        at.X = left;
    }
    return at;
}

// Returns the first match in list order, not the nearest, so Measure asks again after each step.
// The strip's own buttons are skipped because they lie under it when Draw measures, and it would
// otherwise dodge itself.
const ControlButton* LootStrip::CoveredControl(const Rect& strip) const {
    const Rect near = strip.Grown(ButtonClearance * _ui.U);
    for (const ControlButton& button : _root.Controls.Buttons) {
        if (!button.Shown() || std::ranges::find(_mine, &button) != _mine.end()) continue;
        if (_root.Controls.PlacedRect(button).Overlaps(near)) return &button;
    }
    return nullptr;
}

Rect LootStrip::TileRect(int index) const {
    std::array<int, MaxTiles> slots{};
    return Measure(_root.Client ? Slots(*_root.Client, slots) : 0).TileRect(index);
}

// Hiding everything first clears tiles left over from a fuller bag. Desktop stops after that,
// since Draw handles its clicks.
void LootStrip::Layout() {
    for (ControlButton* button : _mine) button->Rect = Hidden;
    if (!Open() || !Settings::TouchMode() || _mine.empty()) return;
    const int count = Slots(*_root.Client, _tileSlot);
    const Geometry at = Measure(count);
    for (int tile = 0; tile < count; ++tile) _tiles[tile]->Rect = at.TileRect(tile);
    _all->Rect = at.AllRect(count);
}

// Compares the rounded size, so a scale change from 1.00 to 1.02 (18.36, still 18) rebuilds
// nothing.
void LootStrip::EnsureStyles() {
    const int size = RoundToInt(18.0f * _ui.U);
    if (size == _styleSize) return;
    _styleSize = size;
    _label = HudStyles::Make(static_cast<float>(size), GuiAlign::MiddleCenter);
    _count = HudStyles::Make(15.0f * _ui.U, GuiAlign::LowerRight, true);
    _title = HudStyles::Make(static_cast<float>(size), GuiAlign::MiddleLeft, true);
    _hint = HudStyles::Make(14.0f * _ui.U, GuiAlign::MiddleCenter);
}

// Returns a reference to a member, so the string view that Draw makes of it stays valid.
const std::string& LootStrip::TakeAllWithKey() {
    if (std::string key = KeyBinds::Name(KeyBinds::Act::Use); key != _takeAllKey) {
        _takeAllLabel = fmt::format("<b>{}</b>  Забрать всё", key);
        _takeAllKey = std::move(key);
    }
    return _takeAllLabel;
}

void LootStrip::Draw() {
    if (!_root.InGame() || !Open() || _root.Paused || _root.InventoryOpen) return;
    EnsureStyles();
    const GameClient& client = *_root.Client;
    // Needed here too: on a desktop Layout returns before it fills _tileSlot.
    const int count = Slots(client, _tileSlot);
    const bool cursor = WantsCursor();
    const bool touch = Settings::TouchMode();
    const Geometry at = Measure(count);
    const float u = at.U, width = 2.0f * at.Tile + at.Gap;
    const Rect all = at.AllRect(count);
    const Vector2 mouse = Gui::Current().MousePosition;

    if (Gui::IsRepaint()) {
        Paint::Fill(at.Backdrop(count, touch), Backing);
        const StructurePtr bag = client.Structures->Get(client.StripBagId);
        Gui::Label({at.X, at.Y, width, 30.0f * u}, bag && bag->Kind == StructureKind::LootBag ? "Сумка" : "Мешок",
                   _title);
    }
    for (int tile = 0; tile < count; ++tile) DrawTile(at, tile, cursor);

    if (Gui::IsRepaint()) {
        Paint::Fill(all, cursor && all.Contains(mouse) ? AllHot : AllCol);
        const bool keyShown = !touch && _state.UseChoice == UseSource::Strip;
        Gui::Label(all, keyShown ? TakeAllWithKey() : std::string_view("Забрать всё"), _label);
        if (!touch)
            Gui::Label({at.X - 8.0f * u, all.YMax() + 2.0f * u, width + 16.0f * u, 28.0f * u},
                       cursor ? "клик — взять предмет" : "<b>Alt</b> — выбрать предмет", _hint);
    }
    GuiEvent& event = Gui::Current();
    if (cursor && event.Type == GuiEventType::MouseDown && all.Contains(event.MousePosition)) {
        TakeAll();
        event.Use();
    }
}

// Indexes the container unchecked, so `index` must be below the count that Slots has just
// returned.
void LootStrip::DrawTile(const Geometry& at, int index, bool cursor) {
    const Rect tile = at.TileRect(index);
    GuiEvent& event = Gui::Current();
    if (Gui::IsRepaint()) {
        const ItemStack& stack = _root.Client->OpenContainer->Slots[_tileSlot[index]];
        Paint::Fill(tile, cursor && tile.Contains(event.MousePosition) ? TileHot : TileCol);
        Icons::Draw(tile.Inset(6.0f * at.U), stack.Item);
        if (stack.Count > 1)
            Gui::Label({tile.X, tile.Y, tile.Width - 4.0f * at.U, tile.Height - 2.0f * at.U},
                       fmt::format("×{}", stack.Count), _count);
    }
    if (cursor && event.Type == GuiEventType::MouseDown && tile.Contains(event.MousePosition)) {
        TakeTile(index);
        event.Use();
    }
}

// The result tells the caller whether the key press was spent on the strip.
bool LootStrip::TakeAllKey() {
    if (!Open()) return false;
    TakeAll();
    return true;
}

void LootStrip::TakeAll() {
    if (Open()) _root.Client->SendTakeAll(_root.Client->StripBagId);
}

// The map dates from the last Layout or Draw and the bag may have changed since, so the slot is
// checked again before the request.
void LootStrip::TakeTile(int tile) {
    if (!Open() || tile < 0 || tile >= MaxTiles) return;
    const int slot = _tileSlot[tile];
    const auto& stacks = _root.Client->OpenContainer->Slots;
    if (slot < 0 || slot >= std::ssize(stacks) || stacks[slot].IsEmpty()) return;
    _root.Client->SendMoveItem(_root.Client->StripBagId, slot, 0, -1);
}

}  // namespace OstrelKethra::Client
