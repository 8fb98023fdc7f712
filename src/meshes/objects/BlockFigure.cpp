// The block figure that stands in for the character model.
#include "meshes/Models.h"
#include "meshes/models/ModelCache.h"

namespace OstrelKethra::Client::Models {
namespace {

constexpr Color32 Shirt{120, 96, 70};
constexpr Color32 Trousers{62, 66, 70};
constexpr Vector3 LegSize{0.2f, 0.84f, 0.24f};
constexpr Vector3 TorsoSize{0.5f, 0.6f, 0.28f};
constexpr Vector3 HeadSize{0.3f, 0.3f, 0.3f};

// The leg hangs from the origin: a centre at -0.42 and a height of 0.84 span 0 down to -0.84, so
// turning its node swings it at the hip.
void Leg(MeshBuilder& builder) {
    builder.Box({0, -0.42f, 0}, LegSize, Trousers);
    // The boot ends at -0.84 like the leg and reaches z 0.21, which is 0.09 beyond the shin, so
    // the toes point towards +z.
    builder.Box({0, -0.8f, 0.05f}, {0.21f, 0.08f, 0.32f}, {48, 40, 34});  // Boot.
}

void Torso(MeshBuilder& builder) {
    builder.Box({0, 0.3f, 0}, TorsoSize, Shirt);
}

void Head(MeshBuilder& builder) {
    builder.Box({0, 0.16f, 0}, HeadSize, Skin);
    builder.Box({0, 0.2f, 0.15f}, {0.2f, 0.05f, 0.02f}, {40, 34, 30});  // Eyes.
}

void Arm(MeshBuilder& builder) {
    builder.Box({0, -0.27f, 0}, {0.14f, 0.58f, 0.16f}, Shirt);
    // Spans -0.55 to -0.65 and so overlaps the sleeve, which ends at -0.56. Without that 0.01 a
    // gap could show at the wrist.
    builder.Box({0, -0.6f, 0}, {0.12f, 0.1f, 0.12f}, Skin);
}

int SkinSlot(Color32 color) {
    return Same(color, Skin) ? 1 : 0;
}

}  // namespace

MeshPtr PlayerPart(BodyPart part) {
    switch (part) {
        case BodyPart::Leg: return Cached("part-leg", Leg, SkinSlot);
        case BodyPart::Torso: return Cached("part-torso", Torso);
        case BodyPart::Head: return Cached("part-head", Head, SkinSlot);
        default: return Cached("part-arm", Arm, SkinSlot);
    }
}

MeshPtr PlayerBody() {
    return Cached("player", [](MeshBuilder& builder) {
        // Unlike the separate parts, the whole body is placed from the ground up: legs from 0 to
        // 0.84, torso on to 1.44, head from 1.45 to 1.75.
        builder.BoxPair({0.13f, 0.42f, 0}, LegSize, Trousers);
        builder.Box({0, 1.14f, 0}, TorsoSize, Shirt);
        builder.BoxPair({0.33f, 1.14f, 0}, {0.14f, 0.6f, 0.16f}, Shirt);
        builder.Box({0, 1.6f, 0}, HeadSize, Skin);
    });
}

}  // namespace OstrelKethra::Client::Models
