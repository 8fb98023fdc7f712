// The log-cabin materials of the two lowest grades. They are made on first request and kept for the program's life.
#pragma once

#include "meshes/art/BuildSkin.h"
#include "platform/render/Fwd.h"

namespace OstrelKethra::Client::BuildingSkins {

struct Set {
    MaterialPtr Logs, Planks, Shingles, Beam;
};

// The straw set for Straw, else the wooden one. Only the first request's `source`, which may be null, is copied.
const Set& Get(BuildGrade grade, const MaterialPtr& source);

// Starts baking the sets' textures on the worker pool, so that the first Get need not bake them in its frame.
void BakeAhead();
// Whether a Get would have to wait for that bake, or for its textures to be packed.
bool StillBaking();
// Whether the sets wear maps of the side that the scene draws them at, or nothing is made or baking yet.
bool IsSharp();
// Where the sets were made of maps baked smaller than the scene draws them, bakes them again at that side and puts
// them on the sets once packed. True once nothing is left to bake, and at once where nothing was made yet.
bool Sharpened();
// Makes the next Get bake and make the sets again, for tests. Pieces keep the materials that they wear.
void Forget();

}  // namespace OstrelKethra::Client::BuildingSkins
