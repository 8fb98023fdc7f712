// Icon shapes: flasks, cans, boxes, bags and medical supplies.
#pragma once

#include "icons/models/IconMesh.h"

namespace OstrelKethra::Client::IconModels {

void Canteen(IconMesh& mesh);
void Bottle(IconMesh& mesh);
void TinCan(IconMesh& mesh);
void Cans(IconMesh& mesh);
void Canister(IconMesh& mesh);
void Crate(IconMesh& mesh);
void ToolBox(IconMesh& mesh);
void MedKit(IconMesh& mesh);
void Bandage(IconMesh& mesh);
void SleepingBag(IconMesh& mesh);
void Backpack(IconMesh& mesh);

}  // namespace OstrelKethra::Client::IconModels
