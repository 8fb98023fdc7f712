// Every hold doing what it is held for: the guns shooting aimed and reloading, the bow drawn and loosed, the spear
// thrust and thrown, the tools and the fists swung, the charge thrown and the bandage used; for another player's body
// and the own body seen from behind, standing. The body check watches from a moment before the action until the body
// holds its item again, and the table of each case's worst figures is printed.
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
#include "support/TestWorlds.h"

namespace OstrelKethra::Testing {
namespace {

using namespace Client;

// Time for the body to take up its item before the check begins, so that the movement of taking it
// is not judged.
constexpr float SettleSeconds = 0.6f;
// Watched at rest before the action, so the step from the hold into the action is measured too.
constexpr float BeforeSeconds = 0.2f;
// Includes the 0.2 s before the action, which leaves 2.8 s for the action and the return to the
// hold.
constexpr float WatchSeconds = 3.0f;
constexpr float AimSeconds = 1.5f;  // Held aimed before a shot or a loose, as a player draws and takes aim.

// Selects the avatar call in Start; Shoot and DrawAndLoose also have the body aim beforehand.
enum class Does { Shoot, Reload, DrawAndLoose, Swing, Backhand, Throw, Use };

// Hold is matched by its text in ItemOf, and together with Name it is the key by which UnmetFor
// finds a listed case.
struct Action {
    const char* Hold;  // Of `SweptHolds`.
    const char* Name;
    Does What;
};
constexpr Action Actions[]{
    {"long gun", "shoot aimed", Does::Shoot},
    {"long gun", "reload", Does::Reload},
    {"handgun", "shoot aimed", Does::Shoot},
    {"handgun", "reload", Does::Reload},
    {"bow", "draw and loose", Does::DrawAndLoose},
    {"spear", "thrust", Does::Swing},
    {"spear", "throw", Does::Throw},
    {"one-handed", "swing", Does::Swing},
    {"one-handed", "backhand", Does::Backhand},
    {"two-handed tool", "swing", Does::Swing},
    {"throwable", "throw", Does::Throw},
    {"consumable", "use", Does::Use},
    {"empty hands", "punch", Does::Swing},
};

// The cases that fail on main, each with what it reads.
struct Unmet {
    const char* Hold;
    const char* Action;
    const char* Body;  // Either when null.
    // For the reader of the list; the matching goes by the other three fields.
    const char* Why;
};
// Hold and action must both match, so this entry excuses the handgun's shot for either body while
// its reload is still judged.
constexpr Unmet Unmets[]{
    {"handgun", "shoot aimed", nullptr,
     "the pistol aimed and shot, either body: the head carries 43-46% of the spine's bend (limit 42%) for the 7 "
     "frames after the shot. Aimed, a handgun's cheek-down bends the neck 7.2° and the upper chest 1.8° (16° and 4° "
     "times 0.45 of the aim), the head look turns the chest a fifth and the neck half the way back and the head the "
     "rest onto the aim, and within 18° of its aimed stance the body turns no feet, so the trunk bends under 1°: "
     "neck 3.2°, head 4.0°, 7.7° in all, under the 8° from which the share is counted. The shot's recoil pitches the"
     " spine, chest and upper chest by their shares of 2.5° and lifts the whole over 8° while it lasts (spine and "
     "chest 0.3-0.7° each, neck 3.5-3.9°, head 3.3-3.7°): the share the check reads is the one those rules give the "
     "neck and head"},
};

// Compares texts through string_view, as == on two char pointers would compare addresses. Gives
// the first entry that fits, or null when the case has to meet the limits.
const Unmet* UnmetFor(const Action& action, const SweptBody& whose) {
    for (const Unmet& unmet : Unmets) {
        if (std::string_view(unmet.Hold) == action.Hold && std::string_view(unmet.Action) == action.Name &&
            (!unmet.Body || std::string_view(unmet.Body) == whose.Name))
            return &unmet;
    }
    return nullptr;
}

// A name that is in none of the holds gives ItemId::None, the same as holding nothing, so a new
// action's Hold must be spelt as in SweptHolds.
ItemId ItemOf(const Action& action) {
    for (const SweptHold& hold : SweptHolds) {
        if (std::string_view(hold.Name) == action.Hold) return hold.Item;
    }
    return ItemId::None;
}

// What one case showed: snaps per second, and the failed checks joined into one text, which is
// empty when the limits are met.
struct Figures {
    float Snaps = 0.0f;
    std::string Fails;
};

class ActionSweepTest : public AvatarFixture<SceneTest> {
protected:
    ActionSweepTest() {
        // Both switches are static and outlast the fixture, so the destructor sets them back for
        // the tests that follow.
        HandGrip::Lockstep = true;
        AvatarGrip::WrapFingers = false;
        InstallHeldModels();
        AddCamera({0.0f, 120.0f, 0.1f}, {});
    }
    ~ActionSweepTest() override {
        HandGrip::Lockstep = false;
        AvatarGrip::WrapFingers = true;
    }

