/*
 * Paints the five ground pictures in two stages: each layer is first filled on an easel as
 * brightness, place on the ramp and height, then one shared step turns the heights into slopes.
 * Turf and forest floor lay strokes over a noise fill, while sand, bedrock and dirt are worked out
 * point by point. The strokes draw from one set of dice in a fixed order, so an added draw changes
 * the pieces laid after it.
 */
#include "content/world/landscape/GroundLayers.h"

#include "content/world/paint/Dice.h"
#include "content/world/paint/Tiling.h"
#include "content/world/surfaces/Surfaces.h"

namespace OstrelKethra::Client::WorldArt::GroundLayers {
namespace {

using namespace Tiling;

// What a layer is painted with.
constexpr Color Ground(float brightness, float ramp, float height) {
    return {brightness, ramp, height};
}

TexturePtr Pack(std::string name, const Easel& layer, float steepness, const PaintSide& side) {
    constexpr int HeightChannel = 2;
    const float perPixel = side.PerFullPixel(steepness);
    return PaintTexture(
        std::move(name), side.Side, TextureFormat::Linear8,
        [&](Vector2 uv) {
            const Vector2 slope = layer.Slope(uv, HeightChannel) * perPixel;
            return Color(layer.At(uv).R, layer.At(uv).G, 0.5f + slope.X, 0.5f + slope.Y);
        },
        TextureWrap::Repeat, TextureCompression::None, side.SceneSized());
}

// Blades, needles or twigs, lying every way.
struct Litter {
    int Count;
    float Length, Radius;
    float Darkest, Brightest;
    float RampFrom, RampTo;
};

void Scatter(Easel& layer, Dice& dice, const Litter& litter) {
    std::vector<StrokeLine> lines;
    lines.reserve(litter.Count);
    for (int i = 0; i < litter.Count; ++i) {
        const Vector2 root = dice.InSquare(), heading = dice.Heading();
        const float length = litter.Length * dice.Between(0.5f, 1.3f);
        // Later pieces lie on top, where there is more light.
        const float level = static_cast<float>(i) / litter.Count;
        // Order and chance count equally: in a litter from 0.3 to 0.78 the first piece gets 0.3 to
        // 0.54, and the last about 0.54 to 0.78.
        const float brightness = Lerp(litter.Darkest, litter.Brightest, 0.5f * (level + dice.Unit()));
        const float ramp = dice.Between(litter.RampFrom, litter.RampTo);
        lines.push_back({root, root + heading * length, litter.Radius, 0.5f * litter.Radius,
                         Ground(0.78f * brightness, ramp, 0.5f * level),
                         Ground(brightness, ramp, 0.3f + 0.5f * level)});
    }
    layer.Strokes(lines);
}

// 1 on top of a pebble, and 0 between them.
float Pebble(const Cell& cell, float share) {
    // Only cells with an id below the share hold a pebble, and the id also sets its size. With a
    // share of 0.16, an id of 0.08 gives a radius of 0.3, and a point at distance 0.18 gets sqrt(1
    // - 0.36) = 0.8. The fade at the cell's border keeps pebbles from being cut off there.
    const float radius = Lerp(0.18f, 0.42f, cell.Id / share);
    return cell.Id < share
               ? std::sqrt(Max(0.0f, 1 - Square(cell.Distance / radius))) * SmoothRamp(0, 0.15f, cell.Border)
               : 0;
}

}  // namespace

TexturePtr Turf(const PaintSide& side) {
    Easel layer(side.Side);
    layer.Fill([](Vector2 uv) { return Ground(0.22f + 0.2f * Noise(uv, 24, 1), 0.7f, 0); });
    Dice dice(1);
    Scatter(layer, dice, {17000, 0.028f, 0.0018f, 0.3f, 0.78f, 0.0f, 0.55f});
    Scatter(layer, dice, {900, 0.034f, 0.0012f, 0.5f, 0.85f, 0.7f, 1.0f});
    return Pack("Turf", layer, 0.9f, side);
}

TexturePtr ForestFloor(const PaintSide& side) {
    Easel layer(side.Side);
    layer.Fill([](Vector2 uv) { return Ground(0.2f + 0.26f * Fbm(uv, 12, 3, 11), 0.3f, 0); });
    Dice dice(2);
    Scatter(layer, dice, {11000, 0.024f, 0.0012f, 0.3f, 0.76f, 0.1f, 0.7f});
    for (int leaf = 0; leaf < 520; ++leaf) {
        const Vector2 base = dice.InSquare(), heading = dice.Heading();
        const float length = dice.Between(0.016f, 0.03f), brightness = dice.Between(0.42f, 0.85f);
        // A leaf's height of 0.9 is above the needles, whose tips stay below 0.8, so its outline
        // shows in the slopes.
        layer.Leaf(base, base + heading * length, 0.32f * length, Ground(brightness, dice.Between(0.5f, 1), 0.9f));
    }
    Scatter(layer, dice, {70, 0.1f, 0.0028f, 0.25f, 0.8f, 0.0f, 0.15f});
    return Pack("Forest floor", layer, 0.9f, side);
}

TexturePtr Sand(const PaintSide& side) {
    Easel layer(side.Side);
    layer.Fill([](Vector2 uv) {
        // 13 and 4 must stay whole, so that the phase changes by full turns across the picture and
        // the ripples meet at its edges.
        const float ripple = std::sin(TwoPi * (13 * uv.Y + 4 * uv.X + 3.2f * Fbm(uv, 4, 2, 21))) * Noise(uv, 3, 22);
        const float grit = Noise(uv, 380, 23), dimples = Fbm(uv, 20, 3, 24);
        const Cell cell = Cells(uv, 44, 25);
        const float pebble = Pebble(cell, 0.035f);
        const float brightness = 0.4f + 0.13f * grit + 0.08f * dimples + 0.015f * ripple;
        // Ids below 0.035 give pebbles a brightness from 0.25 to 0.81, the larger ones being
        // brighter.
        return Ground(Lerp(brightness, 0.25f + 16 * cell.Id, 2 * pebble), 0.6f * dimples + pebble,
                      0.3f * ripple + 0.6f * dimples + 0.05f * grit + 0.25f * pebble);
    });
    return Pack("Sand", layer, 1.8f, side);
}

TexturePtr Bedrock(const PaintSide& side) {
    Easel layer(side.Side);
    layer.Fill([](Vector2 uv) {
        const Color rock = Texels::Rock(uv);
        // Cubing green strengthens the contrast: 0.43 comes out near the normal 0.5, but 0.3 at
        // only 0.17.
        return Ground(6.2f * rock.G * Square(rock.G), 0.2f + 12 * (rock.R - rock.B), rock.A);
    });
    return Pack("Bedrock", layer, 12, side);
}

TexturePtr Dirt(const PaintSide& side) {
    Easel layer(side.Side);
    layer.Fill([](Vector2 uv) {
        const float clods = Fbm(uv, 14, 5, 31);
        const Cell large = Cells(Warp(uv, 60, 0.004f, 32), 22, 34), small = Cells(uv, 70, 35);
        // Taking the larger value, not the sum, keeps the height from piling up where pebbles of
        // both sizes overlap.
        const float pebble = Max(Pebble(large, 0.16f), 0.6f * Pebble(small, 0.3f));
        return Ground(0.2f + 0.56f * clods + 0.14f * pebble, Lerp(0.5f * clods, 1, 1.6f * pebble),
                      0.7f * clods + 0.4f * pebble);
    });
    return Pack("Dirt", layer, 2.6f, side);
}

}  // namespace OstrelKethra::Client::WorldArt::GroundLayers
