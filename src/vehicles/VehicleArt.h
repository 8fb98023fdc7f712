// The one set of materials that every vehicle is drawn with: the art library's where it has them, else made in code.
#pragma once

#include "meshes/art/ModelEntry.h"
#include "platform/render/Fwd.h"
#include "settings/Namespaces.h"

namespace OstrelKethra::Client {

class ArtLibrary;

struct VehicleArt {
    // The first call makes the set from `art`, which may be null; later calls return that same set.
    static const VehicleArt& Get(const ArtLibrary* art);
    // A set of its own.
    static VehicleArt Make(const ArtLibrary* art);
    // Begins painting the textures that the set is made with on the worker pool, unless the one set is made already.
    // The next set made takes them.
    static void PaintAhead();

    MaterialPtr Pipe, RustSheet, Corrugated, Planks, RoughWood, Rubber, RubberOld, Engine, Rope, Steel, FadedPaint,
        Lamp;
    MaterialPtr BrakeLamp, Blur;  // Templates: each vehicle changes a copy of its own.
    MaterialPtr Skid, Puff;
    MaterialPtr Cloth, Skin;  // Of the stand-in riders.
    ModelEntry Jerrycan;      // Not valid when the library has none.
};

}  // namespace OstrelKethra::Client
