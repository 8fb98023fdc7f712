// The tiling surfaces that the art library and the monument art share. Metals and cloth are pale, to be tinted.
#pragma once

#include <memory>

#include "content/world/paint/SurfaceMaps.h"

namespace OstrelKethra::Client::WorldArt {

struct Surfaces {
    SurfaceMaps Bark, Planks, Timber, Wicker;
    SurfaceMaps Rock, Masonry, Concrete, Asphalt;
    SurfaceMaps Metal, RustySheet, Corrugated, Tread;
    SurfaceMaps Cloth, Canvas;

    // As many of their largest levels left out as the scene leaves out, read where the quality settings are written.
    static Surfaces BakeAll(int levelsSkipped);
    // The same, one surface after another, each packed into its blocks before the next is begun: slower, but the
    // pixels of only one are held at a time, for surfaces that nothing waits for.
    static Surfaces BakeEach(int levelsSkipped);

    // Each map takes the other's map's picture (Texture::TakePictureOf), so that what wears these surfaces wears the
    // other's from the next frame on.
    void TakePicturesOf(Surfaces& other);
};

// Each gives a colour, with the height as its alpha.
namespace Texels {

Color Bark(Vector2 uv);    // The grain runs along v.
Color Planks(Vector2 uv);  // The grain runs along u, as the timber's does.
Color Timber(Vector2 uv);
Color Wicker(Vector2 uv);
Color Cloth(Vector2 uv);
Color Canvas(Vector2 uv);

Color Rock(Vector2 uv);
Color Masonry(Vector2 uv);
Color Concrete(Vector2 uv);
Color Asphalt(Vector2 uv);

Color Metal(Vector2 uv);
Color RustySheet(Vector2 uv);
Color Corrugated(Vector2 uv);
Color Tread(Vector2 uv);

}  // namespace Texels
}  // namespace OstrelKethra::Client::WorldArt
