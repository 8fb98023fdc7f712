/*
 * Turns two shots of one model, over black and over white, into a finished icon. Coverage is
 * recovered from the pair, the visible part is boxed and resampled to the icon's size, and the
 * resulting alpha feeds both the outline and the shadow. Colours stay premultiplied through all
 * the resampling and are divided by alpha in the last step, when the layers are combined. Rows run
 * from the bottom up, so a larger Y is higher in the picture.
 */
#include "icons/studio/IconImage.h"

#include <cmath>
#include <optional>

#include "base/Math.h"
#include "base/Tasks.h"
#include "platform/math/Rect.h"

namespace OstrelKethra::Client::IconStudio {
namespace {

// Pixels this faint do not count towards the box, so a stray trace of coverage cannot shrink the
// model in its frame.
constexpr float VisibleAlpha = 0.03f;
// Caps the cost at 36 bilinear reads for an icon pixel.
constexpr int MaxSamplesPerAxis = 6;
constexpr float OutlineOpacity = 0.92f;
constexpr float ShadowOpacity = 0.42f;
constexpr Color OutlineColor{0.07f, 0.055f, 0.045f};

// Shares of the icon's side.
constexpr float ModelShare = 0.86f;
constexpr float ModelLift = 0.012f;  // Leaves room for the shadow.
constexpr float OutlineWidth = 0.009f;
constexpr float OutlineSoftness = 0.004f;
constexpr Vector2 ShadowOffset{0.018f, 0.028f};  // To the right and down.
constexpr float ShadowSoftness = 0.022f;

// A square grid computed in full on construction and not changed afterwards. The function given is
// called from several threads at once, so it must only read what it shares.
template <typename Value>
class Image {
public:
    // Rows are filled on the pool too: each value depends on the others' sources alone, and the main thread renders
    // an icon in the frame that first shows it.
    template <typename Function>
    Image(int side, Function valueAt) : _side(side), _values(static_cast<std::size_t>(side) * side) {
        ParallelFor(side, [&](int y) {
            for (int x = 0; x < side; ++x) _values[static_cast<std::size_t>(y) * side + x] = valueAt(x, y);
        });
    }

