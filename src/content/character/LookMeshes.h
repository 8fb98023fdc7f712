// Every mesh of one look, at its own height, as plain data that any thread can build.
#pragma once

#include "content/character/body/Physique.h"

namespace OstrelKethra::Client::CharacterArt {

// A look with twist bones has these after the humanoid's: the left forearm's two from the elbow down, then the right's.
inline constexpr int TwistBonesPerArm = 2;

struct LookMeshes {
    MeshData Body;
    MeshData Outfit;
    MeshData Eyes;
    MeshData Distant;  // The body and the outfit, with a quarter of the facets.
    MeshData TorsoShell;
    MeshData LegsShell;
};

LookMeshes BuildLookMeshes(const Look& look, const BodySurface& surface, const Sculptor& sculptor);

}  // namespace OstrelKethra::Client::CharacterArt
