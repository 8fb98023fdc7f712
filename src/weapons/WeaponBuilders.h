// The builders of the weapons that are modelled in code. Each draws into a draft and fills in its rig.
#pragma once

#include "weapons/WeaponMesh.h"
#include "weapons/WeaponModels.h"

namespace OstrelKethra::Client {

struct WeaponDraft {
    WeaponMesh Body, Mag, Slide, Extra;
    WeaponRig Rig;
};

namespace WeaponBuilders {

void Pistol(WeaponDraft& draft);
void HeavyPistol(WeaponDraft& draft);
void Smg(WeaponDraft& draft);
void AssaultRifle(WeaponDraft& draft);
void MachineGun(WeaponDraft& draft);
void Carbine(WeaponDraft& draft);
void PipeGun(WeaponDraft& draft);
void Launcher(WeaponDraft& draft);
void FlareGun(WeaponDraft& draft);

void BowBody(WeaponDraft& draft);
void Crossbow(WeaponDraft& draft);
// An arrow, or the crossbow's bolt, lying along -z from its tip.
void BuildProjectile(WeaponMesh& mesh, ItemId launcher, Vector3 tip);

// These have a body only. The hand is at the origin, the head towards +z, and a blade's flat in the y-z plane.
void Machete(WeaponMesh& mesh);
void Katana(WeaponMesh& mesh);
void Sword(WeaponMesh& mesh);
void BoneKnife(WeaponMesh& mesh);
void Club(WeaponMesh& mesh);
void BoneClub(WeaponMesh& mesh);
void Mallet(WeaponMesh& mesh);
void StoneHatchet(WeaponMesh& mesh);
void IronSpear(WeaponMesh& mesh);
void WoodSpear(WeaponMesh& mesh);

inline constexpr float IronSpearTipZ = 1.31f;
inline constexpr float WoodSpearTipZ = 1.2f;

// The item's whole model, made anew: what WeaponModels::Get keeps.
WeaponModel Assemble(ItemId item);

}  // namespace WeaponBuilders
}  // namespace OstrelKethra::Client