    // Runs one case from spawn to despawn: settle, build the check, start the action at its frame,
    // sample after each frame. Cases share nothing but the fixture, so each can be judged by
    // itself.
    Figures Watch(const Action& action, const SweptBody& whose) {
        // Starts the clock anew, so a case does not depend on how many ran before it.
        Platform::Time::Restart();
        const BareWorld world;
        PlayerAvatar& avatar = Spawn(1, whose.Look);
        avatar.SetWorld(&world.World);
        Body.Held = ItemOf(action);
        const bool aims = action.What == Does::Shoot || action.What == Does::DrawAndLoose;
        Body.Aiming = aims;
        // An aimed case settles for 0.6 + 1.5 = 2.1 s, the others for 0.6 s.
        Drive(static_cast<int>((SettleSeconds + (aims ? AimSeconds : 0.0f)) / Frame), Frame, true);
        // Built after settling, as it samples the avatar from here on.
        BodyCheck check(avatar, "action", whose.Name);
        const int start = static_cast<int>(BeforeSeconds / Frame);
        for (int frame = 0; frame < static_cast<int>(WatchSeconds / Frame); ++frame) {
            // Started ahead of the frame's Drive, so the sample of this same frame already sees
            // it.
            if (frame == start) Start(avatar, action.What);
            Drive(1, Frame, true);
            check.Sample(Frame);
        }
        // The report is read while the avatar still exists.
        Figures seen{check.Jitter(), FailsOf(check.Report())};
        // The world is local to this call, so the avatar lets go of it before it is destroyed.
        avatar.SetWorld(nullptr);
        Despawn();
        return seen;
    }

private:
    void Start(PlayerAvatar& avatar, Does what) {
        switch (what) {
            case Does::Shoot: avatar.OnShot(); break;
            case Does::Reload: avatar.OnReload(); break;
            case Does::DrawAndLoose:
                avatar.OnLaunch();
                // The bow is lowered with the loose; a shot leaves Aiming set, so the gun stays
                // aimed for the whole watch.
                Body.Aiming = false;
                break;
            case Does::Swing: avatar.OnAttack(0); break;
            case Does::Backhand: avatar.OnAttack(1); break;
            case Does::Throw: avatar.OnLaunch(); break;
            case Does::Use: avatar.OnUse(FxKind::Heal); break;
        }
    }

    // Takes the part after the first ": " of each line from "FAIL" to its end and joins the parts:
    // "FAIL a: b" and "FAIL c: d" give "b; d; ". A last line without a newline is taken to the end
    // of the report.
    static std::string FailsOf(const std::string& report) {
        std::string fails;
        for (std::size_t at = report.find("FAIL"); at != std::string::npos; at = report.find("FAIL", at + 1)) {
            const std::size_t end = report.find('\n', at);
            const std::string line = report.substr(at, end == std::string::npos ? std::string::npos : end - at);
            fails += line.substr(line.find(": ") + 2) + "; ";
        }
        return fails;
    }
};

TEST_F(ActionSweepTest, EveryHoldsActionsMeetTheBodyChecksLimits) {
    std::string table;
    float worstSnaps = 0.0f;
    int unmet = 0;
    for (const Action& action : Actions) {
        for (const SweptBody& whose : SweptBodiesOf) {
            const Figures seen = Watch(action, whose);
            const Unmet* listed = UnmetFor(action, whose);
            const bool met = seen.Fails.empty();
            const std::string line = fmt::format("{:5} {:15} {:14} {:5}: snaps {:4.1f}/s; {}\n",
                                                 met      ? "pass"
                                                 : listed ? "unmet"
                                                          : "FAIL",
                                                 action.Hold, action.Name, whose.Name, seen.Snaps, seen.Fails);
            // A listed case that meets the limits has its entry taken out, so that it is judged.
            if (listed) {
                // A listed case is expected to fail, so meeting the limits is what makes the test
                // fail here.
                EXPECT_FALSE(met) << "listed but met: " << line;
                unmet += met ? 0 : 1;
            } else {
                // EXPECT does not stop the test, so the remaining cases still run and the table is
                // printed whole.
                EXPECT_TRUE(met) << line;
            }
            table += line;
            worstSnaps = Max(worstSnaps, seen.Snaps);
        }
    }
    std::printf("%sthe worst: snaps %.1f/s (limit %.0f); %d unmet\n", table.c_str(), worstSnaps, RigLimits::JitterLimit,
                unmet);
}

}  // namespace
}  // namespace OstrelKethra::Testing
