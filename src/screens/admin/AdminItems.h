// The item giver of the admin panel: a search field, the amount to give, and a scrolling grid of every item.
#pragma once

#include <string>
#include <vector>

#include "screens/HudPart.h"
#include "shared/core/ItemId.h"

namespace OstrelKethra::Shared {
class GameClient;
}

namespace OstrelKethra::Client {

class AdminItems : public HudPart {
public:
    explicit AdminItems(const HudContext& context) : HudPart(context) {}

    void Draw(GameClient& client, const Rect& area);
    void ResetScroll() { _adminScroll = 0.0f; }

    // Items whose Russian name or code name holds the search, whatever the case.
    static std::vector<ItemId> Matching(std::string_view search);

private:
    void DrawAmounts(float x0, const Rect& area, float rowH);
    void DrawGrid(GameClient& client, const Rect& grid);
    // False when the event ended a drag and is used up.
    bool AdminScroll(const Rect& rect, float maxScroll);

    std::string _adminSearch, _adminFiltered;
    std::vector<ItemId> _adminItems;
    int _adminAmount = 1;
    float _adminScroll = 0.0f;
    float _adminDragY = -1.0f, _adminDragFrom = 0.0f;
    bool _adminDragged = false;
};

}  // namespace OstrelKethra::Client
