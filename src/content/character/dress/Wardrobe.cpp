/*
 * Describes clothes, hair and armour shells as sets of small functions: which skin is covered, how
 * far the piece stands off it, and its colour. Heights and widths are metres on the reference
 * figure, whose arms reach out along X. Layers are separated by their lifts alone, so a change to
 * one lift must be checked against the pieces above and below it. The same noise shapes the folds
 * and shades them, which puts the dark colour where the cloth lies deepest.
 */
#include "content/character/dress/Wardrobe.h"

#include "content/character/body/HeadShape.h"
#include "platform/math/Math.h"

namespace OstrelKethra::Client::CharacterArt {
namespace {

using enum BodyRegion;

// Legwear is darkened to 0.65 above this height.
constexpr float Waistband = 1.0f;
constexpr float ShortsHem = 0.595f;
// Trousers are cut above this height and shoes below it, so the two meet. BootTop is shared in the
// same way.
constexpr float TrousersHem = 0.13f;
constexpr float BootTop = 0.25f;
constexpr float BootRoom = 0.015f;     // Metres of extra slack at the hem.
constexpr float BootRoomRise = 0.25f;  // How far above the hem the slack begins.
constexpr int ShirtRgb = 0x77786E;
constexpr int VestRgb = 0x24282B;
constexpr int LeatherRgb = 0x1B1B1C;

template <typename... Regions>
bool IsOneOf(BodyRegion region, Regions... regions) {
    return (RegionMask(region) & RegionMask(regions...)) != 0;
}

// From 0 in the bottom of a fold to 1 on its ridge.
float Folds(Vector3 point) {
    // The clamp holds the range on which the lifts and shades below are based.
    return Clamp01(PerlinNoise(point.X * 17.0f + point.Z * 11.0f, point.Y * 21.0f + point.Z * 16.0f + point.X * 9.0f));
}

Color Creased(int rgb, Vector3 point) {
    // Scaled in linear light, as a dye must be given. Halfway up a fold the factor is 0.96.
    return Color::FromRgb(rgb).Linear().ScaledRgb(Lerp(0.72f, 1.2f, Folds(point)));
}

auto Dyed(int rgb) {
    return [rgb](Vector3 point) { return Creased(rgb, point); };
}

// Close at the waist, and `slack` away from the legs.
auto HangingLoose(float slack) {
    // With a slack of 0.012 the cloth stands 5 mm off at the waist, and between 11 and 23 mm off
    // from a height of 0.7 down, depending on the fold.
    return [slack](Vector3 point) { return 0.005f + slack * SmoothRamp(1.0f, 0.7f, point.Y) * (0.5f + Folds(point)); };
}

// Over boots, the legs widen towards the hem by `bootRoom` metres, so that they fall over the boots' tops.
Garment Legwear(int rgb, float hem, float bootRoom = 0.0f) {
    const auto loose = HangingLoose(0.012f);
    return {Bottoms,
            [hem](BodyRegion skin, Vector3 point) { return IsOneOf(skin, Hips, UpperLeg, LowerLeg) && point.Y > hem; },
            [hem, loose, bootRoom](Vector3 point) {
                // At the hem this adds 15 mm to at least 11, while a boot stands at most 17 mm off
                // the leg, so the trousers stay outside it.
                return loose(point) + bootRoom * SmoothRamp(hem + BootRoomRise, hem, point.Y);
            },
            [rgb](Vector3 point) { return Creased(rgb, point).ScaledRgb(point.Y > Waistband ? 0.65f : 1.0f); }, 5};
}

Garment Shirt(int rgb, float cuff) {
    return {
        Tops,
        [cuff](BodyRegion skin, Vector3 point) {
            // The shirt ends just below the waistband. Its lift there is at least 11 mm against
            // about 5 for the trousers, so it hangs over them.
            return skin == Hips ? point.Y > 0.985f : IsOneOf(skin, Torso, UpperArm, ForeArm) && point.X < cuff;
        },
        [](Vector3 point) { return Lerp(0.011f, 0.004f, SmoothRamp(1.1f, 1.45f, point.Y)) + 0.006f * Folds(point); },
        Dyed(rgb), 5};
}

Garment Footwear(float top) {
    return {Shoes, [top](BodyRegion skin, Vector3 point) { return IsOneOf(skin, Foot, LowerLeg) && point.Y < top; },
            [](Vector3 point) {
                // Thin under the sole, so that the shoe hardly reaches below the foot, and thicker
                // from 15 mm above the ground.
                return Lerp(0.002f, 0.009f, SmoothRamp(0.0f, 0.015f, point.Y)) +
                       0.008f * SmoothRamp(0.1f, 0.2f, point.Y);
            },
            Dyed(LeatherRgb)};
}

// At the arms it sinks into the shirt.
Garment Vest() {
    return {Tops, [](BodyRegion skin, Vector3 point) { return skin == Torso && point.Y > 1.095f && point.X < 0.19f; },
            [](Vector3 point) {
                const float pouches = SmoothRamp(1.25f, 1.22f, point.Y) * SmoothRamp(0.05f, 0.08f, point.Z);
                // Grows towards the shoulder's outer side. At a width of 0.18 and a height of 1.36
                // the lift is 28 - 32 = -4 mm, which is beneath the shirt.
                const float armhole = InverseLerp(0.1f, 0.18f, point.X) * InverseLerp(1.28f, 1.36f, point.Y);
                return Lerp(0.028f, 0.018f, SmoothRamp(1.4f, 1.49f, point.Y)) + 0.022f * pouches - 0.032f * armhole;
            },
            Dyed(VestRgb), 8};
}

Garment KneePads() {
    return {Bottoms,
            [](BodyRegion skin, Vector3 point) {
                // At the middle of the pad the trousers stand at most 23 mm off the leg, so a lift
                // of 26 keeps the pad outside them.
                return skin != Foot && std::abs(point.Y - 0.5f) < 0.045f && point.Z > 0.02f;
            },
            [](Vector3) { return 0.026f; }, Dyed(LeatherRgb)};
}

// Cut from the coarse skin, and lifted far enough off it that the fine skin's knuckles stay beneath.
Garment Handwear() {
    return {Gloves,
            [](BodyRegion skin, Vector3 point) { return skin == Hand || (skin == ForeArm && point.X > 0.7f); },
            [](Vector3) { return 0.0035f; },
            Dyed(LeatherRgb),
            0,
            Slot::Cloth,
            Detail::Coarse};
}

Garment Balaclava() {
    return {Hair,
            [](BodyRegion skin, Vector3 point) {
                // An opening 3 cm high, centred 2 mm above the eye. The limit on depth keeps it
                // from running round the head.
                const bool slit = std::abs(point.Y - RightEye.Y - 0.002f) < 0.015f && point.Z > 0.055f;
                // Ends 2 cm above the helmet's front rim, so no skin shows between them.
                return IsOneOf(skin, Head, Neck) && !slit && point.Y < 1.72f;
            },
            [](Vector3) { return 0.003f; }, Dyed(LeatherRgb), 1};
}

Garment Helmet() {
    return {Hair,
            [](BodyRegion skin, Vector3 point) {
                // The rim sits higher in front than at the sides and back, and the ears are left
                // out.
                return skin == Head && point.Y > (point.Z > 0.02f ? 1.7f : 1.64f) && !IsOnEar(point);
            },
            [](Vector3 point) { return Lerp(0.024f, 0.012f, SmoothRamp(1.68f, 1.77f, point.Y)); },
            [](Vector3) { return Color::FromRgb(VestRgb).Linear(); }};
}

// It dives under the scalp at the hairline, which draws that line finer than the facets could.
Garment HairOf(const Look& look) {
    const auto tufts = [](Vector3 point) {
        return Clamp01(PerlinNoise(point.X * 110.0f + point.Y * 40.0f, point.Z * 45.0f + point.Y * 30.0f));
    };
    return {Hair,
            [&look](BodyRegion skin, Vector3 point) {
                // Also covers a strip 16 mm outside the hairline, which the lift below sinks into
                // the scalp.
                return skin == Head && !IsOnEar(point) && DepthInHair(point, look) > -0.016f;
            },
            [&look, tufts](Vector3 point) {
                // Hair is 3.5 mm long low on the head and reaches the look's own length, varied
                // from 0.6 to 1.3 times by the tufts, towards the crown.
                const float length =
                    Lerp(0.0035f, look.HairLength * (0.6f + 0.7f * tufts(point)), SmoothRamp(1.67f, 1.75f, point.Y));
                const float depth = DepthInHair(point, look);
                // At a depth of -0.016 the lift is -3.5 mm, and it crosses the skin at 0, which is
                // the visible hairline. At 0.012 it comes to 2.64 mm, close to the 2.6 where the
                // other branch begins, so no step shows.
                return depth < 0.012f ? 0.22f * depth : Lerp(0.0026f, length, InverseLerp(0.012f, 0.028f, depth));
            },
            [&look, tufts](Vector3 point) {
                return Color::FromRgb(look.HairRgb).Linear().ScaledRgb(0.6f + 0.8f * tufts(point));
            },
            0,
            Slot::Hair};
}

}  // namespace

std::vector<Garment> GarmentsOf(const Look& look) {
    if (look.Clothes == Outfit::Shorts) return {HairOf(look), Legwear(look.ClothRgb, ShortsHem)};
    if (look.Clothes == Outfit::ShirtAndTrousers)
        return {HairOf(look), Shirt(ShirtRgb, 0.355f), Legwear(look.ClothRgb, TrousersHem, BootRoom),
                Footwear(TrousersHem)};
    // Any other outfit gets the full kit. It has no hair, because balaclava and helmet take its
    // place, and the sleeves end at 0.7, where the gloves begin.
    return {Shirt(look.ClothRgb, 0.7f),
            Legwear(look.ClothRgb, BootTop, BootRoom),
            Footwear(BootTop),
            Vest(),
            KneePads(),
            Handwear(),
            Balaclava(),
            Helmet()};
}

// Both shells cover the upper hips. This one stands 10 mm off and the legs' 5 mm there, so the
// torso's lies on top.
Garment TorsoShell() {
    return {.Region = Shell,
            .Covers = [](BodyRegion skin, Vector3 point) { return skin == Torso || (skin == Hips && point.Y > 1.01f); },
            .Lift = [](Vector3) { return 0.01f; },
            .Smoothing = 5};
}

Garment LegsShell() {
    return {
        .Region = Shell,
        .Covers = [](BodyRegion skin, Vector3) { return IsOneOf(skin, Hips, UpperLeg, LowerLeg); },
        .Lift =
            [](Vector3 point) { return Lerp(0.003f, HangingLoose(0.009f)(point), SmoothRamp(0.15f, 0.36f, point.Y)); },
        .Smoothing = 5};
}

}  // namespace OstrelKethra::Client::CharacterArt
