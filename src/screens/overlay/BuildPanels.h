// What the overlay shows while building: the pill at the top centre with the chosen piece, its cost and why the ghost
// can or cannot stand, and the hammer panel with the aimed piece's state, upgrades and repair.
#pragma once

#include <string>
#include <string_view>

#include "screens/HudPart.h"
#include "shared/world/building/Structure.h"

namespace OstrelKethra::Client {

class OnScreenControls;

class BuildPanels : public HudPart {
public:
    BuildPanels(const HudContext& context, const OnScreenControls& controls) : HudPart(context), _controls(controls) {}

    static Color GradeSwatch(BuildGrade grade);
    // The keys of build mode, shown under the picker on a desktop.
    static std::string_view DesktopKeys();

    void DrawBuildInfo(float cx);
    void DrawHammerPanel();

private:
    std::string GhostNote() const;
    float TopRoom() const;
    float ClearOfTopButtons(float cx, const Rect& pill) const;
    void DrawUpgradeRow(const Structure& piece, int row);
    void DrawRepair(const Structure& piece, float y);
    void DrawToolKeys(const Rect& panel) const;

    const OnScreenControls& _controls;
    std::string _text;
};

}  // namespace OstrelKethra::Client
