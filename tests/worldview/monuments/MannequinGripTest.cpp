// A mannequin's hands get their grip only as the camera comes near, after its animation has stood it far off for a
// while; it must then hold every item of its demonstration as a mannequin that had its grip from the start.
#include <gtest/gtest.h>

#include <vector>

#include "avatar/HeldModels.h"
#include "avatar/driver/PlayerAvatar.h"
#include "content/Content.h"
#include "hands/solver/HandGrip.h"
#include "support/Characters.h"
#include "support/Rendering.h"
#include "support/SceneTest.h"
#include "worldview/monuments/Mannequin.h"

namespace OstrelKethra::Testing {
namespace {

using namespace Client;

constexpr float Frame = 1.0f / 60.0f;
constexpr float StepSeconds = 3.5f;
// The demonstration's first step with the rifle in hand.
constexpr float HeldFrom = 2 * StepSeconds;
constexpr float HeldUntil = 3 * StepSeconds;
constexpr int Id = 60007;

class MannequinGripTest : public SceneTest {
protected:
    // Each answer lands in the frame that asks for it, so that both bodies take theirs in the same frames.
    MannequinGripTest() {
        RegisterContent();
        InstallHeldModels();
        HandGrip::Async = false;
    }
    ~MannequinGripTest() override { HandGrip::Async = true; }

    Mannequin Make(PlayerAvatar::GripMade grip) {
        const CharacterLibrary& library = Characters();
        Node* holder = Node::Create("Exhibit", nullptr, Feet, Quaternion::Identity);
        PlayerAvatar* avatar = PlayerAvatar::Create(*library.Find("Own2"), library.Controller, holder, Id, grip);
        EXPECT_NE(avatar, nullptr);
        Mannequin mannequin;
        mannequin.Holder = Handle<Node>(holder);
        mannequin.Avatar = Handle<PlayerAvatar>(avatar);
        mannequin.Pos = Feet;
        mannequin.Body.Id = Id;
        mannequin.Body.X = Feet.X;
        mannequin.Body.Y = Feet.Y;
        mannequin.Body.Z = Feet.Z;
        ReadyDemo(*avatar);
        return mannequin;
    }

    static void Play(Mannequin& mannequin) {
        Demo(mannequin, Frame);
        mannequin.Avatar->Drive(mannequin.Body, mannequin.Pos, Frame, Feet + Vector3{0.0f, 1.6f, -6.0f}, false);
    }

    // The farthest apart that any node of one body stands from the same node of the other.
    static float Apart(const Mannequin& a, const Mannequin& b) {
        std::vector<Vector3> placesOfA;
        a.Avatar->GetNode()->ForEachNode([&](Node& node) { placesOfA.push_back(node.Position()); });
        std::size_t node = 0;
        float farthest = 0.0f;
        b.Avatar->GetNode()->ForEachNode([&](Node& other) {
            if (node < placesOfA.size()) farthest = Max(farthest, Vector3::Distance(placesOfA[node], other.Position()));
            ++node;
        });
        return node == placesOfA.size() ? farthest : Infinity;
    }

    static constexpr Vector3 Feet{3.0f, 0.0f, 5.0f};
};

TEST_F(MannequinGripTest, AGripMadeLateHoldsTheDemonstrationAsOneMadeWithTheBody) {
    // Seen, so that their animation poses them.
    AddCamera(Feet + Vector3{0.0f, 1.6f, -6.0f}, Feet + Vector3::Up);
    Mannequin early = Make(PlayerAvatar::GripMade::WithBody);
    Mannequin late = Make(PlayerAvatar::GripMade::Later);
    ASSERT_NE(early.Avatar->Grip(), nullptr);
    EXPECT_EQ(late.Avatar->Grip(), nullptr);

    // Far off: nothing drives them, and their animation stands them idle.
    for (int frame = 0; frame < 90; ++frame) StepFrame(Frame);
    EXPECT_LT(Apart(early, late), 1e-6f) << "standing idle without a grip";
    late.Avatar->ReadyGrip();
    ASSERT_NE(late.Avatar->Grip(), nullptr);
    EXPECT_LT(Apart(early, late), 1e-6f) << "the body was not put back as the animation left it";

    float farthest = 0.0f;
    int gripping = 0;
    early.T = late.T = HeldFrom;
    for (float played = HeldFrom; played < HeldUntil; played += Frame) {
        Play(early);
        Play(late);
        StepFrame(Frame);
        farthest = Max(farthest, Apart(early, late));
        gripping += early.Avatar->Grip()->MainOn;
    }
    EXPECT_GT(gripping, 0) << "the hands never gripped";
    EXPECT_LT(farthest, 1e-5f) << "metres apart at the worst frame of the demonstration";
}

}  // namespace
}  // namespace OstrelKethra::Testing
