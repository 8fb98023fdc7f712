// The garments that each look wears, and the shells that armour is shown on.
#pragma once

#include "content/character/dress/Garment.h"

namespace OstrelKethra::Client::CharacterArt {

// Hair included. They refer to `look`, which must outlive them.
std::vector<Garment> GarmentsOf(const Look& look);

Garment TorsoShell();
Garment LegsShell();

}  // namespace OstrelKethra::Client::CharacterArt
