// The code-built geometry of the supply airdrop.
#pragma once

#include "meshes/builders/MeshBuilder.h"

namespace OstrelKethra::Client::AirdropModels {

inline constexpr int PaintSlot = 0;
inline constexpr int MetalSlot = 1;
inline constexpr int ClothSlot = 2;  // Drawn from both sides.

// The body without its lid, standing on the origin.
void Crate(MeshBuilder& builder);
// The origin is the centre of its underside.
void Lid(MeshBuilder& builder);
// The origin is where the risers meet, above the crate.
void Chute(MeshBuilder& builder);
// The origin is the centre of the fuselage, with the nose towards +z.
void TransportPlane(MeshBuilder& builder);

// What holds a bundle of imported crates together.
inline constexpr float PalletDeckHeight = 0.13f;
void Pallet(MeshBuilder& builder);
void Straps(MeshBuilder& builder);

}  // namespace OstrelKethra::Client::AirdropModels
