// The generated part models under "RealWeapons/" and "DiyWeapons/", and the textures that they share.
#pragma once

namespace OstrelKethra::Client {

// Registers them, and then tells WeaponAnchors which imported models can be loaded, files in the assets folder
// included.
void RegisterWeaponContent();

}  // namespace OstrelKethra::Client
