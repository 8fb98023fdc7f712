// The strip that opens by itself beside the right edge when the player stands at a dropped bag or sack: up to eight
// item tiles and a take-all button. A tile tap (or an Alt-click on a desktop) takes that item.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "app/input/ControlButton.h"
#include "screens/HudPart.h"
#include "shared/world/building/Structure.h"

namespace OstrelKethra::Shared {
class GameClient;
}

namespace OstrelKethra::Client {

class LootStrip : public HudPart {
public:
    static constexpr float Reach = 2.0f;
    static constexpr int MaxTiles = 8;

    using HudPart::HudPart;

    bool Open() const;
    // On a desktop while Alt is down: the root frees the cursor for the strip.
    bool WantsCursor() const;

    void BuildButtons();
    void Reset();
    // Opens the bag in reach, or closes the one that is left. Every frame in the world.
    void Step();
    void Layout();
    void Draw();

    // The use action, when it goes to the strip.
    bool TakeAllKey();
    void TakeAll();
    void TakeTile(int tile);

    // The bag to show, or null.
    static StructurePtr Pick(const GameClient& client);
    // The first filled slots of the open container; the rest are -1.
    static int Slots(const GameClient& client, std::array<int, MaxTiles>& slots);

    // Where tile `index` of the open strip is.
    Rect TileRect(int index) const;

private:
    // The take-all button's text with the use key, for a desktop where the use key takes everything.
    const std::string& TakeAllWithKey();

    struct Geometry {
        float U, Tile, Gap, X, Y;
        Rect TileRect(int index) const;
        Rect AllRect(int count) const;
        Rect Backdrop(int count, bool touch) const;
    };

    Geometry Measure(int count) const;
    const ControlButton* CoveredControl(const Rect& strip) const;
    void EnsureStyles();
    void DrawTile(const Geometry& at, int index, bool cursor);

    ControlButton* _all = nullptr;
    std::array<ControlButton*, MaxTiles> _tiles{};
    std::array<int, MaxTiles> _tileSlot{};
    std::vector<ControlButton*> _mine;
    float _nextOpen = 0.0f;
    int _styleSize = 0;
    GuiStyle _label, _count, _title, _hint;
    std::string _takeAllKey, _takeAllLabel;  // Made again only when the use key is bound anew.
};

}  // namespace OstrelKethra::Client
