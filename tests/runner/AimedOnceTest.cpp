// The spear drawn out of empty hands and settled, aimed once for a while and lowered, then held still: the hand that
// turned about the shaft while aiming keeps its arm out of the trunk once the carry settles again, as the hands check
// has it. Each aim's deepest forearm or hand in the trunk over the still seconds, and the hand's turn about the shaft
// at the end, are printed.
#include <fmt/format.h>

#include <cmath>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "avatar/AvatarFixture.h"
#include "avatar/arms/AvatarHold.h"
#include "avatar/body/AvatarBody.h"
#include "avatar/gear/AvatarEquipment.h"
#include "content/weapons/WeaponContent.h"
#include "hands/solver/HandGrip.h"
#include "platform/scene/Time.h"
#include "runner/SweptBodies.h"
#include "runner/checks/ArmInTrunk.h"
#include "runner/script/Report.h"
#include "support/TestWorlds.h"
#include "worldview/bodies/HeldModels.h"

namespace OstrelKethra::Testing {
namespace {

using namespace Client;

constexpr float Frame = 1.0f / 60.0f;
constexpr float DrawnAt = 0.5f;    // Seconds: the spear is drawn out of empty hands.
constexpr float AimedAt = 2.0f;    // Long after the draw has settled.
constexpr float StillFrom = 3.0f;  // Seconds after the aim is let go: the carry has settled again.
constexpr float Watched = 10.0f;
constexpr float AimSeconds[]{0.4f, 0.7f, 1.0f, 1.3f};

// One body drawing the spear and aiming it once.
class Aimer {
public:
    Aimer(const SweptBody& body, float aim, int id, const BareWorld& ground)
        : Aim(aim), _parent(Node::Create("Player")) {
        const CharacterLibrary& library = Characters();
        _avatar = PlayerAvatar::Create(*library.Find(body.Look), library.Controller, _parent, id);
        _avatar->SetWorld(&ground.World);
        _body.Id = id;
        _body.Held = ItemId::None;
        _scale = _avatar->Entry() ? _avatar->Entry()->Height / 1.8f : 1.0f;
    }

    ~Aimer() { _parent->DestroyNow(); }

    void Drive(float time) {
        if (time >= DrawnAt) _body.Held = ItemId::Spear;
        _body.Aiming = time >= AimedAt && time < AimedAt + Aim;
        _avatar->Drive(_body, {}, Frame, Vector3{0.0f, 1.6f, -3.0f}, false);
    }

    void Watch(float time) {
        const HandFrame* arm = _avatar->Arms().RightHand.get();
        if (!arm || time < AimedAt) return;
        if (_lastTurn) FastestTurn = Max(FastestTurn, std::abs(arm->GripTurn - *_lastTurn));
        _lastTurn = arm->GripTurn;
        if (time < AimedAt + Aim + StillFrom) return;
        AvatarHold* hold = _avatar->HoldPose();
        if (!hold || !hold->Body) return;
        hold->Body->RefreshCapsules();
        const ArmDepth depth = DepthInTrunk(*hold->Body, *arm, _scale);
        if (depth.Judged() && depth.Metres > Deepest) {
            Deepest = depth.Metres;
            DeepestAt = fmt::format("{} s after the aim", Fixed(time - AimedAt - Aim, 2));
        }
        EndTurn = arm->GripTurn;
    }

    const float Aim;
    float Deepest = 0.0f;  // Metres of the right forearm or hand in the trunk.
    std::string DeepestAt = "nowhere";
    float EndTurn = 0.0f;
    float FastestTurn = 0.0f;  // Degrees about the shaft in a frame.

private:
    Node* _parent;
    PlayerAvatar* _avatar = nullptr;
    RemotePlayer _body;
    float _scale = 1.0f;  // Height over 1.8 m.
    std::optional<float> _lastTurn;
};

class AimedOnceTest : public AvatarTest, public testing::WithParamInterface<SweptBody> {
protected:
    AimedOnceTest() {
        HandGrip::Lockstep = true;
        RegisterWeaponContent();
        AvatarEquipment::HeldFactory = [looks = HeldLooks{Material::Create("OstrelLit")}](ItemId item, Node* parent) {
            MakeHeld(looks, item, parent, false);
        };
        AddCamera({0.0f, 120.0f, 0.1f}, {});  // Sees every body, so that its animation is not culled.
    }
    ~AimedOnceTest() override {
        HandGrip::Lockstep = false;
        AvatarEquipment::HeldFactory = nullptr;
    }
};

TEST_P(AimedOnceTest, TheSpearAimedOnceAndHeldStillKeepsTheArmOutOfTheTrunk) {
    const SweptBody& body = GetParam();
    Platform::Time::Restart();
    const BareWorld ground;
    std::vector<std::unique_ptr<Aimer>> aimers;
    int id = 1;
    for (const float aim : AimSeconds) aimers.push_back(std::make_unique<Aimer>(body, aim, id++, ground));
    for (float time = 0.0f; time < Watched; time += Frame) {
        for (const auto& aimer : aimers) aimer->Drive(time);
        StepFrame(Frame);
        for (const auto& aimer : aimers) aimer->Watch(time + Frame);
    }
    for (const auto& aimer : aimers) {
        const std::string line = fmt::format(
            "{} aimed {} s: arm in the trunk {:3.1f} cm ({}), turn about the shaft {:.0f} at the end, at "
            "most {:4.1f} degrees a frame\n",
            body.Name, Fixed(aimer->Aim, 1), aimer->Deepest * 100.0f, aimer->DeepestAt, aimer->EndTurn,
            aimer->FastestTurn);
        EXPECT_LE(aimer->Deepest, ArmTrunkLimit) << line;
        std::printf("%s", line.c_str());
    }
}

INSTANTIATE_TEST_SUITE_P(EachBody, AimedOnceTest, testing::ValuesIn(SweptBodiesOf),
                         [](const testing::TestParamInfo<SweptBody>& info) { return std::string(info.param.Name); });

}  // namespace
}  // namespace OstrelKethra::Testing
