// The reference figure from the neck down: a trunk with arms, hands and legs grown out of it.
#pragma once

#include "content/character/body/Cage.h"

namespace OstrelKethra::Client::CharacterArt {

inline constexpr float NeckTop = 1.521f;  // The height of the open ring that the head is set on.

Cage BuildBodyCage();

}  // namespace OstrelKethra::Client::CharacterArt
