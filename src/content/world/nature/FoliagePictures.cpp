/*
 * Paints three cut-out foliage pictures, a conifer bough, a leaf spray and a fern frond, each
 * growing up from the middle of the bottom edge over a transparent ground. Each is built from
 * smaller parts: the bough from side branches made of needled shoots, the spray from leafy twigs,
 * and the frond from lobed pinnae. What is painted later covers what is there, so the order of
 * calls decides which part lies in front. Bough and spray pass one set of dice through all their
 * parts, while the frond uses no chance at all.
 */
#include "content/world/nature/FoliagePictures.h"

#include "content/world/paint/Dice.h"
#include "content/world/paint/Easel.h"

namespace OstrelKethra::Client::WorldArt::FoliagePictures {
namespace {

constexpr float Sides[] = {-1, 1};
constexpr Color Twig{0.27f, 0.2f, 0.13f};
constexpr Color OldNeedles{0.18f, 0.27f, 0.17f}, YoungNeedles{0.38f, 0.48f, 0.25f};
constexpr Color ShadeLeaf{0.17f, 0.28f, 0.12f}, SunLeaf{0.38f, 0.49f, 0.2f};
constexpr Color FernBase{0.21f, 0.33f, 0.14f}, FernTip{0.37f, 0.49f, 0.21f};

// The empty parts keep the foliage's colour, or mips would draw a dark line round every leaf.
Easel Sheet(int size, Color dark, Color light) {
    return Easel(size, TextureWrap::Clamp, Color::Lerp(dark, light, 0.4f).WithAlpha(0));
}

// A shoot with needles all along it, fresher towards its tip.
void Shoot(Easel& easel, Dice& dice, Vector2 from, Vector2 to) {
    // Needles leave in pairs, one to each side, at every step: a shoot 0.085 long has 15 steps and
    // so 30 needles. Each leans 22 to 55 degrees away from the heading and brightens from root to
    // tip.
    constexpr float Spacing = 0.006f, NeedleLength = 0.016f, NeedleRadius = 0.0019f;
    const Vector2 heading = (to - from).Normalized();
    const float length = Vector2::Distance(from, to), freshness = dice.Between(0.45f, 1);
    easel.Stroke(from, to, 0.003f, 0.002f, OldNeedles, OldNeedles);
    for (float along = 0; along < length; along += Spacing) {
        for (const float side : Sides) {
            const Vector2 root = from + heading * along;
            const Color color = Color::Lerp(OldNeedles, YoungNeedles, freshness * along / length + dice.Spread(0.2f));
            const Vector2 needle = heading.Rotated(side * dice.Between(22, 55)) * NeedleLength;
            easel.Stroke(root, root + needle, NeedleRadius, 0.6f * NeedleRadius, color.ScaledRgb(0.85f),
                         color.ScaledRgb(1.1f));
        }
    }
}

void SideBranch(Easel& easel, Dice& dice, Vector2 root, Vector2 heading, float length) {
    for (float along = 0.2f * length; along < length - 0.04f; along += 0.058f) {
        for (const float side : Sides) {
            const Vector2 fork = root + heading * (along + dice.Spread(0.015f));
            // Forks shorten towards the tip. With more than 0.2 of the branch left the cap of
            // 0.085 holds; with 0.05 left the reach is 0.04, before chance shortens it further.
            const float reach = Min(0.025f + 0.3f * (length - along), 0.085f) * dice.Between(0.45f, 1);
            Shoot(easel, dice, fork, fork + heading.Rotated(side * 30) * reach);
        }
    }
    // Painted last, so that the branch's own needles cover the roots of its forks.
    Shoot(easel, dice, root, root + heading * length);
}

void LeafyTwig(Easel& easel, Dice& dice, Vector2 root, Vector2 heading, float length) {
    easel.Stroke(root, root + heading * length, 0.006f, 0.003f, Twig, Twig);
    float side = 1;
    // The loop runs past the tip so that the twig ends in a leaf pointing straight ahead. The
    // stretch that counts as the tip is 0.04 wide and the step is 0.036, so at least one leaf
    // falls in it; a larger step could miss it. The base is held at the tip meanwhile.
    for (float along = 0.25f * length; along < length + 0.02f; along += 0.036f, side = -side) {
        const Vector2 base = root + heading * Min(along, length);
        const float turn = along > length - 0.02f ? 0 : side * dice.Between(35, 70),
                    size = dice.Between(0.085f, 0.125f);
        const Color color = Color::Lerp(ShadeLeaf, SunLeaf, 0.4f * along / length + dice.Between(0, 0.6f));
        easel.Leaf(base, base + heading.Rotated(turn) * size, 0.3f * size, color);
    }
}

void Pinna(Easel& easel, Vector2 root, Vector2 heading, float length, Color color) {
    constexpr int Lobes = 9;
    easel.Leaf(root, root + heading * length, 0.011f, color);
    for (int lobe = 0; lobe < Lobes; ++lobe) {
        // Places the lobes from 0.03 to 0.92 of the way along, shrinking from about 0.032 to 0.013
        // so that the pinna tapers.
        const float along = (lobe + 0.3f) / Lobes;
        const Vector2 base = root + heading * (along * length);
        for (const float side : Sides)
            easel.Leaf(base, base + heading.Rotated(side * 55) * Lerp(0.032f, 0.012f, along), 0.035f * length + 0.003f,
                       color);
    }
}

}  // namespace

TexturePtr ConiferBough() {
    constexpr int Pairs = 7;
    Easel easel = Sheet(512, OldNeedles, YoungNeedles);
    Dice dice(11);
    easel.Stroke({0.5f, 0}, {0.5f, 0.8f}, 0.011f, 0.004f, Twig, Twig);
    // Goes from the top down, so that lower branches lie over the ones above them.
    for (int pair = Pairs - 1; pair >= 0; --pair) {
        const float along = static_cast<float>(pair) / Pairs;
        // The outline swells quickly and then narrows: the longest branch is 0.25 for the lowest
        // pair, 0.54 for the third and 0.15 for the top one.
        const float longest = 0.56f * Min(0.45f + 2.4f * along, 1.3f - 1.2f * along, 1.0f);
        for (const float side : Sides) {
            const Vector2 root{0.5f, 0.05f + 0.88f * along + dice.Spread(0.03f)};
            const Vector2 heading = Vector2::Up.Rotated(side * dice.Between(42, 54));
            SideBranch(easel, dice, root, heading, longest * dice.Between(0.62f, 1));
        }
    }
    Shoot(easel, dice, {0.5f, 0.5f}, {0.5f, 0.96f});
    return easel.ToTexture("Conifer bough");
}

TexturePtr LeafSpray() {
    Easel easel = Sheet(256, ShadeLeaf, SunLeaf);
    Dice dice(12);
    for (const float height : {0.1f, 0.27f, 0.45f}) {
        for (const float side : Sides) {
            // Higher twigs stand steeper and are shorter: about 56 degrees from upright and 0.42
            // long at the lowest, 37 degrees and 0.37 at the highest.
            const Vector2 heading = Vector2::Up.Rotated(side * (62 - 55 * height + dice.Spread(5)));
            LeafyTwig(easel, dice, {0.5f, height}, heading, 0.44f - 0.16f * height);
        }
    }
    LeafyTwig(easel, dice, {0.5f, 0}, Vector2::Up, 0.85f);
    return easel.ToTexture("Leaf spray");
}

TexturePtr FernFrond() {
    constexpr int Pairs = 13;
    Easel easel = Sheet(256, FernBase, FernTip);
    for (int pair = 0; pair < Pairs; ++pair) {
        const float along = static_cast<float>(pair) / Pairs;
        // Gives 0.29 at the bottom, 0.48 at the fourth pair and 0.05 at the top.
        const float length = 0.48f * Min(0.6f + 2 * along, 1.3f * (1 - along), 1.0f);
        for (const float side : Sides)
            Pinna(easel, {0.5f, 0.14f + 0.85f * along + 0.008f * side}, Vector2::Up.Rotated(side * 80), length,
                  Color::Lerp(FernBase, FernTip, along + 0.08f * side));
    }
    // Painted after the pinnae, so that the stem covers their roots.
    easel.Stroke({0.5f, 0}, {0.5f, 0.98f}, 0.012f, 0.004f, Twig, FernTip);
    return easel.ToTexture("Fern frond");
}

}  // namespace OstrelKethra::Client::WorldArt::FoliagePictures
