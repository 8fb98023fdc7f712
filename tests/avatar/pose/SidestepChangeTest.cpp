// A body walking aside whose keys change the way it goes: its sidestep's feet stand crossed and its clips' blend still
// walks aside for a few frames, while the body already goes the new way.
#include <algorithm>
#include <cmath>

#include "avatar/AvatarFixture.h"
#include "avatar/PlantedSlide.h"
#include "platform/scene/Time.h"
#include "shared/core/GameConfig.h"
#include "support/TestWorlds.h"

namespace OstrelKethra::Testing {
namespace {

using namespace Client;
using SidestepChangeTest = AvatarTest;

constexpr int SettleFrames = 59;  // Before the change: the feet's yaw and the clips' blend have found their way.
constexpr int WatchFrames = 120;

// Degrees right of the aim, before and after the change, the frame past the settling that it comes on, and the id,
// which picks the body's gait and where its cycle starts.
struct Change {
    float From, To;
    int After;
    int Id;
};

// Where the body stands at `time`, as the keys walk it.
Vector3 WalkedTo(const Change& walk, double time) {
    const double turned = (SettleFrames + walk.After) * static_cast<double>(AvatarTest::Frame);
    const float speed = Shared::GameConfig::WalkSpeed;
    const float before = static_cast<float>(std::min(time, turned));
    const float after = static_cast<float>(std::max(time - turned, 0.0));
    return Vector3::FromYaw(walk.From) * speed * before + Vector3::FromYaw(walk.To) * speed * after;
}

// The own body. A planted foot that the sidestep's clip lifted off just as the keys turned the body diagonally back
// followed that clip's toe, which swung on only 2-3 cm over the ground, and slid 46.3 cm there; one that the body
// passed over as it turned there was let go rather than turned about its toe, and stepped from its clip's toe at the
// ground's height, sliding 8.1 cm; one let go as the body went on straight ahead stepped from where its clip's toe had
// sunk 2.5 cm into the ground, and slid 2.1 cm on its first frame away. Each steps clear of the ground.
TEST_F(SidestepChangeTest, AFootLeavingItsSpotAsTheKeysTurnAWalkOutOfASidestepStepsClearOfTheGround) {
    constexpr Change Changes[]{{-90.0f, -135.0f, 30, 44817}, {-90.0f, -135.0f, 0, 17}, {-90.0f, 0.0f, 0, 17}};
    const Shared::BareWorld flat;
    AddCamera({0.0f, 120.0f, 0.1f}, {});
    for (const Change& walk : Changes) {
        Platform::Time::Restart();
        PlayerAvatar& avatar = Spawn(walk.Id);
        avatar.SetWorld(&flat.World);
        PlantedSlide slide(flat.World, Frame);
        const int changed = SettleFrames + walk.After;
        for (int frame = 0; frame <= changed + WatchFrames; ++frame) {
            const Vector3 at = WalkedTo(walk, frame * static_cast<double>(Frame));
            Body.X = at.X;
            Body.Z = at.Z;
            Drive(1, Frame, true);
            if (frame > changed) slide.Sample(avatar);
        }
        EXPECT_LT(slide.Worst(), PlantedSlide::Limit) << walk.From << "° to " << walk.To << "°";
        Despawn();
    }
}

}  // namespace
}  // namespace OstrelKethra::Testing
