// What monuments are made of: the monument art's materials where it has them, otherwise plain colours.
#pragma once

#include <map>

#include "meshes/art/MonumentArt.h"
#include "platform/math/Color.h"
#include "platform/render/Fwd.h"
#include "settings/Namespaces.h"
#include "shared/world/monuments/MonumentLayout.h"

namespace OstrelKethra::Client {

class MonumentMaterials {
public:
    using ArtSlot = MaterialPtr MonumentArt::*;

    // Plain materials are copies of `fallback`.
    explicit MonumentMaterials(MaterialPtr fallback);

    // Whether the monument art has every surface and the lamps' glow, so that no plain material is ever made.
    bool AllFromArt() const;
    // Makes now the copies that the monuments would make as they first ask for them. Once all comes from the art,
    // shaping the monuments then reads these materials only, and can be done on another thread.
    void Prepare();

    static Color FallbackColor(MonMat surface);

    MaterialPtr Mat(MonMat surface);
    MaterialPtr Art(ArtSlot slot, MonMat fallback);
    MaterialPtr Galvanised();
    MaterialPtr LampGlow() const;

    // From this call on, `WindowGlass` is one shared material that glows with the daylight.
    void LightWindows();
    MaterialPtr WindowGlass();
    void SetWindowGlow(Color emission);

private:
    MaterialPtr FromArt(ArtSlot slot) const { return _art ? _art->*slot : nullptr; }
    MaterialPtr Plain(std::string name, Color color) const;

    const MonumentArt* _art;
    MaterialPtr _fallback;
    std::map<MonMat, MaterialPtr> _plain;
    MaterialPtr WindowCopy();

    MaterialPtr _windowLit;
    MaterialPtr _windowsReady;  // Made by Prepare, taken by LightWindows.
    MaterialPtr _galv;
};

}  // namespace OstrelKethra::Client
