// Every hold drawn out of empty hands, put away into them and switched for every other, for another player's body and
// for the own body seen from behind, standing at 60 frames a second, all in one scene: each case's furthest step of
// either hand against the body in a frame, the hold watch's worst of the item in the body and off the main grip, the
// deepest forearm or hand in the trunk over the switch and once it is long over, the most rolled wrist joint and the
// furthest either hand turns about its handle in a frame are printed. The item stays out of the body and in the hand,
// the carry the switch leaves keeps both arms out of the trunk as the hands check has them, and no draw or switch
// moves a hand faster in a frame than putting an item away into empty hands does, but for the cases listed, each held
// to the worst it was measured at.
#include <fmt/format.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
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
#include "runner/checks/HoldWatch.h"
#include "runner/script/Report.h"
#include "support/TestWorlds.h"
#include "worldview/bodies/HeldModels.h"

namespace OstrelKethra::Testing {
namespace {

using namespace Client;
using Platform::HumanBone;

constexpr float SettleSeconds = 0.6f;  // The first item is taken at once, and its hands settle.
constexpr float WatchSeconds = 1.6f;   // Putting away, drawing, then a tool's draw clip or a gun's rack.
constexpr float Frame = 1.0f / 60.0f;
constexpr float HandStepSlack = 0.01f;  // Metres over the fastest put-away into empty hands.

// Switches whose hands move faster than a put-away's, for a reason of their own, and the most they were measured at
// in either body. A case is listed by every entry naming both its holds.
struct Unmet {
    std::string_view From;  // The holds it lists, one after another; any where empty.
    std::string_view To;
    float MostCm;
    const char* Why;
};
// Drawn from where the hand is, the item is carried onto its own way out over the draw's first three tenths, and on
// the frame it is taken the hand turns at once to the new item's grip: the main hand's worst step comes over the
// draw's first four frames, as the stow falls from 1 to 0.79.
constexpr const char* TakenOver =
    "switched, the hand carries the item from where it took it onto its way out within the draw's first frames";
constexpr Unmet Unmets[]{
    // 19.4-25.8 cm: at stow 0.48, carried up from its hand, the bow stands upright by the shoulder and the body pushes
    // its lower limb out of the shoulder first in front and then behind; or at stow 0.79, as the carry ends.
    {"", "bow", 26.0f, "the bow's way out of the body by the shoulder changes sides"},
    // 69.7-71.6 cm: the pistol's second hand is left at the right hip, across the body, where the bow taken at the hand
    // was carried up through the belly, so it is taken where it lies put away, and its hand reaches the back in the
    // draw's first frame.
    {"handgun", "bow", 72.0f, "the bow is taken on the back, where it lies put away"},
    // 19.0-23.2 cm, at stow 0.32-0.54 of the put-away, or the item drawn next carried onto its way out.
    {"bow", "", 23.5f, "putting the bow away, its way out of the body by the shoulder changes sides"},
    // 21.0-24.7 cm, at stow 0 to 0.01: the tool's draw clip frees the arms from the draw's start, and the main hand
    // goes over to the clip in one frame as the draw ends.
    {"long gun, bow, spear, one-handed, throwable, consumable, empty hands", "two-handed tool", 25.0f,
     "the tool's draw clip takes the hand as the draw ends"},
    // 27.4-28.0 cm, the left hand on the frame the item is taken: the tool's draw clip starts there, and the upper
    // layer's weight goes to 0.6 at once under the pistol's free second hand.
    {"handgun", "one-handed, two-handed tool", 28.5f, "the tool's draw clip starts under the free second hand"},
    {"handgun, one-handed, two-handed tool, throwable, consumable, empty hands", "long gun", 24.0f,
     TakenOver},                                                                                       // 17.1-23.6 cm.
    {"long gun, handgun, one-handed, throwable, consumable, empty hands", "spear", 21.0f, TakenOver},  // 14.7-20.6.
    {"long gun, spear, two-handed tool, throwable, consumable", "handgun, one-handed", 20.5f, TakenOver},  // 13.3-20.1.
    {"long gun, handgun, spear, one-handed, two-handed tool", "throwable, consumable", 23.5f, TakenOver},  // 14.7-23.2.
};

// One hand's furthest step against the body in a frame, and where it was.
struct HandSteps {
    Handle<Node> Bone;
    std::optional<Vector3> Last;
    float Worst = 0.0f;
    std::string WorstAt;
};

// The deepest forearm or hand in the trunk, and where; or the most rolled wrist joint, in degrees.
struct WorstOfArms {
    float Value = 0.0f;
    std::string At;
};

struct Figures {
    float HandStep = 0.0f;  // Metres against the body in a frame, the furthest either hand moves.
    std::string StepAt;
    HoldWatch::Worsts Held;
    WorstOfArms Switching;  // Over the whole watch.
    WorstOfArms Settled;    // In its last frame, long after the switch: the carry the body keeps.
    WorstOfArms Roll;       // Shown only: no rig limit judges a draw's wrists.
    WorstOfArms Turn;       // Degrees about the handle in a frame, shown only: a hand flipping over shows here.
};

// One body holding one item and switching to another once settled, watched from the frame before the switch.
class Switcher {
public:
    Switcher(const SweptHold& from, const SweptHold& to, const SweptBody& body, int id, const BareWorld& ground)
        : From(from), To(to), _parent(Node::Create("Player")), _watch("sweep", body.Name) {
        const CharacterLibrary& library = Characters();
        _avatar = PlayerAvatar::Create(*library.Find(body.Look), library.Controller, _parent, id);
        _avatar->SetWorld(&ground.World);
        _body.Id = id;
        _body.Held = from.Item;
        _hands[0].Bone = _avatar->Animator()->Bone(HumanBone::RightHand);
        _hands[1].Bone = _avatar->Animator()->Bone(HumanBone::LeftHand);
        _scale = _avatar->Entry() ? _avatar->Entry()->Height / 1.8f : 1.0f;
    }

