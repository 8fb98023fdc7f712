// Puts models of the art library into the scene and tunes their levels of detail and their shadows.
#pragma once

#include "meshes/art/ModelEntry.h"
#include "platform/math/Quaternion.h"

namespace OstrelKethra::Client::ModelSpawn {

// The fractions of the screen's height below which a model drops to level 1, to level 2, and out of sight.
struct Lods {
    float L1;
    float L2;
    float Cull;
};

inline constexpr Lods TreeLods{0.32f, 0.11f, 0.012f};
inline constexpr Lods RockLods{0.22f, 0.07f, 0.008f};
inline constexpr Lods PropLods{0.2f, 0.06f, 0.01f};
inline constexpr Lods SmallLods{0.12f, 0.05f, 0.018f};

// A tuned copy of the entry's template, which must be valid.
Node* Place(const ModelEntry& entry, Node* parent, Vector3 localPosition, Quaternion localRotation, Vector3 scale,
            Lods lods, bool shadows);

// Places a copy, with shadows, so that the middle of its bounds' underside rests on `foot`, turned about that point.
Node* Stand(const ModelEntry& entry, Node* parent, Vector3 foot, float yawDegrees, Vector3 scale, Lods lods);

void Tune(Node* model, Lods lods, bool shadows);

// The uniform scale that makes the model this tall.
float ToHeight(const ModelEntry& entry, float height);

// The scale along each axis that takes `modelSize` to `size`.
Vector3 ToSize(Vector3 modelSize, Vector3 size);

}  // namespace OstrelKethra::Client::ModelSpawn
