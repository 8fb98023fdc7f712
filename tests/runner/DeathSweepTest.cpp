// Every hold dying of every cause the body tells apart: shot from the front, the back, either side or in the head,
// dying of no hit (bleeding, hunger, a fall), dying crouched, and knocked down; for another player's body and the own
// body seen from behind, on flat ground and on a slope facing up, down and along it. The body check watches from a
// moment before the fall, through it, to the body lying still, and again as it comes back: a knocked-down body gets up
// where it lies, or walks off as soon as the get-up lets it, and a dead one is born again somewhere else, watched from
// its first frame there. The table of each
// case's worst figures is printed. The arms let go of the item's pose as the body falls and take it again as the body
// comes back: no hold's hands may move faster in a frame than the clips' own arms do with nothing in hand.
#include <fmt/format.h>

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "avatar/AvatarFixture.h"
#include "avatar/HeldModels.h"
#include "avatar/arms/AvatarGrip.h"
#include "hands/solver/HandGrip.h"
#include "platform/scene/Time.h"
#include "runner/SweptBodies.h"
#include "runner/checks/BodyCheck.h"
#include "runner/checks/RigLimits.h"
#include "shared/core/GameConfig.h"
#include "support/TestWorlds.h"

namespace OstrelKethra::Testing {
namespace {

using namespace Client;
using Platform::HumanBone;

constexpr float SettleSeconds = 0.6f;
constexpr float BeforeSeconds = 0.2f;  // Watched alive, so that the moment of the death lies inside the watch.
constexpr float DeadSeconds = 3.0f;    // The fall, and lying dead.
constexpr float BackSeconds = 2.5f;    // Getting up, or the first moments of a body born again.
constexpr float RebornAway = 12.0f;    // Metres from where it died that the body comes back, across the slope.
constexpr float SlopeRise = 0.45f;     // Metres a metre, about 24 degrees.
constexpr float WalkOffAfter = 0.5f;   // Seconds into the get-up: it may be cut from 0.8 s on.

struct Cause {
    const char* Name;
    float From;  // Degrees right of the body's forward that the hit comes from; none for a death without a hit.
    bool Hit = true;
    bool Head = false;
    bool Crouched = false;
    bool Knocked = false;   // Down, not dead.
    bool WalksOff = false;  // Getting up, as soon as it may.
};
constexpr Cause Causes[]{
    {"shot ahead", 0.0f},
    {"shot behind", 180.0f},
    {"shot left", -90.0f},
    {"shot right", 90.0f},
    {"head shot", 0.0f, true, true},
    {"no hit", 0.0f, false},
    {"crouched", 0.0f, false, false, true},
    {"knocked down", 0.0f, false, false, false, true},
    {"knocked, walks", 0.0f, false, false, false, true, true},
};

// What the body check reads of a body lying down that its rules do not mean for one: the feet of a body on its side
// are flat and square to the ground but not to the body's forward; a fallen body lets go of its item's grip, as
// nothing poses a dead body's arms on the item; and a body lying still is posed afresh on no frame.
constexpr const char* LyingReadings[]{
    "feet point away from the body's forward",
    "support hand off the grip",
    "the pass after the clips",
};

// Slack over the empty hands' worst step, in metres.
constexpr float HandStepSlack = 0.01f;

struct Ground {
    const char* Name;
    float Rise;  // Northwards.
    float Yaw;   // Degrees the body faces right of north.
};
constexpr Ground Grounds[]{{"flat", 0.0f, 0.0f},
                           {"slope up", SlopeRise, 0.0f},
                           {"slope down", SlopeRise, 180.0f},
                           {"slope along", SlopeRise, 90.0f}};

struct Figures {
    float Snaps = 0.0f;     // A second, of the bone that snaps most.
    float HandStep = 0.0f;  // Metres against the body in a frame, the furthest either hand moves.
    float ArmStep = 0.0f;   // The same of the forearms.
    std::string Fails;      // The body check's own verdict.
    std::string Lying;      // Its readings that its rules do not mean for a body lying down.
};

// The fall and the lying, then the coming back.
struct Watched {
    Figures Fall, Back;
};

class DeathSweepTest : public AvatarFixture<SceneTest> {
protected:
    DeathSweepTest() {
        HandGrip::Lockstep = true;
        AvatarGrip::WrapFingers = false;
        InstallHeldModels();
        AddCamera({0.0f, 120.0f, 0.1f}, {});  // Sees every body, so that its animation is not culled.
    }
    ~DeathSweepTest() override {
        HandGrip::Lockstep = false;
        AvatarGrip::WrapFingers = true;
    }

