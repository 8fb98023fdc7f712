// Every item that frees the arms for what it does, swung forehand and backhand or thrown, by another player's body and
// the own body, standing, crouched, walking, walking crouched and sprinting: the holding hand may turn no more than a
// quarter turn in a frame as the arms come back onto the item after the action, and the table gives each case's
// fastest turn then and over the whole action.
#include <fmt/format.h>

#include <cstdio>
#include <string>

#include "avatar/AvatarFixture.h"
#include "avatar/HeldModels.h"
#include "avatar/arms/AvatarGrip.h"
#include "hands/solver/HandGrip.h"
#include "platform/scene/Time.h"
#include "runner/SweptBodies.h"
#include "support/TestWorlds.h"

namespace OstrelKethra::Testing {
namespace {

using namespace Client;

constexpr float SettleSeconds = 1.0f;
constexpr float BeforeSeconds = 0.2f;
constexpr float WatchSeconds = 2.2f;
// Degrees that the hand may turn in a frame coming back, a quarter turn. Taken back whole to the clip's pose for a
// frame, a stone hatchet's hand turned 107.3 degrees onto its haft; turned off the body about one axis and then about
// nearly the opposite one, a thrown spear's 92.6.
constexpr float ReturnTurn = 90.0f;

enum class Does { Swing, Backhand, Throw };

struct Action {
    const char* Name;
    ItemId Item;
    Does What;
};
// The spears' thrust keeps the arms on the item, so only their throw comes back from a clip.
constexpr Action Actions[]{
    {"rock", ItemId::Rock, Does::Swing},
    {"rock", ItemId::Rock, Does::Backhand},
    {"hatchet", ItemId::Hatchet, Does::Swing},
    {"hatchet", ItemId::Hatchet, Does::Backhand},
    {"metal hatchet", ItemId::MetalHatchet, Does::Swing},
    {"metal hatchet", ItemId::MetalHatchet, Does::Backhand},
    {"stone hatchet", ItemId::StoneHatchet, Does::Swing},
    {"stone hatchet", ItemId::StoneHatchet, Does::Backhand},
    {"heavy axe", ItemId::HeavyAxe, Does::Swing},
    {"heavy axe", ItemId::HeavyAxe, Does::Backhand},
    {"pickaxe", ItemId::Pickaxe, Does::Swing},
    {"pickaxe", ItemId::Pickaxe, Does::Backhand},
    {"metal pickaxe", ItemId::MetalPickaxe, Does::Swing},
    {"metal pickaxe", ItemId::MetalPickaxe, Does::Backhand},
    {"stone crusher", ItemId::StoneCrusher, Does::Swing},
    {"stone crusher", ItemId::StoneCrusher, Does::Backhand},
    {"hammer", ItemId::Hammer, Does::Swing},
    {"hammer", ItemId::Hammer, Does::Backhand},
    {"chainsaw", ItemId::Chainsaw, Does::Swing},
    {"chainsaw", ItemId::Chainsaw, Does::Backhand},
    {"club", ItemId::Club, Does::Swing},
    {"club", ItemId::Club, Does::Backhand},
    {"bone club", ItemId::BoneClub, Does::Swing},
    {"bone club", ItemId::BoneClub, Does::Backhand},
    {"machete", ItemId::Machete, Does::Swing},
    {"machete", ItemId::Machete, Does::Backhand},
    {"bone knife", ItemId::BoneKnife, Does::Swing},
    {"bone knife", ItemId::BoneKnife, Does::Backhand},
    {"katana", ItemId::Katana, Does::Swing},
    {"katana", ItemId::Katana, Does::Backhand},
    {"sword", ItemId::Sword, Does::Swing},
    {"sword", ItemId::Sword, Does::Backhand},
    {"spear", ItemId::Spear, Does::Throw},
    {"iron spear", ItemId::IronSpear, Does::Throw},
    {"satchel", ItemId::Satchel, Does::Throw},
    {"blast charge", ItemId::BlastCharge, Does::Throw},
};

const char* NameOf(Does what) {
    switch (what) {
        case Does::Swing: return "swing";
        case Does::Backhand: return "backhand";
        case Does::Throw: return "throw";
    }
    return "";
}

struct Stance {
    const char* Name;
    bool Crouched;
    float Speed;  // Metres a second, straight ahead.
};
constexpr Stance Stances[]{
    {"stand", false, 0.0f}, {"crouch still", true, 0.0f}, {"walk", false, 4.5f},
    {"crouch", true, 2.2f}, {"sprint", false, 7.0f},
};

struct Figures {
    float ReturnTurn = 0.0f;  // Degrees a frame, the fastest.
    float WholeTurn = 0.0f;
};

class ReturnSweepTest : public AvatarFixture<SceneTest> {
protected:
    ReturnSweepTest() {
        HandGrip::Lockstep = true;
        AvatarGrip::WrapFingers = false;
        InstallHeldModels();
        AddCamera({0.0f, 120.0f, 0.1f}, {});
    }
    ~ReturnSweepTest() override {
        HandGrip::Lockstep = false;
        AvatarGrip::WrapFingers = true;
    }

