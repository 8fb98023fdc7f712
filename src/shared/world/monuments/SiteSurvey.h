// Finds the best place for a monument among candidates: the flattest dry one, with a bias towards the middle.
#pragma once

#include "shared/world/monuments/MonumentLayout.h"

namespace OstrelKethra::Shared {

class HeightField;

class SiteSurvey {
public:
    // The points at which a candidate's ground is sampled, relative to its centre.
    struct Grid {
        PlanVec First;
        float Spacing;
        int Columns;
        int Rows;
    };

    // `costPerMetre` weighs a site's distance from the middle against its metres of relief.
    SiteSurvey(const HeightField& field, MonumentKind kind, const Grid& grid, float costPerMetre);

    // Among equals the first candidate wins.
    void Consider(float x, float z);
    // The middle of the world when no candidate would do.
    const MonumentPlacement& Best() const { return _best; }

private:
    const HeightField& _field;
    Grid _grid;
    float _costPerMetre;
    MonumentPlacement _best;
    float _bestCost = MaxFloat;
};

}  // namespace OstrelKethra::Shared
