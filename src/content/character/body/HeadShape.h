// The head of the reference figure: masses that melt into one another, wrapped in a grid that is finest over the face.
#pragma once

#include "content/character/body/BodySurface.h"

namespace OstrelKethra::Client::CharacterArt {

inline constexpr Vector3 RightEye{0.0315f, 1.666f, 0.069f};  // The centre of the eyeball.
inline constexpr Vector3 Mouth{0.0f, 1.595f, 0.094f};
inline constexpr Vector3 HeadMiddle{0.0f, 1.668f, 0.003f};
inline constexpr float HeadSize = 0.096f;  // The radius that helmets and masks are scaled by.

// Of a point of the head.
bool IsOnEar(Vector3 point);

// Sets the head, with its ears, on the open neck of the body.
void AddHead(BodySurface& surface);

}  // namespace OstrelKethra::Client::CharacterArt
