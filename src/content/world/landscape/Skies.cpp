// The clear sky by day, at dusk and by night. The sky's shader adds the clouds, the sun, the moon and the stars.
#include "base/Tasks.h"
#include "content/world/ArtSections.h"

namespace OstrelKethra::Client::WorldArt {
namespace {

constexpr int FaceSize = 64;

// The colours are as they appear on screen. In every picture the light stands towards +x.
struct SkyPalette {
    const char* Name;
    Color Zenith, Middle, Low;
    Color Glow;  // Low down, on the light's side.
    float GlowHeight;
    Color Earth;  // Only ever seen in reflections.
};

constexpr SkyPalette DayPalette{
    "Day sky", {0.22f, 0.44f, 0.8f}, {0.4f, 0.62f, 0.89f}, {0.68f, 0.79f, 0.9f}, {0.8f, 0.86f, 0.92f},
    0.3f,      {0.4f, 0.42f, 0.36f}};
constexpr SkyPalette DuskPalette{
    "Dusk sky", {0.17f, 0.24f, 0.46f}, {0.4f, 0.42f, 0.61f}, {0.74f, 0.55f, 0.57f}, {1.0f, 0.66f, 0.33f},
    0.26f,      {0.24f, 0.2f, 0.18f}};
// Far brighter than it is shown, so that its bytes hold enough shades.
constexpr SkyPalette NightPalette{"Night sky",           {0.14f, 0.17f, 0.24f}, {0.22f, 0.26f, 0.33f},
                                  {0.33f, 0.36f, 0.41f}, {0.38f, 0.42f, 0.46f}, 0.4f,
                                  {0.14f, 0.15f, 0.16f}};

Color SkyColor(const SkyPalette& palette, Vector3 direction) {
    const float height = Max(direction.Y, 0.0f);
    const Color upper = Color::Lerp(palette.Zenith, palette.Middle, Square(1 - height) * 1.3f);
    const Color clear = Color::Lerp(upper, palette.Low, std::exp(-7 * height));
    const float towardsLight = std::pow(0.5f + 0.5f * direction.X, 3.0f);
    const Color sky = Color::Lerp(clear, palette.Glow, 1.1f * towardsLight * std::exp(-height / palette.GlowHeight));
    return Color::Lerp(sky, palette.Earth, SmoothRamp(-0.04f, -0.3f, direction.Y));
}

TexturePtr PaintCube(const SkyPalette& palette) {
    std::vector<Color> pixels(CubeFaceCount * FaceSize * FaceSize);
    ParallelFor(CubeFaceCount * FaceSize, [&](int row) {
        const auto face = static_cast<CubeFace>(row / FaceSize);
        for (int x = 0; x < FaceSize; ++x)
            pixels[row * FaceSize + x] = SkyColor(palette, Texture::CubeDirection(face, x, row % FaceSize, FaceSize));
    });
    return Texture::Create({.Name = palette.Name,
                            .Width = FaceSize,
                            .Height = FaceSize,
                            .Mips = true,
                            .Wrap = TextureWrap::Clamp,
                            .Filter = TextureFilter::Trilinear,
                            .Cube = true},
                           pixels);
}

}  // namespace

// The horizons colour the fog and the zeniths the ambient light. With these brightnesses the day's and the dusk's
// pictures show exactly as painted.
void AddSkies(ArtLibrary& art) {
    art.Day = {.Cube = PaintCube(DayPalette),
               .Horizon = {0.82f, 0.94f, 1.06f},
               .Zenith = {0.6f, 0.74f, 0.98f},
               .Brightness = 1.15f};
    art.Dusk = {.Cube = PaintCube(DuskPalette),
                .Horizon = {1.0f, 0.62f, 0.46f},
                .Zenith = {0.92f, 0.78f, 0.9f},
                .Brightness = 0.5f};
    art.Night = {.Cube = PaintCube(NightPalette),
                 .Horizon = NightPalette.Low,
                 .Zenith = NightPalette.Zenith,
                 .Brightness = 0.28f};
}

}  // namespace OstrelKethra::Client::WorldArt
