// Icon shapes: scrap, stock and small parts of metal.
#pragma once

#include "icons/models/IconMesh.h"

namespace OstrelKethra::Client::IconModels {

void Shards(IconMesh& mesh);
void Ingots(IconMesh& mesh);
void BrassCogs(IconMesh& mesh);
void ScrapPile(IconMesh& mesh);
void Gears(IconMesh& mesh);
void Spring(IconMesh& mesh);
void Springs(IconMesh& mesh);
void Pipes(IconMesh& mesh);
void SheetMetal(IconMesh& mesh);
void BladeBlank(IconMesh& mesh);

}  // namespace OstrelKethra::Client::IconModels