    ~Switcher() { _parent->DestroyNow(); }

    void Drive(float time) {
        if (time >= SettleSeconds) _body.Held = To.Item;
        _avatar->Drive(_body, {}, Frame, Vector3{0.0f, 1.6f, -3.0f}, false);
    }

    void Watch(float time) {
        if (time < SettleSeconds - Frame * 1.5f) return;
        const std::string mark = fmt::format("{} s in", Fixed(time - SettleSeconds, 3));
        for (HandSteps& hand : _hands) Track(hand, mark);
        if (time < SettleSeconds) return;
        _watch.Sample(_avatar, mark);
        _settled = InTrunk(mark);
        if (_settled.Value > _switching.Value) _switching = _settled;
        for (const HandFrame* arm : {_avatar->Arms().RightHand.get(), _avatar->Arms().LeftHand.get()}) {
            const float roll = arm ? std::abs(arm->JointRoll()) : 0.0f;
            if (roll > _roll.Value) _roll = {roll, fmt::format("{}, {}", arm->Left ? "left" : "right", mark)};
        }
        TrackTurns(mark);
    }

    Figures Seen() const {
        const HandSteps& hand = _hands[0].Worst >= _hands[1].Worst ? _hands[0] : _hands[1];
        return {hand.Worst, hand.WorstAt, _watch.Figures(), _switching, _settled, _roll, _turn};
    }

    const SweptHold& From;
    const SweptHold& To;

private:
    // Against the model root, as the body check measures a bone's step.
    void Track(HandSteps& hand, const std::string& mark) {
        const Vector3 now = _avatar->Model()->InverseTransformPoint(hand.Bone->Position());
        if (hand.Last && (now - *hand.Last).Length() > hand.Worst) {
            hand.Worst = (now - *hand.Last).Length();
            hand.WorstAt =
                fmt::format("{} hand, {}, {}", &hand == &_hands[0] ? "right" : "left", mark, _avatar->DebugState());
        }
        hand.Last = now;
    }

