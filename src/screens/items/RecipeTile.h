// One recipe as a square tile: its result's picture and count, and marks for locked, needing a bench, learned and
// being researched. The crafting panel and the research tab lay them out.
#pragma once

#include "platform/math/Rect.h"
#include "settings/Namespaces.h"
#include "shared/core/Recipe.h"

namespace OstrelKethra::Client {

class Ui;

enum class RecipeState { Hand, Ready, NeedsBench, Locked };

struct TileMarks {
    bool Can = false;  // Craftable here and now.
    bool Picked = false;
    bool Learned = false;
    bool Busy = false;  // Being researched.
};

// Repaint pass only. A grid draws the padlocks of its locked tiles after all tiles, so that every picture of one
// texture is drawn in one go.
void RecipeTile(const Ui& ui, const Rect& rect, const Recipe& recipe, RecipeState state, const TileMarks& marks);
void RecipeTileLock(const Ui& ui, const Rect& rect, RecipeState state, const TileMarks& marks);

}  // namespace OstrelKethra::Client
