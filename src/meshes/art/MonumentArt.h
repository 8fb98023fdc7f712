// The materials of the monuments and their guards, loaded as the resource "MonumentArt". Any of them may be missing.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/render/Fwd.h"
#include "settings/Namespaces.h"

namespace OstrelKethra::Client {

struct MonumentArt {
    // Loaded on the first call and never tried again; null when there is none.
    static const MonumentArt* Instance();
    // Makes the next Instance load again, for tests.
    static void ForgetInstance();

    // Null for a surface code beyond the list.
    MaterialPtr Surface(std::uint8_t code) const { return code < Surfaces.size() ? Surfaces[code] : nullptr; }

    std::vector<MaterialPtr> Surfaces;
    MaterialPtr LampGlow, WindowGlass;
    MaterialPtr Suit, Carrier, Helmet, MaskRubber, Visor, Filter;            // The guards' outfit.
    MaterialPtr CratePaint, Stencil, Cardboard, Wrap, RackBlue, RackOrange;  // The warehouse's stock.
};

}  // namespace OstrelKethra::Client