    void TrackTurns(const std::string& mark) {
        const HandFrame* arms[]{_avatar->Arms().RightHand.get(), _avatar->Arms().LeftHand.get()};
        for (std::size_t side = 0; side < _lastTurns.size(); ++side) {
            const HandFrame* arm = arms[side];
            const std::optional<float> now = arm ? std::optional<float>(arm->GripTurn) : std::nullopt;
            const float turned = now && _lastTurns[side] ? std::abs(*now - *_lastTurns[side]) : 0.0f;
            if (turned > _turn.Value) _turn = {turned, fmt::format("{}, {}", side == 0 ? "right" : "left", mark)};
            _lastTurns[side] = now;
        }
    }

    WorstOfArms InTrunk(const std::string& mark) const {
        AvatarHold* hold = _avatar->HoldPose();
        if (!hold || !hold->Body) return {};
        hold->Body->RefreshCapsules();
        WorstOfArms deepest;
        for (const HandFrame* arm : {_avatar->Arms().RightHand.get(), _avatar->Arms().LeftHand.get()}) {
            if (!arm) continue;
            const ArmDepth depth = DepthInTrunk(*hold->Body, *arm, _scale);
            if (!depth.Judged() || depth.Metres <= deepest.Value) continue;
            deepest = {depth.Metres, fmt::format("{} {}, {}", arm->Left ? "left" : "right",
                                                 depth.Deepest == ArmPart::Hand ? "hand" : "forearm", mark)};
        }
        return deepest;
    }

