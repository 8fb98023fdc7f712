// What tells one character from another: build, face, colouring and clothes.
#pragma once

#include <span>
#include <string_view>

#include "platform/math/Color.h"
#include "settings/Namespaces.h"

namespace OstrelKethra::Client::CharacterArt {

enum class Outfit : std::uint8_t { Shorts, ShirtAndTrousers, Uniform };

// Each is 0 on the reference face, and runs from about -1 to 1.
struct FaceShape {
    float Jaw = 0.0f;
    float NoseWidth = 0.0f;
    float NoseLength = 0.0f;
    float Lips = 0.0f;
    float Cheeks = 0.0f;
    float EyeOpening = 0.0f;
};

struct Look {
    std::string_view Name;
    float Height;
    float Flesh;   // Metres added to the trunk's radius; the limbs get less.
    float Muscle;  // How strongly muscles and bones show.
    int SkinRgb;
    int HairRgb;
    int IrisRgb;
    int ClothRgb;
    float HairLength;  // Metres, on the crown.
    float Recession;   // Metres by which the hairline has climbed.
    float Stubble;     // 0..1.
    FaceShape Face;
    Outfit Clothes = Outfit::Shorts;
    bool TwistBones = false;
};

std::span<const Look> Looks();

}  // namespace OstrelKethra::Client::CharacterArt
