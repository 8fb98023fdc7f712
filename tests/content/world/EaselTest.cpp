// Strokes painted together on several threads come out exactly as painted one after another, also where they wrap
// round an edge or are cut off by one.
#include "content/world/paint/Easel.h"

#include <gtest/gtest.h>

#include "content/world/paint/Dice.h"

namespace OstrelKethra::Client::WorldArt {
namespace {

// Makes tapering strokes from a fixed seed, so that a failure can be repeated. A stroke of radius
// 0.03 narrows to 0.012 at its far end.
std::vector<StrokeLine> Overlapping(int count) {
    Dice dice(5);
    std::vector<StrokeLine> lines;
    for (int i = 0; i < count; ++i) {
        const Vector2 from = dice.InSquare();
        const float radius = dice.Between(0.002f, 0.03f);
        const Color first(dice.Unit(), dice.Unit(), dice.Unit()), second(dice.Unit(), dice.Unit(), dice.Unit());
        lines.push_back(
            {from, from + dice.Heading() * dice.Between(0.01f, 0.3f), radius, 0.4f * radius, first, second});
    }
    return lines;
}

// Where strokes overlap, the result can depend on their order, so the colours are compared
// exactly. The two sizes differ much in scale: a radius of 0.03 is about half a pixel at 16 and
// nearly eight pixels at 256.
TEST(Easel, StrokesTogetherPaintWhatTheyPaintOneByOne) {
    const std::vector<StrokeLine> lines = Overlapping(400);
    for (const TextureWrap wrap : {TextureWrap::Repeat, TextureWrap::Clamp}) {
        for (const int size : {16, 256}) {
            Easel alone(size, wrap), together(size, wrap);
            for (const StrokeLine& line : lines) {
                alone.Stroke(line.From, line.To, line.FromRadius, line.ToRadius, line.FromColor, line.ToColor);
            }
            together.Strokes(lines);
            for (int y = 0; y < size; ++y) {
                for (int x = 0; x < size; ++x) {
                    // Half a pixel is added to read at pixel centres: at size 16 the first lies at
                    // 0.5 / 16 = 0.03125.
                    const Vector2 uv = Vector2(x + 0.5f, y + 0.5f) / static_cast<float>(size);
                    ASSERT_EQ(alone.At(uv), together.At(uv)) << "size " << size << " at " << x << ", " << y;
                }
            }
        }
    }
}

}  // namespace
}  // namespace OstrelKethra::Client::WorldArt
