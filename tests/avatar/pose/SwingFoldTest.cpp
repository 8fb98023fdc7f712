// A foot in the air over ground above the floor that the clips walk on: walking down the steepest hillside, the foot
// behind the body swings over ground higher than the root.
#include <fmt/format.h>

#include "avatar/AvatarFixture.h"
#include "avatar/pose/FeetOnGround.h"
#include "shared/core/GameConfig.h"
#include "shared/world/collision/CollisionWorld.h"
#include "support/TestWorlds.h"

namespace OstrelKethra::Testing {
namespace {

using namespace Client;
constexpr float InTheAir = 0.1f;  // Metres of a heel over the ground under it.

struct Swing {
    float DeepestBend = 0.0f;  // Degrees of the knee of a leg whose foot is in the air.
    float WorstTurn = 0.0f;    // Degrees of a foot lying near level off the body's forward, as the leg check reads it.
};

class SwingFoldTest : public AvatarTest {
protected:
    Swing SwingDown(PlayerAvatar& avatar, float rise, float speed);
};

// Walks a body straight ahead, facing down a slope of `rise` metres a metre, and watches its legs after a second.
Swing SwingFoldTest::SwingDown(PlayerAvatar& avatar, float rise, float speed) {
    const Shared::BareWorld slope([rise](float, float z) { return z * rise; });
    avatar.SetWorld(&slope.World);
    Body.Yaw = 180.0f;
    Body.Held = ItemId::Smg;
    const AvatarRig& rig = avatar.Rig();
    Swing swing;
    for (int frame = 0; frame < 150; ++frame) {
        Body.Z = -speed * static_cast<float>(frame) * Frame;
        Body.Y = Body.Z * rise;
        Drive(1, Frame, true);
        if (frame < 60) continue;
        const Vector3 forward = avatar.Model()->Forward().Flat().Normalized();
        for (const bool left : {true, false}) {
            const Node *thigh = left ? rig.ThighL : rig.ThighR, *shin = left ? rig.ShinL : rig.ShinR;
            const Node *foot = left ? rig.FootL : rig.FootR, *toe = left ? rig.ToeL : rig.ToeR;
            const Vector3 line = toe->Position() - foot->Position();
            if (std::abs(line.Normalized().Y) < 0.6f)
                swing.WorstTurn =
                    Max(swing.WorstTurn, std::abs(Vector3::SignedAngle(forward, line.Flat(), Vector3::Up)));
            const float heel = foot->Position().Y - slope.Field.Sample(foot->Position().X, foot->Position().Z);
            if (heel < InTheAir) continue;
            const float bend =
                Vector3::Angle(shin->Position() - thigh->Position(), foot->Position() - shin->Position());
            swing.DeepestBend = Max(swing.DeepestBend, bend);
        }
    }
    return swing;
}

// Raised by the whole height of the ground under it, the foot behind a body walking down the steepest slope came up
// near the height of its hips: the leg in the air folded to 163° walking and 169° sprinting, its shin pointing up
// behind the knee, and crouched, the foot leaving the ground behind turned 79° off the body's forward. On flat ground
// the clips fold a leg in the air to 120° walking and 130° sprinting or crouched. A crouched leg still folds to 165° on
// the slope, as its foot comes off the ground already folded that far behind the body.
TEST_F(SwingFoldTest, ALegInTheAirFoldsLessAndItsFootKeepsItsWayWalkingDownTheSteepestSlope) {
    namespace Config = Shared::GameConfig;
    struct Way {
        const char* Name;
        float Speed;
        bool Crouched;
        float DeepestBend;  // Degrees, at most, on the slope.
    };
    constexpr Way Ways[]{{"walking", Config::WalkSpeed, false, 150.0f},
                         {"sprinting", Config::SprintSpeed, false, 155.0f},
                         {"crouched", Config::CrouchSpeed, true, 170.0f}};
    AddCamera({0.0f, 120.0f, 0.1f}, {});
    int id = 1;
    for (const Way& way : Ways) {
        PlayerAvatar& flatBody = Spawn(id++);
        Body.Crouched = way.Crouched;
        const Swing flat = SwingDown(flatBody, 0.0f, way.Speed);
        PlayerAvatar& hillBody = Spawn(id++);
        Body.Crouched = way.Crouched;
        const Swing hill = SwingDown(hillBody, Shared::CollisionWorld::SteepSlope, way.Speed);
        const std::string where =
            fmt::format("{}: bend on flat {:.1f}, on the slope {:.1f}; turn {:.1f}, {:.1f}", way.Name, flat.DeepestBend,
                        hill.DeepestBend, flat.WorstTurn, hill.WorstTurn);
        EXPECT_LT(hill.DeepestBend, way.DeepestBend) << where;
        EXPECT_LT(hill.WorstTurn, 20.0f) << where;
    }
}

}  // namespace
}  // namespace OstrelKethra::Testing