    Figures Watch(const Action& action, const SweptBody& whose, const Stance& stance) {
        Platform::Time::Restart();
        const BareWorld world;
        PlayerAvatar& avatar = Spawn(1, whose.Look);
        avatar.SetWorld(&world.World);
        Body.Held = action.Item;
        Body.Crouched = stance.Crouched;
        for (int frame = 0; frame < static_cast<int>(SettleSeconds / Frame); ++frame) Step(stance);
        Figures seen;
        const int start = static_cast<int>(BeforeSeconds / Frame);
        bool returning = false;
        Quaternion handWas = HandInBody(avatar);
        for (int frame = 0; frame < static_cast<int>(WatchSeconds / Frame); ++frame) {
            if (frame == start) Start(avatar, action.What);
            Step(stance);
            const Quaternion hand = HandInBody(avatar);
            const float turn = Quaternion::Angle(handWas, hand);
            handWas = hand;
            if (frame < start) continue;
            // The arms come back once the clip's action has ended, as the release falls.
            returning = returning || !avatar.Upper().ActionRunning();
            seen.WholeTurn = Max(seen.WholeTurn, turn);
            if (returning) seen.ReturnTurn = Max(seen.ReturnTurn, turn);
        }
        avatar.SetWorld(nullptr);
        Despawn();
        return seen;
    }

private:
    void Step(const Stance& stance) {
        Body.Z += stance.Speed * Frame;
        Drive(1, Frame, true);
    }

    static void Start(PlayerAvatar& avatar, Does what) {
        switch (what) {
            case Does::Swing: avatar.OnAttack(0); break;
            case Does::Backhand: avatar.OnAttack(1); break;
            case Does::Throw: avatar.OnLaunch(); break;
        }
    }

    static Quaternion HandInBody(const PlayerAvatar& avatar) {
        return avatar.Model()->Rotation().Inverse() * avatar.Arms().Main()->Hand->Rotation();
    }
};

TEST_F(ReturnSweepTest, EveryActionHandsTheArmsBackToTheItemWithoutAFlip) {
    std::string table;
    Figures worst;
    for (const Action& action : Actions) {
        for (const SweptBody& whose : SweptBodiesOf) {
            for (const Stance& stance : Stances) {
                const Figures seen = Watch(action, whose, stance);
                const std::string line = fmt::format(
                    "{:4} {:13} {:8} {:5} {:12}: hand {:5.1f}°/frame coming back, {:5.1f} over the action\n",
                    seen.ReturnTurn <= ReturnTurn ? "pass" : "FAIL", action.Name, NameOf(action.What), whose.Name,
                    stance.Name, seen.ReturnTurn, seen.WholeTurn);
                EXPECT_LE(seen.ReturnTurn, ReturnTurn) << line;
                table += line;
                worst.ReturnTurn = Max(worst.ReturnTurn, seen.ReturnTurn);
                worst.WholeTurn = Max(worst.WholeTurn, seen.WholeTurn);
            }
        }
    }
    std::printf("%sthe worst: hand %.1f°/frame coming back (limit %.0f), %.1f over the action\n", table.c_str(),
                worst.ReturnTurn, ReturnTurn, worst.WholeTurn);
}

}  // namespace
}  // namespace OstrelKethra::Testing
