// The world's art, generated in code.
#pragma once

namespace OstrelKethra::Client {

// Registers the resources "ArtLibrary" and "MonumentArt". Each is made when it is first loaded, and needs the shaders.
void RegisterWorldContent();

// Starts painting on the worker pool the pictures that the art library is made from, so that making it later takes
// only what the main thread must do itself. The library's recipe starts them too, if nothing has yet.
void StartWorldPictures();
// Where the pictures were painted smaller than the scene draws them, so that the first world is shown sooner, paints
// them again at that side on the worker pool; what wears them takes the sharper ones once they are done.
void SharpenWorldPictures();

}  // namespace OstrelKethra::Client
