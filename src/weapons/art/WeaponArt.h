// The one material table that every weapon, tool and turret is drawn with, and the textures of the combat effects.
// Each is made on first request and kept for the life of the program. Main thread only.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "weapons/SlottedMesh.h"

namespace OstrelKethra::Client::WeaponArt {

enum Slot : int {
    Parkerized,
    Blued,
    Polymer,
    WoodWorn,
    WoodRaw,
    Bright,
    Rusty,
    Olive,
    Brass,
    Wrap,
    Glow,
    Bore,  // Also any dark opening: ports, serrations, cooling slots.
    Copper,
    Ivory,
    // The textured materials that part models share.
    DiySteel,
    DiyRust,
    DiyPaint,
    DiyWood,
    DiyRope,
    DiyTape,
    DiyDuct,
    DiyBlade,
    Count  // From here on, one slot for each imported model.
};

// The first call copies the table from `lit`, with normal maps if `hq`; later calls get that table whatever they pass.
const MaterialTable& Materials(const MaterialPtr& lit, bool hq);
// Begins painting the table's own pictures on the worker pool, unless the table is made already.
void PaintAhead(bool hq);
// The same slots, drawn with the first-person projection.
const MaterialTable& ViewModelMaterials(const MaterialPtr& lit, bool hq);
int SlotCount();

// The slot for the name of a material on a part model, or -1.
int DiySlot(std::string_view materialName);
// That slot's material, or null. It suits TurretModel::SetWeaponMaterialLookup.
MaterialPtr MaterialNamed(std::string_view materialName, const MaterialPtr& lit, bool hq);
// The name of a slot from DiySteel to DiyBlade.
std::string_view DiyName(int slot);
// The imported models, in the order of their slots.
const std::vector<std::string>& RealNames();

const TexturePtr& Soft();   // A round dot.
const TexturePtr& Flash();  // A hot core with four lobes.
const TexturePtr& Smoke();  // A ragged puff.

}  // namespace OstrelKethra::Client::WeaponArt
