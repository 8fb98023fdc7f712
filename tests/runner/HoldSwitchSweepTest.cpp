// Every switch from one hold to another, through every frame of putting the first item away and drawing the next, at
// steady frame rates from 120 down to 10 a second and at a jittered one, for another player's body and for the own
// body seen from behind: the hold watch measures each frame as the scenarios' watch does, and the table of the worst
// figures of each pair is printed. The cases of one frame timing walk side by side in one scene, so that the engine
// poses them together on its workers.
#include <fmt/format.h>

#include <map>
#include <memory>
#include <ostream>
#include <random>
#include <span>
#include <vector>

#include "avatar/AvatarFixture.h"
#include "avatar/gear/AvatarEquipment.h"
#include "content/weapons/WeaponContent.h"
#include "hands/solver/HandGrip.h"
#include "platform/scene/Time.h"
#include "runner/checks/HoldWatch.h"
#include "runner/script/Report.h"
#include "support/Rendering.h"
#include "support/TestWorlds.h"
#include "worldview/bodies/HeldModels.h"

namespace OstrelKethra::Testing {
namespace {

using namespace Client;

constexpr float SettleSeconds = 0.6f;  // The first item is taken at once, and its hands settle.
constexpr float PhaseStep = 0.37f;     // Of the idle clip, between the cases of one pair.
constexpr int Phases = 3;
// Putting away and drawing, then a tool's draw clip or a gun's rack, with time to spare.
constexpr float WatchSeconds = 1.6f;
constexpr float ShortestFrame = 1.0f / 120.0f;
constexpr float LongestFrame = 0.1f;

struct Hold {
    const char* Name;
    ItemId Item;
};
constexpr Hold Holds[]{
    {"long gun", ItemId::AssaultRifle},
    {"handgun", ItemId::Pistol},
    {"bow", ItemId::Bow},
    {"spear", ItemId::Spear},
    {"one-handed", ItemId::Machete},
    {"one-handed tool", ItemId::Hatchet},
    {"two-handed tool", ItemId::Pickaxe},
    {"throwable", ItemId::BlastCharge},
    {"consumable", ItemId::Bandage},
    {"empty hands", ItemId::None},
};

// Seconds a frame takes; 0 draws each from between the shortest and the longest.
struct Timing {
    const char* Name;
    float Frame;
};
constexpr Timing Timings[]{
    {"1/120 s", 1.0f / 120.0f}, {"1/60 s", 1.0f / 60.0f}, {"1/30 s", 1.0f / 30.0f},
    {"1/10 s", 0.1f},           {"jittered", 0.0f},
};

struct Whose {
    const char* Name;
    std::string_view Look;
};
constexpr Whose Bodies[]{{"other", CharacterLibrary::BotLook}, {"own", CharacterLibrary::DefaultPlayerLook}};

void PrintTo(const Whose& body, std::ostream* out) {
    *out << body.Name;
}

// One body holding one item, switching to another once settled, and the watch that measures the switch.
class Switcher {
public:
    Switcher(const Hold& from, const Hold& to, const Whose& body, int phase, int id, const BareWorld& ground)
        : From(from),
          To(to),
          Looks(body),
          _parent(Node::Create("Player")),
          _watch("sweep", body.Name),
          _switchAt(SettleSeconds + PhaseStep * static_cast<float>(phase)) {
        const CharacterLibrary& library = Characters();
        _avatar = PlayerAvatar::Create(*library.Find(body.Look), library.Controller, _parent, id);
        _avatar->SetWorld(&ground.World);
        _body.Id = id;
        _body.Held = from.Item;
    }

    ~Switcher() { _parent->DestroyNow(); }

    void Drive(float time, float dt) {
        if (time >= _switchAt) _body.Held = To.Item;
        _avatar->Drive(_body, {}, dt, Vector3{0.0f, 1.6f, -3.0f}, false);
    }

    void Watch(float time, float dt) {
        if (time >= _switchAt)
            _watch.Sample(_avatar, fmt::format("{} s in, dt {}", Fixed(time - _switchAt, 3), Fixed(dt, 3)));
    }

    bool Done(float time) const { return time >= _switchAt + WatchSeconds; }
    HoldWatch::Worsts Figures() const { return _watch.Figures(); }

    const Hold& From;
    const Hold& To;
    const Whose& Looks;

private:
    Node* _parent;
    PlayerAvatar* _avatar = nullptr;
    RemotePlayer _body;
    HoldWatch _watch;
    float _switchAt;
};

// The worst of one figure over every case of a pair, and where it was.
struct PairWorst {
    float Value = 0.0f;
    std::string Where;

