// A square picture that is painted with functions and brush strokes. Positions and sizes are shares of its side.
#pragma once

#include <functional>
#include <span>
#include <string>
#include <vector>

#include "platform/render/Texture.h"
#include "settings/Namespaces.h"

namespace OstrelKethra::Client::WorldArt {

using Painter = std::function<Color(Vector2 uv)>;

// A square texture with mips, for the scene's materials. `paint` is called for every pixel, on several threads. One
// painted at the side that the scene draws it (Texture::SceneSide) says so, and keeps all its levels.
TexturePtr PaintTexture(std::string name, int size, TextureFormat format, const Painter& paint,
                        TextureWrap wrap = TextureWrap::Repeat,
                        TextureCompression compression = TextureCompression::None, bool sceneSized = false);

// The side that a picture whose largest level is `Full` across is painted at, where the quality settings leave out
// that many of the scene's largest levels: the side that the scene draws it (Texture::SceneSide). Painted smaller, it
// is sized for the scene and keeps all its levels.
struct PaintSide {
    int Full;
    int Side;

    PaintSide(int full, int levelsSkipped) : Full(full), Side(Texture::SceneSide(full, levelsSkipped)) {}
    bool SceneSized() const { return Side < Full; }
    // A steepness given for rises read between neighbouring pixels of the full side, for those read at this side,
    // whose pixels lie further apart.
    float PerFullPixel(float rise) const { return rise * static_cast<float>(Side) / static_cast<float>(Full); }
};

// One tapering line of paint, as `Easel::Stroke` takes it.
struct StrokeLine {
    Vector2 From, To;
    float FromRadius, ToRadius;
    Color FromColor, ToColor;
};

class Easel {
public:
    // The size is a power of two. With Repeat, strokes that leave one edge come back at the other.
    explicit Easel(int size, TextureWrap wrap = TextureWrap::Repeat, Color ground = Color::Clear);

    Easel& Fill(const Painter& paint);
    // A line that tapers and changes colour from one end to the other.
    void Stroke(Vector2 from, Vector2 to, float fromRadius, float toRadius, Color fromColor, Color toColor);
    // Many strokes, each over the ones before it, exactly as one call of `Stroke` after another would paint them. Bands
    // of rows are painted on several threads.
    void Strokes(std::span<const StrokeLine> lines);
    // A pointed blade with a midrib, one half of it a little darker.
    void Leaf(Vector2 base, Vector2 tip, float halfWidth, Color color);

    // The rise of one channel per pixel.
    Vector2 Slope(Vector2 uv, int channel) const;
    Color At(Vector2 uv) const { return Pixel(ToInt(uv.X * _size), ToInt(uv.Y * _size)); }

    TexturePtr ToTexture(std::string name, TextureFormat format = TextureFormat::Srgb8, bool sceneSized = false) const;

private:
    size_t IndexOf(int x, int y) const { return (y & (_size - 1)) * _size + (x & (_size - 1)); }
    Color Pixel(int x, int y) const { return _pixels[IndexOf(x, y)]; }
    // The rows from `First` up to and not including `End`, counted after wrapping.
    struct Rows {
        int First;
        int End;
    };

    // Paints round a line within some rows; `brush` maps (share along, distance across) to (distance inside the shape,
    // colour).
    template <typename Brush>
    void Sweep(Vector2 from, Vector2 to, float reach, Rows rows, const Brush& brush);
    void Paint(const StrokeLine& line, Rows rows);

    int _size;
    TextureWrap _wrap;
    std::vector<Color> _pixels;
};

}  // namespace OstrelKethra::Client::WorldArt
