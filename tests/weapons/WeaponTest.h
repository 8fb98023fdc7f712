// The fixture of the weapons' tests: a scene with the generated part models.
#pragma once

#include <vector>

#include "content/weapons/WeaponContent.h"
#include "platform/render/Material.h"
#include "support/LogCapture.h"
#include "support/SceneTest.h"
#include "weapons/WeaponModels.h"

namespace OstrelKethra::Client {

class WeaponTest : public Testing::SceneTest {
protected:
    // Members are initialised before this body runs, so the log capture is already in place while
    // the content is registered.
    WeaponTest() { RegisterWeaponContent(); }

    Node* Spawn(ItemId item, bool viewModel = false) const {
        return WeaponModels::Spawn(item, nullptr, Lit, true, true, viewModel);
    }

    Testing::LogCapture Logged;
    MaterialPtr Lit = Material::Create("OstrelLit");
};

// Returns the matches in ascending id order. The test is a plain function pointer, so a lambda
// passed here cannot capture anything.
inline std::vector<ItemId> ItemsWhere(bool (*test)(ItemId)) {
    std::vector<ItemId> items;
    for (std::size_t id = 0; id < ItemIdCount; ++id) {
        if (test(static_cast<ItemId>(id))) items.push_back(static_cast<ItemId>(id));
    }
    return items;
}

// Has is asked first, so Get is reached only for items that have a model. A SightFront of exactly
// zero counts as having no sights.
inline bool HasSights(ItemId item) {
    return WeaponModels::Has(item) && WeaponModels::Get(item).Rig.SightFront != Vector3::Zero;
}

}  // namespace OstrelKethra::Client
