/*
 * Lays animation states out as strips of still pictures, for a person to judge how they move. Each
 * test hands Save a list of strips, and Save takes one figure through them in turn, photographs
 * each state at evenly spaced phases and writes a single sheet. Without a wish for pictures the
 * tests are skipped.
 */
#include <fmt/format.h>

#include "support/Characters.h"
#include "support/Rendering.h"
#include "support/SceneTest.h"

namespace OstrelKethra::Testing {
namespace {

using namespace Client;

// Sets both the sampling and the sheet's columns. With 8, the phases run 0, 0.125 and so on to
// 0.875.
constexpr int Phases = 8;

struct Strip {
    std::string_view State;
    // X goes to MoveX and Y to the forward parameters. An empty pair of braces means standing
    // still, needed where only the yaw is given.
    Vector2 Velocity;
    float Yaw = 270.0f;
};

class MotionSheets : public RenderTest {
protected:
    void SetUp() override {
        if (!PicturesWanted()) GTEST_SKIP();
    }

    // Two states to a row, each from its start to just before its end. `width` is what a picture takes in.
    static void Save(std::string_view name, int layer, float width, std::initializer_list<Strip> strips) {
        // Pictures 1.4 wide give 16 columns, two states to a row; at 3.2 there are 8, so each
        // state has a row to itself.
        ContactSheet sheet(width < 2.0f ? 2 * Phases : Phases);
        Animator& figure = SpawnCharacter();
        figure.SetLayerWeight(layer, 1.0f);
        for (const Strip& strip : strips) {
            // Written for every strip, since the figure is shared and would otherwise keep the
            // previous strip's velocity.
            figure.SetFloat(AnimatorHash("MoveX"), strip.Velocity.X);
            // Both get the same value, so a strip needn't say which of them its state reads.
            for (const char* parameter : {"MoveZ", "SwimMove"})
                figure.SetFloat(AnimatorHash(parameter), strip.Velocity.Y);
            for (int phase = 0; phase < Phases; ++phase) {
                figure.Play(layer, AnimatorHash(strip.State), static_cast<float>(phase) / Phases);
                figure.Evaluate(0.0f);
                // Only a strip's first picture is captioned; the others still take a cell each.
                // The picture is 80 pixels wide per unit of `width`: 112 for 1.4 and 256 for 3.2.
                sheet.Add(phase == 0 ? std::string(strip.State) : "",
                          Photograph(*figure.GetNode(), {.Width = static_cast<int>(width * 80.0f),
                                                         .Height = 170,
                                                         .Yaw = strip.Yaw,
                                                         .Pitch = 8.0f,
                                                         .Frame = Bounds({0.0f, 0.95f, 0.0f}, {0.1f, 1.9f, 0.1f}),
                                                         .Ground = true}));
            }
        }
        sheet.Save(fmt::format("character-{}", name));
    }
};

TEST_F(MotionSheets, Gaits) {
    Save("gaits", 0, 1.4f,
         {{"Locomotion", {0.0f, 1.5f}},
          {"Locomotion", {0.0f, 4.0f}},
          {"Locomotion", {0.0f, 6.8f}},
          {"LocomotionB", {0.0f, 4.0f}, 190.0f},
          {"Locomotion", {3.6f, 0.0f}, 180.0f},
          {"Locomotion", {0.0f, -2.7f}},
          {"Crouch", {0.0f, 1.4f}},
          {"CrouchRifle", {}, 220.0f},
          {"LocomotionHurt", {0.0f, 1.5f}, 230.0f},
          {"LocomotionRifle", {0.0f, 4.0f}, 230.0f},
          {"Swim", {}, 220.0f},
          {"Swim", {0.0f, 1.0f}, 230.0f}});
}

TEST_F(MotionSheets, Moves) {
    Save("moves", 0, 1.4f,
         {{"JumpUp"},
          {"FallLong", {}, 220.0f},
          {"LandSoft"},
          {"LandHard"},
          {"TurnLeft", {}, 180.0f},
          {"CrouchTurnRight", {}, 200.0f},
          {"WalkStart"},
          {"RunStop"},
          {"IdleLook", {}, 180.0f},
          {"StaggerFront"},
          {"StaggerBack"},
          {"StaggerLeft", {}, 180.0f},
          {"PickUp"},
          {"PullPlant"},
          {"LootKneel"},
          {"Drive"}});
}

TEST_F(MotionSheets, Falls) {
    // Wider than the other sheets, because a body lying down stretches far to the side of where it
    // stood.
    Save("falls", 0, 3.2f,
         {{"DeathForward"},
          {"DeathBackward"},
          {"DeathKnees"},
          {"DeathCrouch"},
          {"DeathLeft", {}, 180.0f},
          {"KnockForward"},
          {"KnockBackward"},
          {"GetUpBack"},
          {"GetUpStomach"}});
}

TEST_F(MotionSheets, Actions) {
    // Plays on layer 1, where the blows and the handling of weapons are.
    Save("actions", 1, 1.4f,
         {{"Chop"},
          {"Swing", {}, 220.0f},
          {"Backhand", {}, 220.0f},
          {"Punch"},
          {"Jab"},
          {"Hook", {}, 220.0f},
          {"KnifeStab"},
          {"SpearStab"},
          {"Throw"},
          {"RifleFire"},
          {"PistolAim"},
          {"Equip"},
          {"RifleReload", {}, 220.0f},
          {"DrinkClip"}});
}

}  // namespace
}  // namespace OstrelKethra::Testing
