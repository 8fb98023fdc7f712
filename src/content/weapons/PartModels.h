// The generators of the part models. They draw in the model's frame, with the eight shared part-model materials only.
#pragma once

#include <map>
#include <string_view>

#include "shared/combat/WeaponAnchors.h"
#include "weapons/WeaponMesh.h"

namespace OstrelKethra::Client::PartModels {

// By the names that the anchor set gives its parts.
using Parts = std::map<std::string_view, WeaponMesh>;

void DrumSmg(const WeaponAnchors::Set& anchors, Parts& parts);
void PipeShotgun(const WeaponAnchors::Set& anchors, Parts& parts);
void HeavyAxe(const WeaponAnchors::Set& anchors, Parts& parts);
void StoneCrusher(const WeaponAnchors::Set& anchors, Parts& parts);
void Chainsaw(const WeaponAnchors::Set& anchors, Parts& parts);
void Quiver(const WeaponAnchors::Set& anchors, Parts& parts);

// "DiyWeapons/Tex/diy_steel_albedo" and the like.
void RegisterTextures();

// Tints that several models share, in linear light.
inline constexpr Color32 DarkSteel{70, 72, 78};
inline constexpr Color32 Soot{6, 6, 6};

}  // namespace OstrelKethra::Client::PartModels
