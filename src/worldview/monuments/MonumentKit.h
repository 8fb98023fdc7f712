// What a feature of a monument is drawn with: shapes, materials and lights.
#pragma once

#include "worldview/monuments/MonumentGeometry.h"
#include "worldview/monuments/MonumentLights.h"
#include "worldview/monuments/MonumentMaterials.h"

namespace OstrelKethra::Client {

struct MonumentKit : MonumentGeometry {
    MonumentKit(MonumentMaterials& materials, MonumentLights& lights, bool separateDetail = false)
        : MonumentGeometry(separateDetail), Materials(materials), Lights(lights) {}

    MaterialPtr Mat(MonMat surface) const { return Materials.Mat(surface); }
    // The shining face of a lamp, seen from as far as the building it lights.
    void Glow(Vector3 centre, Vector3 size, Quaternion rotation) {
        const Shape whole(*this, false);
        OBox(Materials.LampGlow(), centre, rotation, size);
    }

    MonumentMaterials& Materials;
    MonumentLights& Lights;
    const MaterialPtr Steel = Mat(MonMat::Steel);
    const MaterialPtr Yellow = Mat(MonMat::Rail);
    const MaterialPtr Rubber = Mat(MonMat::Rubber);
    const MaterialPtr Wood = Mat(MonMat::Wood);
};

}  // namespace OstrelKethra::Client