    Watched Watch(const SweptHold& hold, const Cause& cause, const Ground& ground, const SweptBody& whose) {
        Platform::Time::Restart();
        BareWorld world([rise = ground.Rise](float, float z) { return z * rise; });
        PlayerAvatar& avatar = Spawn(1, whose.Look);
        avatar.SetWorld(&world.World);
        Body.Held = hold.Item;
        Body.Yaw = ground.Yaw;
        Body.Crouched = cause.Crouched;
        Drive(static_cast<int>(SettleSeconds / Frame), Frame, true);
        Watched seen;
        {
            BodyCheck check(avatar, "death", whose.Name);
            const int before = static_cast<int>(BeforeSeconds / Frame);
            for (int frame = 0; frame < before + static_cast<int>(DeadSeconds / Frame); ++frame) {
                if (frame == before - 1 && cause.Hit) avatar.OnHit(HitPoint(avatar, cause), cause.Head, true);
                if (frame == before) (cause.Knocked ? Body.Knocked : Body.Dead) = true;
                Drive(1, Frame, true);
                check.Sample(Frame);
            }
            seen.Fall = FiguresOf(check);
        }
        seen.Back = WatchComingBack(avatar, cause, ground, whose);
        avatar.SetWorld(nullptr);
        Despawn();
        return seen;
    }

private:
    // A knocked-down body gets up where it lies, watched from a moment before; a dead one comes back standing where
    // the server puts it, the crouch it died in gone, and is watched from its first frame there.
    Figures WatchComingBack(PlayerAvatar& avatar, const Cause& cause, const Ground& ground, const SweptBody& whose) {
        if (cause.Knocked) {
            BodyCheck check(avatar, "getting up", whose.Name);
            const int up = static_cast<int>(BeforeSeconds / Frame);
            const Vector3 step = Vector3::FromYaw(ground.Yaw) * (GameConfig::WalkSpeed * Frame);
            for (int frame = 0; frame < up + static_cast<int>(BackSeconds / Frame); ++frame) {
                if (frame == up) Body.Knocked = false;
                if (cause.WalksOff && frame >= up + static_cast<int>(WalkOffAfter / Frame)) {
                    Body.X += step.X;
                    Body.Z += step.Z;
                    Body.Y = Body.Z * ground.Rise;
                }
                Drive(1, Frame, true);
                check.Sample(Frame);
            }
            return FiguresOf(check);
        }
        Body.Dead = false;
        Body.Crouched = false;
        Body.X += RebornAway;
        Drive(1, Frame, true);
        BodyCheck check(avatar, "born again", whose.Name);
        for (int frame = 0; frame < static_cast<int>(BackSeconds / Frame); ++frame) {
            Drive(1, Frame, true);
            check.Sample(Frame);
        }
        return FiguresOf(check);
    }

    static Figures FiguresOf(const BodyCheck& check) {
        Figures seen;
        seen.Snaps = check.Jitter();
        seen.HandStep = Max(check.WorstStep(HumanBone::LeftHand), check.WorstStep(HumanBone::RightHand));
        seen.ArmStep = Max(check.WorstStep(HumanBone::LeftLowerArm), check.WorstStep(HumanBone::RightLowerArm));
        const std::string report = check.Report();
        seen.Fails = FailsOf(report, false);
        seen.Lying = FailsOf(report, true);
        return seen;
    }

    // A metre out from the chest, from the side the hit comes from.
    static Vector3 HitPoint(const PlayerAvatar& avatar, const Cause& cause) {
        const Platform::Node& model = *avatar.Model();
        const Vector3 from = Quaternion::FromYaw(cause.From) * model.Forward().Flat().Normalized();
        return model.Position() + Vector3::Up * (cause.Head ? 1.65f : 1.3f) + from;
    }

    static bool ReadsALyingBody(std::string_view line) {
        for (const char* reading : LyingReadings) {
            if (line.find(reading) != std::string_view::npos) return true;
        }
        return false;
    }

