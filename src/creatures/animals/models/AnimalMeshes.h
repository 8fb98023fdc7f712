// The code-built bodies of the four species and the fur that they share, each made on first use and kept. The coats are
// painted into the vertex colours, so the fur itself is grey.
#pragma once

#include "creatures/animals/models/AnimalModel.h"
#include "shared/combat/animals/AnimalKind.h"

namespace OstrelKethra::Client::AnimalMeshes {

struct Fur {
    TexturePtr Albedo;
    TexturePtr Normal;
};

// Only deer differ by sex. An unknown kind is a boar.
const AnimalModel& Get(AnimalKind kind, bool male);
// Begins that look's model on the worker pool, so that the first animal of it to come into sight does not make it in
// its frame. On the thread that calls Get.
void MakeAhead(AnimalKind kind, bool male);
const Fur& FurTextures();

// Each builds a new model.
AnimalModel Boar();
AnimalModel Deer(bool male);
AnimalModel Wolf();
AnimalModel Bear();

}  // namespace OstrelKethra::Client::AnimalMeshes
