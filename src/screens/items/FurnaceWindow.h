// The furnace and the campfire as a small process diagram: three inputs over the wood slot over three outputs. Between
// the server's updates it shows cooking bars, a burning log, a "−1" when a log is used, a pop on an output that grows
// and the new item flying into it.
#pragma once

#include <array>
#include <vector>

#include "screens/items/SlotCells.h"
#include "shared/core/Smelting.h"

namespace OstrelKethra::Shared {
struct Structure;
}

namespace OstrelKethra::Client {

class FurnaceWindow : public HudPart {
public:
    static constexpr float FlySeconds = 0.4f, PopSeconds = 0.35f;
    static constexpr int MaxFlights = 8;

    FurnaceWindow(const HudContext& context, ItemPick& pick, SlotCells& cells)
        : HudPart(context), _pick(pick), _cells(cells) {}

    static bool IsFurnaceWindow(const Structure* structure, const Inventory& inventory);

    // In pixels, for slots of this side and gap: from the top of the inputs to the foot of the outputs, and the width
    // that the row labels and the slots beside them take.
    static float Height(float side, float gap);
    float LeastWidth(float side, float gap) const;

    // Returns the bottom of the output row.
    float Draw(const Structure& oven, const Inventory& inventory, int container, float x, float y, float w, float side,
               float gap);

    // In the repaint pass, after the layout: advances the timers against what the server last sent.
    void Track(const Structure& oven, const Inventory& inventory, bool lit, float now);

    // For a new connection.
    void Reset() { _ovenId = 0; }

private:
    struct OvenFly {
        ItemId Item = ItemId::None;
        Rect From, To;
        float Start = 0.0f;
    };

    void Open(int container, const Inventory& inventory, const Structure& oven);
    void Layout(float x, float y, float w, float side, float gap);
    void DrawRows(float x, float y, float side, float gap) const;
    void DrawRails(bool lit, float side, float gap) const;
    void DrawSlotAt(int slot, const Inventory& inventory, int container, bool lit, float now, float side);
    void DrawWood(bool lit, float now, float side, float gap) const;
    void DrawStateText(bool lit, float x, float w, float side, float gap) const;
    void DrawFlights(float now, float side);

    ItemPick& _pick;
    SlotCells& _cells;
    int _ovenId = 0;
    std::array<ItemStack, Smelting::Slots> _ovenLast{};
    std::array<float, Smelting::InputCount> _ovenCook{};
    std::array<float, Smelting::Slots> _ovenPop{};
    float _ovenLog = 0.0f;
    float _ovenFuelDrop = -10.0f;
    std::array<Rect, Smelting::Slots> _ovenRects{};
    std::vector<OvenFly> _ovenFlies;
};

// Smooth noise in 0..1 for the flames.
float Flicker(float time, int seed);

}  // namespace OstrelKethra::Client
