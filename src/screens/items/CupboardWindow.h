// The tool cupboard: how long the base stays protected, the cupboard's storage for the upkeep, what the base costs a
// day, and who may build nearby, with the buttons to join, leave or clear that list.
#pragma once

#include <string>
#include <string_view>

#include "screens/items/SlotCells.h"

namespace OstrelKethra::Shared {
struct CupboardInfo;
struct Structure;
}  // namespace OstrelKethra::Shared

namespace OstrelKethra::Client {

class CupboardWindow : public HudPart {
public:
    static constexpr double LongProtection = 21600.0;  // Seconds; above it the state shows green.

    CupboardWindow(const HudContext& context, SlotCells& cells) : HudPart(context), _cells(cells) {}

    static bool IsCupboardWindow(const Structure* structure);

    // Returns the y of the buttons' bottom; they stand no lower than `bottom` allows.
    float Draw(const Inventory& inventory, int container, float x, float y, float w, float bottom, float side,
               float gap);

private:
    void DrawStatus(const CupboardInfo* record, float x, float y, float w) const;
    float DrawUpkeep(const CupboardInfo* record, const Inventory& inventory, float x, float y, float w) const;
    void DrawList(const CupboardInfo& record, float x, float y, float w, float buttonsY) const;
    void DrawButtons(const CupboardInfo& record, int container, float x, float y, float w);

    SlotCells& _cells;
};

// The Russian word for a count: one, few or many.
std::string_view Plural(int count, std::string_view one, std::string_view few, std::string_view many);

}  // namespace OstrelKethra::Client