    // The report's failing lines that its rules mean for a body lying down, or those that they do not, run into one.
    static std::string FailsOf(const std::string& report, bool lying) {
        std::string fails;
        for (std::size_t at = report.find("FAIL"); at != std::string::npos; at = report.find("FAIL", at + 1)) {
            const std::size_t end = report.find('\n', at);
            const std::string line = report.substr(at, end == std::string::npos ? std::string::npos : end - at);
            if (ReadsALyingBody(line) == lying) fails += line.substr(line.find(": ") + 2) + "; ";
        }
        return fails;
    }
};

// What a row watches: each reads its hands against the empty hands' worst of the same.
enum class Phase { Falling, GettingUp, BornAgain };
constexpr const char* PhaseNames[]{"falls", "gets up", "born again"};

struct Row {
    std::string Name;
    Phase Watched;
    bool EmptyHanded;
    Figures Seen;
};

// A body born again stands: what the check reads of a lying body counts against it.
bool Met(const Row& row, float emptyStep) {
    const Figures& seen = row.Seen;
    const bool steady = row.EmptyHanded || seen.HandStep <= emptyStep + HandStepSlack;
    return seen.Fails.empty() && steady && (row.Watched != Phase::BornAgain || seen.Lying.empty());
}

TEST_F(DeathSweepTest, EveryHoldDyingOfEveryCauseMeetsTheBodyChecksLimits) {
    std::vector<Row> rows;
    float emptyStep[3]{};  // The clips' own, the furthest, by what is watched.
    const auto add = [&](std::string name, Phase watched, bool emptyHanded, const Figures& seen) {
        const Row& row = rows.emplace_back(fmt::format("{} {:10}", name, PhaseNames[static_cast<int>(watched)]),
                                           watched, emptyHanded, seen);
        float& empty = emptyStep[static_cast<int>(watched)];
        if (emptyHanded) empty = Max(empty, row.Seen.HandStep);
    };
    for (const SweptHold& hold : SweptHolds) {
        for (const Cause& cause : Causes) {
            for (const Ground& ground : Grounds) {
                for (const SweptBody& whose : SweptBodiesOf) {
                    const std::string name =
                        fmt::format("{:15} {:12} {:11} {:5}", hold.Name, cause.Name, ground.Name, whose.Name);
                    const bool empty = hold.Item == ItemId::None;
                    const Watched seen = Watch(hold, cause, ground, whose);
                    add(name, Phase::Falling, empty, seen.Fall);
                    add(name, cause.Knocked ? Phase::GettingUp : Phase::BornAgain, empty, seen.Back);
                }
            }
        }
    }
    std::string table;
    Figures worst[3];
    for (const Row& row : rows) {
        const Figures& seen = row.Seen;
        const int watched = static_cast<int>(row.Watched);
        const bool met = Met(row, emptyStep[watched]);
        const std::string line =
            fmt::format("{:4} {}: snaps {:4.1f}/s, hands {:4.1f} cm a frame, forearms {:4.1f} cm; {}{}{}\n",
                        met ? "pass" : "FAIL", row.Name, seen.Snaps, seen.HandStep * 100.0f, seen.ArmStep * 100.0f,
                        seen.Fails, seen.Lying.empty() ? "" : "lying: ", seen.Lying);
        EXPECT_TRUE(met) << line << "(the hands empty move " << emptyStep[watched] * 100.0f << " cm a frame at most)";
        table += line;
        Figures& worstOf = worst[watched];
        worstOf.Snaps = Max(worstOf.Snaps, seen.Snaps);
        if (!row.EmptyHanded) worstOf.HandStep = Max(worstOf.HandStep, seen.HandStep);
        worstOf.ArmStep = Max(worstOf.ArmStep, seen.ArmStep);
    }
    std::printf("%s", table.c_str());
    for (int watched = 0; watched < 3; ++watched) {
        std::printf(
            "the worst as it %s: snaps %.1f/s (limit %.0f), hands holding %.1f cm a frame (empty %.1f), forearms "
            "%.1f cm\n",
            PhaseNames[watched], worst[watched].Snaps, RigLimits::JitterLimit, worst[watched].HandStep * 100.0f,
            emptyStep[watched] * 100.0f, worst[watched].ArmStep * 100.0f);
    }
}

}  // namespace
}  // namespace OstrelKethra::Testing
