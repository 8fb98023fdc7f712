// The materials and the shadow setting that all animal bodies of one view share.
#pragma once

#include <array>

#include "platform/render/Fwd.h"
#include "settings/Namespaces.h"
#include "shared/combat/animals/Animals.h"

namespace OstrelKethra::Client {

struct AnimalLooks {
    AnimalLooks(MaterialPtr lit, bool shadows);

    const MaterialPtr& FurOf(AnimalKind kind) const { return Fur[static_cast<std::size_t>(kind) % Fur.size()]; }

    MaterialPtr Lit;  // What the materials of imported models are copied from.
    bool Shadows;
    MaterialPtr Plain;  // Eyes, hooves, antlers and tusks.
    std::array<MaterialPtr, Animals::KindCount> Fur;
};

}  // namespace OstrelKethra::Client
