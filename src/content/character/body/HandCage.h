// A hand: a palm that splits into four fingers, with the thumb growing out of its side.
#pragma once

#include "content/character/body/Cage.h"

namespace OstrelKethra::Client::CharacterArt {

// `wrist` is the forearm's last ring: nine vertices over the top from the thumb's side, and nine back underneath.
void AddHand(Cage& cage, const VertexLoop& wrist, bool left);

}  // namespace OstrelKethra::Client::CharacterArt