    int Side() const { return _side; }
    // Zero outside the image.
    Value At(int x, int y) const {
        return x >= 0 && y >= 0 && x < _side && y < _side ? _values[y * _side + x] : Value{};
    }
    // Repeats the border pixels outward, so a blur does not fade towards the edge of the image.
    Value Nearest(int x, int y) const { return _values[Clamp(y, 0, _side - 1) * _side + Clamp(x, 0, _side - 1)]; }

private:
    int _side;
    std::vector<Value> _values;
};

using Mask = Image<float>;
using Premultiplied = Image<Color>;

// Over black a pixel is already multiplied by its coverage; over white it is lighter where the background shows.
Color Matte(Color32 black, Color32 white) {
    // The background adds 255 times the uncovered share to each channel, 765 times over the three.
    // Black (100, 50, 0) against white (200, 150, 100) differs by 300, so the alpha is about 0.61.
    // The clamp catches pixels where the white shot came out darker.
    const int showingThrough = (white.R + white.G + white.B) - (black.R + black.G + black.B);
    return Color(black).WithAlpha(Clamp01(1.0f - showingThrough / 765.0f));
}

std::optional<Rect> VisibleBox(const Premultiplied& image) {
    std::optional<Rect> box;
    for (int y = 0; y < image.Side(); ++y) {
        for (int x = 0; x < image.Side(); ++x) {
            if (image.At(x, y).A <= VisibleAlpha) continue;
            const Rect pixel(x, y, 1, 1);
            // The first visible pixel starts the box. Pixels count as unit squares, so columns 3
            // to 7 give a width of 5.
            box = Rect::Union(box.value_or(pixel), pixel);
        }
    }
    return box;
}

// Whole coordinates mean pixel centres: X 2.25 takes three quarters of column 2 and a quarter of
// column 3. Neighbours outside the image read as zero, so the border fades out.
Color Bilinear(const Premultiplied& image, Vector2 at) {
    const int x = FloorToInt(at.X);
    const int y = FloorToInt(at.Y);
    const auto alongRow = [&](int row) { return Color::Lerp(image.At(x, row), image.At(x + 1, row), at.X - x); };
    return Color::Lerp(alongRow(y), alongRow(y + 1), at.Y - y);
}

Premultiplied Frame(const Premultiplied& shot, const Rect& box, int size) {
    // The longer side of the box fills 86 percent of the icon. A 100 by 80 box in a 64 pixel icon
    // gives about 1.82 shot pixels per icon pixel, hence 2 samples per axis. An enlarged model
    // gets a single sample.
    const float shotPerPixel = Max(box.Width, box.Height) / (ModelShare * size);
    const int samples = Clamp(CeilToInt(shotPerPixel), 1, MaxSamplesPerAxis);
    const Vector2 middle{0.5f * size, (0.5f + ModelLift) * size};
    return {size, [&](int x, int y) {
                Color sum;
                for (int up = 0; up < samples; ++up) {
                    for (int across = 0; across < samples; ++across) {
                        const Vector2 point{x + (across + 0.5f) / samples, y + (up + 0.5f) / samples};
                        // The box is measured from pixel edges but Bilinear from pixel centres;
                        // the half pixel taken off converts between them.
                        sum += Bilinear(shot, box.Center() + (point - middle) * shotPerPixel - Vector2(0.5f, 0.5f));
                    }
                }
                return sum / Square(samples);
            }};
}

// Grows the mask by a disc with a soft edge.
Mask Dilate(const Mask& mask, float radius) {
    const int reach = CeilToInt(radius);
    // For radius 1.1 the weights are 1 at the centre, 0.6 one pixel away, about 0.19 on the
    // diagonal and 0 at two pixels.
    const Mask disc(2 * reach + 1,
                    [&](int x, int y) { return Clamp01(radius + 0.5f - Vector2(x - reach, y - reach).Length()); });
    return {mask.Side(), [&](int x, int y) {
                float most = 0;
                // Takes the strongest weighted neighbour rather than a sum, so overlapping discs
                // do not push the mask above 1.
                for (int row = 0; row < disc.Side(); ++row) {
                    for (int column = 0; column < disc.Side(); ++column)
                        most = std::max(most, disc.At(column, row) * mask.At(x + column - reach, y + row - reach));
                }
                return most;
            }};
}

// Sigma must be above zero, since the weights divide by its square. Dividing by their total leaves
// flat areas unchanged.
Mask Blur(const Mask& mask, float sigma) {
    const int reach = CeilToInt(2.5f * sigma);
    std::vector<float> weights;
    float total = 0;
    for (int offset = -reach; offset <= reach; ++offset)
        total += weights.emplace_back(std::exp(-Square(offset) / (2 * Square(sigma))));

    const auto along = [&](const Mask& source, int stepX, int stepY) {
        return Mask(source.Side(), [&](int x, int y) {
            float sum = 0;
            for (int offset = -reach; offset <= reach; ++offset)
                sum += weights[offset + reach] * source.Nearest(x + offset * stepX, y + offset * stepY);
            return sum / total;
        });
    };
    // A Gaussian splits into a pass along rows and one along columns, which costs two short sums
    // per pixel instead of a whole square.
    return along(along(mask, 1, 0), 0, 1);
}

// Reads from the opposite direction, so positive values move the mask right and up; the strip left
// behind is zero.
Mask Shift(const Mask& mask, int right, int up) {
    return {mask.Side(), [&](int x, int y) { return mask.At(x - right, y - up); }};
}

// Stacks model over outline over shadow, each showing through what the layer above leaves open.
// The shadow is black and so adds alpha but no colour. A model alpha of 0.5 over an outline of
// 0.92 without shadow gives 0.96.
Color32 Compose(Color model, float outline, float shadow) {
    const float uncovered = 1 - model.A;
    const float alpha = model.A + uncovered * (outline + (1 - outline) * shadow);
    const Color color = model + OutlineColor * (uncovered * outline);
    // Goes back to straight alpha; the threshold avoids dividing by nearly nothing where the pixel
    // is empty.
    return (alpha > 1e-4f ? color / alpha : color).WithAlpha(alpha);
}

}  // namespace

// Both inputs must hold shot times shot pixels, which is not checked here. If nothing is visible
// the result still has its full size, with default pixels.
Pixels Finish(const Pixels& black, const Pixels& white, int shot, int size) {
    Pixels result(size * size);
    const Premultiplied coverage(shot, [&](int x, int y) { return Matte(black[y * shot + x], white[y * shot + x]); });
    const std::optional<Rect> box = VisibleBox(coverage);
    if (!box) return result;

    const Premultiplied model = Frame(coverage, *box, size);
    const Mask alpha(size, [&](int x, int y) { return model.At(x, y).A; });
    // The minimums keep the outline from vanishing in small icons: 1.1 pixels takes over below a
    // side of about 122, and the softness of 0.6 below 150.
    const Mask outline = Blur(Dilate(alpha, Max(1.1f, OutlineWidth * size)), Max(0.6f, OutlineSoftness * size));
    // The offset's Y is negated because it points down while rows go up. At 128 pixels the shadow
    // moves 2 right and 4 down.
    const Mask shadow = Blur(Shift(alpha, RoundToInt(ShadowOffset.X * size), -RoundToInt(ShadowOffset.Y * size)),
                             ShadowSoftness * size);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x)
            result[y * size + x] =
                Compose(model.At(x, y), OutlineOpacity * outline.At(x, y), ShadowOpacity * shadow.At(x, y));
    }
    return result;
}

}  // namespace OstrelKethra::Client::IconStudio
