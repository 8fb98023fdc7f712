// The baked materials of the stone and metal grades. Each is made on its first request, as a copy of that request's
// `source` (which may be null), and kept for the program's life. The art library's photographs replace the metal ones.
#pragma once

#include "platform/math/Vector3.h"
#include "platform/render/Fwd.h"
#include "settings/Namespaces.h"
#include "shared/world/building/StructureTable.h"

namespace OstrelKethra::Client {

class ArtLibrary;

namespace GradeLooks {

MaterialPtr StonePlaster(const MaterialPtr& source);
MaterialPtr StoneFloor(const MaterialPtr& source);
MaterialPtr ScrapOuter(const MaterialPtr& source);
MaterialPtr ScrapInner(const MaterialPtr& source);
MaterialPtr ScrapFloor(const MaterialPtr& source);
MaterialPtr ScrapDoor(const MaterialPtr& source);

// Whether there is a library, with a main, a trim and a roof material for each grade up to Metal.
bool HasGrades(const ArtLibrary* art);

}  // namespace GradeLooks

namespace LooksPrewarm {

// Every building surface is made ahead, once, so that the first wall does not stall a frame. Start begins baking
// their textures on the worker pool; TakeBaked makes the materials of those that are done, in order, and answers
// whether all are made; Run makes them all now, waiting for the bakes under way.
void Start(const ArtLibrary* art);
bool TakeBaked(const ArtLibrary* art);
void Run(const ArtLibrary* art);
// Where surfaces were baked smaller than the scene draws them (BuildingSkins::BakeSmallerFirst), bakes again at that
// side on the worker pool once one of `pieces` stands within `reach` metres of `eye` (LookWearers::Reach), and puts
// each on its material once packed. Asked once a frame; true once all are.
bool Sharpened(const ArtLibrary* art, const StructureTable::Records& pieces, Vector3 eye, float reach);
// Makes every surface bake and be made again from the next Start, for tests. Pieces keep the materials that they wear.
void Forget();

}  // namespace LooksPrewarm
}  // namespace OstrelKethra::Client
