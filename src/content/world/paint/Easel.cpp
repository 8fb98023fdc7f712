/*
 * Paints square pictures in memory and makes textures of them. Whole-picture painting goes through
 * PaintPixels, which asks a painter for the colour at each pixel's centre. Strokes and leaves all
 * go through Sweep, which blends onto the stored pixels, so the order of calls decides what lies
 * on top. ToTexture ends the work by running the stored picture through PaintTexture as if it were
 * one more painter.
 */
#include "content/world/paint/Easel.h"

#include "base/Tasks.h"

namespace OstrelKethra::Client::WorldArt {
namespace {

constexpr int Anisotropy = 8;
constexpr int BandRows = 32;  // Of the strokes painted together: enough bands to keep every thread busy.

// `Inside` is the distance to the shape's edge as a share of the picture's side, negative outside.
struct Dab {
    float Inside;
    Color Paint;
};

template <typename Pixel>
void PaintPixels(std::vector<Pixel>& pixels, int size, const Painter& paint) {
    const float step = 1.0f / size;
    ParallelFor(size, [&](int y) {
        for (int x = 0; x < size; ++x) pixels[y * size + x] = paint(Vector2(x + 0.5f, y + 0.5f) * step);
    });
}

}  // namespace

TexturePtr PaintTexture(std::string name, int size, TextureFormat format, const Painter& paint, TextureWrap wrap,
                        TextureCompression compression, bool sceneSized) {
    std::vector<Color32> bytes(size * size);
    PaintPixels(bytes, size, paint);
    return Texture::CreateForDrawing({.Name = std::move(name),
                                      .Width = size,
                                      .Height = size,
                                      .Format = format,
                                      .Mips = true,
                                      .Wrap = wrap,
                                      .Filter = TextureFilter::Trilinear,
                                      .Anisotropy = Anisotropy,
                                      .Compression = compression,
                                      .SceneOnly = true,
                                      .SceneSized = sceneSized},
                                     bytes);
}

Easel::Easel(int size, TextureWrap wrap, Color ground) : _size(size), _wrap(wrap), _pixels(size * size, ground) {}

Easel& Easel::Fill(const Painter& paint) {
    PaintPixels(_pixels, _size, paint);
    return *this;
}

template <typename Brush>
void Easel::Sweep(Vector2 from, Vector2 to, float reach, Rows rows, const Brush& brush) {
    // This box may reach past the picture, so x and y below can be negative or too large until
    // they are wrapped or skipped.
    const Vector2 low = (Vector2::Min(from, to) - Vector2::One * reach) * _size;
    const Vector2 high = (Vector2::Max(from, to) + Vector2::One * reach) * _size;
    const int lastX = CeilToInt(high.X), lastY = CeilToInt(high.Y), firstX = FloorToInt(low.X);
    const Vector2 line = to - from;
    // The lower limit lets a line without length come out as a round dot instead of dividing by
    // zero.
    const float lengthSq = Max(line.LengthSq(), 1e-12f);
    for (int y = FloorToInt(low.Y); y <= lastY; ++y) {
        // Wraps by masking, which is why the size must be a power of two: in a picture of 256, row
        // -1 becomes 255.
        const int row = y & (_size - 1);
        // Rows outside the band belong to another thread; skipping them keeps two threads from
        // blending the same pixel.
        if (row < rows.First || row >= rows.End) continue;
        for (int x = firstX; x <= lastX; ++x) {
            if (_wrap == TextureWrap::Clamp && (Min(x, y) < 0 || Max(x, y) >= _size)) continue;
            const Vector2 offset = Vector2(x + 0.5f, y + 0.5f) / _size - from;
            const float along = Clamp01(Vector2::Dot(offset, line) / lengthSq);
            const float distanceSq = Vector2::DistanceSq(offset, line * along);
            // One pixel more than the reach, to leave room for the soft edge.
            if (distanceSq > Square(reach + 1.0f / _size)) continue;
            // The sign tells the two sides of the line apart, which Leaf needs for its darker
            // half.
            const Dab dab = brush(along, std::copysign(std::sqrt(distanceSq), Vector2::Cross(line, offset)));
            Color& pixel = _pixels[IndexOf(x, y)];
            // Covers the pixel fully from half a pixel inside the edge, by half on the edge
            // itself, and not at all from half a pixel outside.
            pixel = Color::Lerp(pixel, dab.Paint, dab.Inside * _size + 0.5f);
        }
    }
}

void Easel::Stroke(Vector2 from, Vector2 to, float fromRadius, float toRadius, Color fromColor, Color toColor) {
    Paint({from, to, fromRadius, toRadius, fromColor, toColor}, {0, _size});
}

void Easel::Strokes(std::span<const StrokeLine> lines) {
    // A picture smaller than a band becomes a single one. Otherwise both numbers are powers of
    // two, so the bands fill the picture without a rest: 1024 rows make 32.
    const int bandRows = Min(BandRows, _size);
    ParallelFor(_size / bandRows, [&](int band) {
        // Each band goes through all lines in their given order, so overlaps come out as they
        // would one stroke at a time.
        for (const StrokeLine& line : lines) Paint(line, {band * bandRows, (band + 1) * bandRows});
    });
}

void Easel::Paint(const StrokeLine& line, Rows rows) {
    // The sweep must reach as far as the thicker end; the brush then narrows it along the line.
    Sweep(line.From, line.To, Max(line.FromRadius, line.ToRadius), rows, [&](float along, float across) {
        return Dab{Lerp(line.FromRadius, line.ToRadius, along) - std::abs(across),
                   Color::Lerp(line.FromColor, line.ToColor, along)};
    });
}

void Easel::Leaf(Vector2 base, Vector2 tip, float halfWidth, Color color) {
    Sweep(base, tip, halfWidth, {0, _size}, [&](float along, float across) {
        // Zero at both ends and widest a third of the way up, where 2.6 * 0.577 * 0.667 is just
        // about 1, so the leaf reaches its full half width there.
        const float outline = 2.6f * std::sqrt(along) * (1 - along) * halfWidth;
        const float shade = std::abs(across) < 0.09f * halfWidth ? 1.14f : across < 0 ? 0.87f : 1.0f;
        return Dab{outline - std::abs(across), color.ScaledRgb(shade * Lerp(0.88f, 1.06f, along))};
    });
}

Vector2 Easel::Slope(Vector2 uv, int channel) const {
    // The neighbours wrap round at the borders, whichever wrap the easel has.
    const int x = ToInt(uv.X * _size), y = ToInt(uv.Y * _size);
    return Vector2(Pixel(x + 1, y)[channel] - Pixel(x - 1, y)[channel],
                   Pixel(x, y + 1)[channel] - Pixel(x, y - 1)[channel]) /
           2;
}

TexturePtr Easel::ToTexture(std::string name, TextureFormat format, bool sceneSized) const {
    // Both pictures have the same size, so each pixel's centre falls back onto that very pixel and
    // nothing is blurred.
    return PaintTexture(
        std::move(name), _size, format, [this](Vector2 uv) { return At(uv); }, _wrap, TextureCompression::None,
        sceneSized);
}

}  // namespace OstrelKethra::Client::WorldArt