    void Take(const HoldWatch::Worst& worst, const std::string& timing, const char* body) {
        if (worst.Value <= Value && !Where.empty()) return;
        Value = worst.Value;
        Where = fmt::format("{}, {}: {}", timing, body, worst.Label);
    }
};

struct PairWorsts {
    PairWorst Grip, Second, Body;
};

// All at once, so that the engine poses them together; every frame of a jittered timing is drawn for all alike.
void SwitchAndWatch(const std::vector<std::unique_ptr<Switcher>>& switchers, const Timing& timing,
                    std::mt19937& random) {
    std::uniform_real_distribution<float> frames(ShortestFrame, LongestFrame);
    float time = 0.0f;
    const auto done = [&] {
        for (const auto& switcher : switchers) {
            if (!switcher->Done(time)) return false;
        }
        return true;
    };
    while (!done()) {
        const float dt = timing.Frame > 0.0f ? timing.Frame : frames(random);
        for (const auto& switcher : switchers) switcher->Drive(time, dt);
        StepFrame(dt);
        time += dt;
        for (const auto& switcher : switchers) switcher->Watch(time, dt);
    }
}

using SweepWorsts = std::map<std::pair<const Hold*, const Hold*>, PairWorsts>;

// Every switch between two of the holds at each of the timings, on a game clock started again for the sweep: the chest
// breathes by it, so a sweep begun where other tests left the clock would pose its bodies otherwise and print other
// figures than it does in a process of its own.
SweepWorsts Sweep(const Whose& body, std::span<const Hold> holds, std::span<const Timing> timings) {
    Platform::Time::Restart();
    const BareWorld ground;
    std::mt19937 random(20261230);
    SweepWorsts worsts;
    int id = 1;
    for (const Timing& timing : timings) {
        // One phase at a time, fewer bodies than the cache of held models' points keeps.
        for (int phase = 0; phase < Phases; ++phase) {
            std::vector<std::unique_ptr<Switcher>> switchers;
            for (const Hold& from : holds) {
                for (const Hold& to : holds) {
                    if (&from != &to)
                        switchers.push_back(std::make_unique<Switcher>(from, to, body, phase, id++, ground));
                }
            }
            SwitchAndWatch(switchers, timing, random);
            for (const auto& switcher : switchers) {
                PairWorsts& pair = worsts[{&switcher->From, &switcher->To}];
                const HoldWatch::Worsts figures = switcher->Figures();
                pair.Grip.Take(figures.Grip, timing.Name, body.Name);
                pair.Second.Take(figures.Second, timing.Name, body.Name);
                pair.Body.Take(figures.Body, timing.Name, body.Name);
            }
        }
    }
    return worsts;
}

// The hands' answers from the workers arrive on the frame that the game would have them on an idle machine, not a
// frame or more later by how busy this one is: so two runs pose every body alike and print the same figures.
class HoldSwitchSweepTest : public AvatarTest, public testing::WithParamInterface<Whose> {
protected:
    HoldSwitchSweepTest() {
        HandGrip::Lockstep = true;
        RegisterWeaponContent();
        AvatarEquipment::HeldFactory = [looks = HeldLooks{Material::Create("OstrelLit")}](ItemId item, Node* parent) {
            MakeHeld(looks, item, parent, false);
        };
        // Sees every body, so that their animation is not culled.
        AddCamera({0.0f, 120.0f, 0.1f}, {});
    }
    ~HoldSwitchSweepTest() override {
        HandGrip::Lockstep = false;
        AvatarEquipment::HeldFactory = nullptr;
    }
};

// One test for each body, so that the two run side by side.
TEST_P(HoldSwitchSweepTest, EveryFrameOfEverySwitchKeepsTheItemOutOfTheBodyAndInTheHands) {
    const Whose& body = GetParam();
    const SweepWorsts worsts = Sweep(body, Holds, Timings);

    std::string table = fmt::format("limit {} cm; worst of each switch: body, main grip, second hand (cm)\n",
                                    Fixed(HoldWatch::OffLimit * 100.0f, 1));
    int failures = 0;
    for (const auto& [pair, worst] : worsts) {
        const bool passed = worst.Body.Value <= HoldWatch::OffLimit && worst.Grip.Value <= HoldWatch::OffLimit &&
                            worst.Second.Value <= HoldWatch::OffLimit;
        if (!passed) ++failures;
        table += fmt::format("{:>15} > {:15} | body {:4.1f} grip {:4.1f} second {:4.1f} | {} | body worst at {}\n",
                             pair.first->Name, pair.second->Name, worst.Body.Value * 100.0f, worst.Grip.Value * 100.0f,
                             worst.Second.Value * 100.0f, passed ? "pass" : "FAIL", worst.Body.Where);
    }
    std::printf("%s", table.c_str());
    EXPECT_EQ(failures, 0) << failures << " of " << worsts.size() << " switches fail";
}

// The bow and the spear switched both ways at the longest frames, once on a fresh clock and once where a test before
// would have left it: the figures are the same to the last bit.
TEST_P(HoldSwitchSweepTest, ASweepAfterOtherTestsReadsAsOneInAProcessOfItsOwn) {
    constexpr std::size_t Bow = 2;
    constexpr float ClockLeftOn = 37.3f;
    const std::span<const Hold> bowAndSpear = std::span(Holds).subspan(Bow, 2);
    const std::span<const Timing> longest = std::span(Timings).subspan(3, 1);
    ASSERT_EQ(bowAndSpear[0].Item, ItemId::Bow);
    ASSERT_EQ(longest[0].Frame, LongestFrame);

    const SweepWorsts alone = Sweep(GetParam(), bowAndSpear, longest);
    Platform::Time::Advance(ClockLeftOn);
    const SweepWorsts after = Sweep(GetParam(), bowAndSpear, longest);

    ASSERT_EQ(after.size(), alone.size());
    for (const auto& [pair, worst] : alone) {
        const PairWorsts& again = after.at(pair);
        SCOPED_TRACE(fmt::format("{} > {}", pair.first->Name, pair.second->Name));
        EXPECT_EQ(again.Body.Value, worst.Body.Value);
        EXPECT_EQ(again.Grip.Value, worst.Grip.Value);
        EXPECT_EQ(again.Second.Value, worst.Second.Value);
    }
}

INSTANTIATE_TEST_SUITE_P(EachBody, HoldSwitchSweepTest, testing::ValuesIn(Bodies),
                         [](const testing::TestParamInfo<Whose>& info) { return std::string(info.param.Name); });

}  // namespace
}  // namespace OstrelKethra::Testing
