// Held models for avatar tests, built as the world view builds them, from the weapon and tool models.
#pragma once

#include "avatar/gear/AvatarEquipment.h"
#include "content/weapons/WeaponContent.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "weapons/WeaponModels.h"
#include "weapons/tools/ToolModels.h"

namespace OstrelKethra::Testing {

inline void InstallHeldModels() {
    using namespace Client;
    RegisterWeaponContent();
    AvatarEquipment::HeldFactory = [lit = Material::Create("OstrelLit")](ItemId item, Node* parent) {
        if (WeaponModels::Has(item)) {
            Node* model = WeaponModels::Spawn(item, parent, lit, true, true);
            model->SetLocalPosition(-WeaponModels::Get(item).Rig.Grip);
        } else if (ToolModels::Has(item)) {
            MeshRenderer::Create("Tool", parent, ToolModels::Get(item), ToolModels::MaterialsFor(item));
        }
    };
}

}  // namespace OstrelKethra::Testing
