// Asks for the icons that the first screens a player opens will show, so that they are rendered ahead of need, a
// little each frame: from the first frame in a world, the workbench's first recipes and the build picker's first two
// tabs; what he carries once the server has sent his pack, which comes a little after the world.
#pragma once

#include <string>
#include <vector>

#include "settings/Namespaces.h"
#include "shared/core/Inventory.h"

namespace OstrelKethra::Client {

class FirstScreenIcons {
public:
    static std::vector<std::string> ScreenKeys();
    static std::vector<std::string> PackKeys(const Inventory& pack);

    void OnWorldEntered();
    // Every frame in a world, after the icons were pumped; looks at the pack only until it has come.
    void Step(const Inventory& pack);

private:
    // Both stand until a world is entered, so that nothing is asked for before.
    bool _screensAsked = true;
    bool _packAsked = true;
};

}  // namespace OstrelKethra::Client
