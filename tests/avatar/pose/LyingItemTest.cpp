// The item in a dead body's hand lies along the ground beside it: nothing of it stands up out of the ground, nor goes
// down into it.
#include "avatar/AvatarFixture.h"
#include "avatar/HeldModels.h"
#include "avatar/gear/AvatarEquipment.h"
#include "platform/render/Renderer.h"
#include "support/TestWorlds.h"

namespace OstrelKethra::Testing {
namespace {

using namespace Client;

struct Reach {
    float Below = 0.0f;  // Metres of the item under the ground, at the deepest.
    float Above = 0.0f;  // Metres of it over the ground, at the highest.
};

// Over flat ground, where the height of the item's bounds is its own.
Reach ItemOverGround(const PlayerAvatar& avatar) {
    Reach reach{-1e9f, -1e9f};
    const Node* held = avatar.Gear()->HeldObject();
    for (const Renderer* renderer : held->GetComponentsInChildren<Renderer>()) {
        const Bounds box = renderer->WorldBounds();
        reach.Below = Max(reach.Below, -box.Min().Y);
        reach.Above = Max(reach.Above, box.Max().Y);
    }
    return reach;
}

TEST_F(AvatarTest, ALongItemInADeadHandLiesAlongTheGround) {
    InstallHeldModels();
    AddCamera({0.0f, 120.0f, 0.1f}, {});  // Sees the body, so that its animation is not culled.
    const Shared::BareWorld flat;
    // Held as the fall left it, the spear stood 38 cm up out of the ground and 20 cm down into it; the pickaxe 23 cm
    // up.
    for (const ItemId item : {ItemId::Spear, ItemId::Pickaxe}) {
        PlayerAvatar& avatar = Spawn();
        avatar.SetWorld(&flat.World);
        Body.Held = item;
        Drive(40, Frame, true);
        Body.Dead = true;
        Drive(180, Frame, true);
        const Reach reach = ItemOverGround(avatar);
        EXPECT_LE(reach.Below, 0.0f) << static_cast<int>(item);
        EXPECT_LE(reach.Above, 0.12f) << static_cast<int>(item);
        avatar.SetWorld(nullptr);
        Despawn();
    }
}

// On a hillside it lies along the slope, not level through it.
TEST_F(AvatarTest, ALongItemInADeadHandLiesAlongAHillside) {
    InstallHeldModels();
    AddCamera({0.0f, 120.0f, 0.1f}, {});
    constexpr float Rise = 0.45f;
    const Shared::BareWorld hillside([](float, float z) { return z * Rise; });
    PlayerAvatar& avatar = Spawn();
    avatar.SetWorld(&hillside.World);
    Body.Held = ItemId::Spear;
    Body.Yaw = 90.0f;
    Drive(40, Frame, true);
    Body.Dead = true;
    Drive(180, Frame, true);
    const Node& held = *avatar.Gear()->HeldObject();
    const Vector3 along = held.Rotation() * avatar.Gear()->HeldSpec().Axis;
    EXPECT_NEAR(Vector3::Dot(along, Vector3{0.0f, 1.0f, -Rise}.Normalized()), 0.0f, 0.02f);
    avatar.SetWorld(nullptr);
}

}  // namespace
}  // namespace OstrelKethra::Testing