    Node* _parent;
    PlayerAvatar* _avatar = nullptr;
    RemotePlayer _body;
    std::array<HandSteps, 2> _hands;
    HoldWatch _watch;
    float _scale = 1.0f;  // Height over 1.8 m.
    WorstOfArms _switching;
    WorstOfArms _settled;
    WorstOfArms _roll;
    WorstOfArms _turn;
    std::array<std::optional<float>, 2> _lastTurns;  // The right hand's and the left's turn about the handle.
};

bool Names(std::string_view holds, const SweptHold& hold) {
    return holds.empty() || holds.find(hold.Name) != std::string_view::npos;
}

std::vector<const Unmet*> ListedFor(const SweptHold& from, const SweptHold& to) {
    std::vector<const Unmet*> listed;
    for (const Unmet& unmet : Unmets) {
        if (Names(unmet.From, from) && Names(unmet.To, to)) listed.push_back(&unmet);
    }
    return listed;
}

using SeenBySwitch = std::map<std::pair<const SweptHold*, const SweptHold*>, Figures>;

// All at once, so that the engine poses them together, on a game clock started again: the chest breathes by it.
SeenBySwitch SwitchAll(const SweptBody& body) {
    Platform::Time::Restart();
    const BareWorld ground;
    std::vector<std::unique_ptr<Switcher>> switchers;
    int id = 1;
    for (const SweptHold& from : SweptHolds) {
        for (const SweptHold& to : SweptHolds) {
            if (&from != &to) switchers.push_back(std::make_unique<Switcher>(from, to, body, id++, ground));
        }
    }
    for (float time = 0.0f; time < SettleSeconds + WatchSeconds; time += Frame) {
        for (const auto& switcher : switchers) switcher->Drive(time);
        StepFrame(Frame);
        for (const auto& switcher : switchers) switcher->Watch(time + Frame);
    }
    SeenBySwitch seen;
    for (const auto& switcher : switchers) seen[{&switcher->From, &switcher->To}] = switcher->Seen();
    return seen;
}

class DrawSweepTest : public AvatarTest, public testing::WithParamInterface<SweptBody> {
protected:
    DrawSweepTest() {
        HandGrip::Lockstep = true;
        RegisterWeaponContent();
        AvatarEquipment::HeldFactory = [looks = HeldLooks{Material::Create("OstrelLit")}](ItemId item, Node* parent) {
            MakeHeld(looks, item, parent, false);
        };
        AddCamera({0.0f, 120.0f, 0.1f}, {});  // Sees every body, so that its animation is not culled.
    }
    ~DrawSweepTest() override {
        HandGrip::Lockstep = false;
        AvatarEquipment::HeldFactory = nullptr;
    }
};

// The fastest put-away into empty hands that no entry lists, and the slack over it.
float HandStepLimit(const SeenBySwitch& seen) {
    float fastest = 0.0f;
    for (const auto& [pair, figures] : seen) {
        if (pair.second->Item == ItemId::None && ListedFor(*pair.first, *pair.second).empty())
            fastest = Max(fastest, figures.HandStep);
    }
    return fastest + HandStepSlack;
}

// One test for each body, so that the two run side by side.
TEST_P(DrawSweepTest, EveryDrawAndSwitchKeepsTheItemInHandAndOutOfTheBodyAndTheHandsNoFasterThanPuttingAway) {
    const SweptBody& body = GetParam();
    const SeenBySwitch seen = SwitchAll(body);
    const float limit = HandStepLimit(seen);

    std::string table = fmt::format("{}: limit {} cm for the item, {} cm a frame for the hands\n", body.Name,
                                    Fixed(HoldWatch::OffLimit * 100.0f, 1), Fixed(limit * 100.0f, 1));
    std::map<const Unmet*, bool> unmetRead;
    for (const auto& [pair, figures] : seen) {
        const auto& [from, to] = pair;
        const std::vector<const Unmet*> listed = ListedFor(*from, *to);
        float most = 0.0f;
        for (const Unmet* unmet : listed) most = Max(most, unmet->MostCm * 0.01f);
        const bool held =
            figures.Held.Body.Value <= HoldWatch::OffLimit && figures.Held.Grip.Value <= HoldWatch::OffLimit;
        const bool steady = figures.HandStep <= limit;
        const bool kept = steady || (!listed.empty() && figures.HandStep <= most);
        const bool clear = figures.Settled.Value <= ArmTrunkLimit;
        for (const Unmet* unmet : listed) unmetRead[unmet] = unmetRead[unmet] || !steady;
        const char* said = !held || !kept || !clear ? "FAIL" : steady ? "pass" : "unmet";
        const std::string line = fmt::format(
            "{:5} {:>15} > {:15} | hands {:4.1f} cm a frame at {} | body {:3.1f} grip {:3.1f} | arm in the trunk "
            "{:3.1f} cm ({}), {:3.1f} at the end ({}) | wrist joint {:4.1f} degrees ({}) | turn about the handle "
            "{:5.1f} degrees a frame ({})\n",
            said, from->Name, to->Name, figures.HandStep * 100.0f, figures.StepAt, figures.Held.Body.Value * 100.0f,
            figures.Held.Grip.Value * 100.0f, figures.Switching.Value * 100.0f, figures.Switching.At,
            figures.Settled.Value * 100.0f, figures.Settled.At, figures.Roll.Value, figures.Roll.At, figures.Turn.Value,
            figures.Turn.At);
        EXPECT_TRUE(held && kept && clear)
            << line << (listed.empty() ? "" : fmt::format("(listed up to {} cm)", most * 100.0f));
        table += line;
    }
    // An entry that none of the cases it lists still reads is taken out, so that its cases are judged.
    for (const Unmet& unmet : Unmets) EXPECT_TRUE(unmetRead[&unmet]) << "listed but met: " << unmet.Why;
    std::printf("%s", table.c_str());
}

INSTANTIATE_TEST_SUITE_P(EachBody, DrawSweepTest, testing::ValuesIn(SweptBodiesOf),
                         [](const testing::TestParamInfo<SweptBody>& info) { return std::string(info.param.Name); });

}  // namespace
}  // namespace OstrelKethra::Testing
