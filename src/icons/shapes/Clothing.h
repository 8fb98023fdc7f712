// Icon shapes: armour and garments. They face -z; a boot's toe points along x.
#pragma once

#include "icons/models/IconMesh.h"

namespace OstrelKethra::Client::IconModels {

enum class Kit { Wood, Metal, Bone, Hide, Fibre };
enum class Make { Wraps, Leather, Military };

void Helmet(IconMesh& mesh, Kit kit);
void Chest(IconMesh& mesh, Kit kit);
void Pants(IconMesh& mesh, Kit kit);
void Boot(IconMesh& mesh, Make make);
void Glove(IconMesh& mesh, Make make);

}  // namespace OstrelKethra::Client::IconModels
