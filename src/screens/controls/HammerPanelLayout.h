// Decides what the hammer panel offers for the aimed piece, and finds it a free place on the screen. The overlay draws
// the panel and its upgrade rows from this.
#pragma once

#include <optional>
#include <vector>

#include "app/input/ControlButton.h"
#include "screens/HudPart.h"
#include "shared/world/building/Structure.h"

namespace OstrelKethra::Client {

class HudButtons;

class HammerPanelLayout : public HudPart {
public:
    struct Row {
        ControlButton* Button = nullptr;
        BuildGrade Grade = BuildGrade::Wood;
    };

    using HudPart::HudPart;

    // After every other control has its place. `picker` is the build picker's area.
    void LayoutHammerPanel(HudButtons& buttons, const Rect& picker);
    void Clear();

    Rect Panel = Hidden;
    std::vector<Row> Rows;
    bool Door = false;  // The row offers the next type of door, not a grade.

private:
    void OfferUpgrades(HudButtons& buttons, const Structure& piece);
    void GatherObstacles(const Rect& picker);
    Rect PlaceClear(Vector2 size, const Rect& picker);
    // The highest place in the column that overlaps no obstacle, searching no lower than `lowest`.
    std::optional<Rect> FirstFreeIn(Rect column, float lowest) const;
    std::vector<Rect> CandidateColumns(const Rect& first) const;
    // The candidate that overlaps the least area of obstacles; `fallback` when none does better.
    Rect LeastCovering(const std::vector<Rect>& columns, const Rect& fallback, float lowest) const;
    float CoveredArea(const Rect& place) const;

    std::vector<Rect> _obstacles;
};

}  // namespace OstrelKethra::Client
