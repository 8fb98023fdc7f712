// The world's art, generated in code.
#pragma once

namespace OstrelKethra::Client {

// Registers the resources "ArtLibrary" and "MonumentArt". Each is made when it is first loaded, and needs the shaders.
void RegisterWorldContent();

}  // namespace OstrelKethra::Client
