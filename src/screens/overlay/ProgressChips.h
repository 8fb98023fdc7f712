// The chips under the stats box (touch) or at the top left (desktop) that count down the running craft and research,
// and the small protection pill of the character panel.
#pragma once

#include "screens/HudPart.h"
#include "shared/core/ItemId.h"

namespace OstrelKethra::Client {

class ProgressChips : public HudPart {
public:
    using HudPart::HudPart;

    void DrawProgressChips();
    void ProgressChip(const Rect& rect, ItemId item, float fraction, Color colour, std::string_view text) const;
    // `protection` above 0 takes the protected colour.
    void ProtectionChip(const Rect& chip, std::string_view text, double protection) const;

private:
    std::string _text;
};

}  // namespace OstrelKethra::Client
