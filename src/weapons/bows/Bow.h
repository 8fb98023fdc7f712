// The bow's measurements and the posing of a spawned one. It stands along y and shoots along +z.
// A null root, or one without a bow's parts, is left alone.
#pragma once

#include <optional>

#include "platform/math/Color.h"
#include "weapons/WeaponModels.h"

namespace OstrelKethra::Client::WeaponModels {

inline constexpr float BowHalf = 0.62f;        // From the grip to a limb's tip.
inline constexpr float BowBrace = 0.21f;       // The string at rest lies this far behind the grip.
inline constexpr float BowDrawLength = 0.42f;  // And this much further at full draw.
inline constexpr float LimbRoot = 0.1f;        // Where a limb leaves the riser.
inline constexpr float StringRadius = 0.0017f;
inline constexpr Color32 StringTint{232, 224, 200};

struct BowTipPoints {
    Vector3 Upper;
    Vector3 Lower;
};

// The curve of a limb at rest.
float LimbZ(float height);
Vector3 LimbRootPoint(bool up);
Vector3 LimbTipPoint(bool up);

// The nock point for a draw from 0 to 1, and back.
Vector3 BowNock(float draw);
float BowDrawOf(Vector3 nock);
Vector3 BowArrowRest();
Vector3 BowArrowDir(Vector3 nock);

// A limb, about its root point.
const SlottedMesh& Limb(bool up);
// A string from the origin to (0, 0, 1).
const SlottedMesh& UnitString();

// Adds the limbs, unless the root has its own, and the string, the nock and the hidden arrow.
void SpawnBowParts(Node* root, const MaterialTable& materials, bool shadows);

void PoseBow(Node* root, float draw, bool nocked);
// `nock` is in the root's space.
void PoseBowTo(Node* root, Vector3 nock, bool nocked);
// Stretches the string from the tips to "StringNock". A spawned bow does so itself, late in each frame.
void SpanString(Node* root);
// Of the limbs as posed, in the root's space.
BowTipPoints BowTips(Node* root);
// Where the string's halves meet, in the world.
std::optional<Vector3> BowStringMiddle(Node* root);

// Stretches a part that draws UnitString between two points of its parent's space.
void Span(Node& part, Vector3 from, Vector3 to, Vector3 upHint = Vector3::Right, float thickness = 1.0f);

}  // namespace OstrelKethra::Client::WeaponModels
