/*
 * A stick wolf of plain nodes and simple clips is registered as the wolf's model, and the cases
 * drive it through the animal view. Each changes the wolf's flags or state, raises an event or
 * sets a speed, plays some time and then reads clip weights or bone positions. The clips move
 * nothing but the spine, so a turned neck or a foot on a slope is the view's own work. The
 * registered models and the forced clip are shared state, which the fixture resets at the end.
 */
#include <gtest/gtest.h>

#include "creatures/AnimalStage.h"
#include "creatures/animals/imported/RealAnimalModels.h"
#include "platform/anim/ClipPlayer.h"
#include "platform/render/Primitives.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/resources/Resources.h"
#include "shared/combat/hits/AnimalHits.h"
#include "support/SceneTest.h"

namespace OstrelKethra::Client {
namespace {

using namespace Testing;

constexpr int WolfId = 2;

// A stick wolf that faces backwards, whose clips carry a take's name and only rock its spine.
void BuildWolf(Node* root) {
    // Taken by position, so entry 3 of the list has to be the wolf.
    const RealAnimalModels::Model& wolf = RealAnimalModels::All()[3];
    Node* spine = Node::Create("Spine", root, {0, 0.7f, 0});
    Node::Create("Wolf_Head", Node::Create("Neck", spine, {0, 0.1f, -0.4f}), {0, 0.1f, -0.2f});
    for (int leg = 0; leg < 4; ++leg) {
        // Legs 0 and 1 stand at the head's end, 2 and 3 at the tail's; even ones are at x 0.2, odd
        // ones at -0.2.
        Node* bone = Node::Create(std::string(wolf.LegRoots[leg]), spine,
                                  {leg % 2 == 0 ? 0.2f : -0.2f, 0, leg < 2 ? -0.4f : 0.4f});
        // The drops of 0.3, 0.3 and 0.1 add up to the spine's height of 0.7, so the toes rest at
        // 0. The shift of 0.15 and back keeps the leg bent.
        bone = Node::Create("Knee", bone, {0, -0.3f, 0.15f});
        bone = Node::Create("Ankle", bone, {0, -0.3f, -0.15f});
        Node::Create("Toe" + std::to_string(leg), bone, {0, -0.1f, 0});
    }
    Node::Create("wolf_LOD0", root)
        ->AddComponent<SkinnedMeshRenderer>(Primitives::Cube(), std::vector<MaterialPtr>{},
                                            std::vector<Handle<Node>>{spine});

    ClipPlayer* player = root->AddComponent<ClipPlayer>();
    for (const RealAnimalModels::Clip& info : wolf.Clips) {
        const auto clip = std::make_shared<AnimationClip>(
            AnimationClip{"Take 1|" + std::string(info.Name), info.Length, info.Loop, {}, {}});
        clip->Track("Spine").Rotation.Add(0.0f, {});
        // Only death rolls the spine, to 90 degrees at its end, so the spine's angle tells how far
        // that clip has gone.
        clip->Track("Spine").Rotation.Add(info.Length, Quaternion::Euler(0, 0, info.Name == "death" ? 90.0f : 0.0f));
        player->AddClip(clip);
    }
}

struct ImportedAnimals : SceneTest, AnimalStage {
    ImportedAnimals() {
        Resources::RegisterModel("RealAnimals/wolf", BuildWolf);
        RealAnimalModels::SetEnabled(true);
    }

    ~ImportedAnimals() override {
        // Static, so a clip forced by one case would otherwise play in the next.
        AnimalView::ForceClip.clear();
        Resources::Reset();
        RealAnimalModels::SetEnabled(true);
    }

    const ClipState& Clip(std::string_view name) const {
        // Dereferenced unchecked: the name must be one of the wolf's clips, given without the
        // take's prefix.
        return *Part(WolfId, "wolf").GetComponent<ClipPlayer>()->Find(name);
    }
    // The head is built facing backwards, so it reads 180 when the wolf looks straight ahead. A
    // reading of 245 gives 65.
    float HeadYaw() const { return DeltaAngle(180.0f, Part(WolfId, "Wolf_Head").EulerAngles().Y); }

    // Initialised before the constructor's body registers the model, so the model must not be
    // needed before the first Play.
    RemoteAnimal& Wolf = AddAnimal(WolfId, AnimalKind::Wolf, 0, 0);
};

TEST_F(ImportedAnimals, AModelIsUsedWhereThereIsOneAndTheHitModelFollows) {
    AddAnimal(3, AnimalKind::Bear, 5, 0);
    Play(FrameTime);
    // The head is built at z -0.6, so a positive z shows that the model was turned round.
    EXPECT_GT(Part(WolfId, "Wolf_Head").Position().Z, 0.4f);
    EXPECT_EQ(Part(WolfId, "wolf_LOD0").GetComponent<Renderer>()->GetMaterial()->Name, "wolf 0");
    // No model is registered for the bear, which keeps the generated body with its torso.
    EXPECT_TRUE(View.RootOf(3)->FindDeep("Torso"));
    EXPECT_TRUE(AnimalHits::UseRealBodies());

    RealAnimalModels::SetEnabled(false);
    EXPECT_FALSE(AnimalHits::UseRealBodies());
    EXPECT_FALSE(RealAnimalModels::Get(AnimalKind::Wolf, true));
    // With the registration gone, enabling models again finds none, and the hit model stays with
    // the generated bodies.
    Resources::Reset();
    RealAnimalModels::SetEnabled(true);
    EXPECT_FALSE(AnimalHits::UseRealBodies());
}

TEST_F(ImportedAnimals, GaitsBlendInStepWithTheSpeed) {
    Play(0.5f);
    EXPECT_EQ(Clip("idle").Weight, 1.0f);
    Play(2.0f, 3.5f);
    EXPECT_FALSE(Clip("idle").Enabled);
    EXPECT_GT(Min(Clip("walk").Weight, Clip("run").Weight), 0.1f);
    // Phases are compared as angles so that they wrap: 0.99 and 0.01 lie 7.2 degrees apart, not
    // 352.8.
    EXPECT_NEAR(DeltaAngle(360.0f * Clip("walk").NormalizedTime(), 360.0f * Clip("run").NormalizedTime()), 0.0f, 0.5f);
}

TEST_F(ImportedAnimals, ABiteOrAWinceInterruptsTheGaitAndAScriptOverridesAll) {
    Play(0.5f);
    View.Attack(WolfId);
    Play(0.5f);
    // Either bite may be picked, so their weights are added.
    EXPECT_EQ(Clip("attack").Weight + Clip("attack2").Weight, 1.0f);
    Play(1.5f);
    View.Hit({}, false);
    Play(0.2f);
    EXPECT_EQ(Clip("hit").Weight, 1.0f);

    AnimalView::ForceClip = "jump";
    Play(2.0f);
    EXPECT_EQ(Clip("jump").Weight, 1.0f);
    EXPECT_LT(Clip("jump").Time, 1.0f);
}

TEST_F(ImportedAnimals, ACorpseIsFoundLyingStill) {
    // Set before the first Play, so the wolf is first seen dead and must lie at the clip's end at
    // once, without falling.
    Wolf.Flags |= AnimalFlags::Dead;
    Play(3 * FrameTime);
    EXPECT_EQ(Clip("death").Weight, 1.0f);
    EXPECT_NEAR(Part(WolfId, "Spine").LocalEulerAngles().Z, 90.0f, 0.1f);
}

TEST_F(ImportedAnimals, WithoutAClipForRisingItDiesBackwards) {
    Game.AnimalKnocked.Raise(WolfId, 1.0f, 0.0f, 2.0f, 1.0f, 0.0f);
    Play(2.5f);
    // Half way back after 2.5 seconds fits two seconds down and one of rising; a second later it
    // idles.
    EXPECT_NEAR(Clip("death").NormalizedTime(), 0.5f, 0.05f);
    EXPECT_LT(Clip("death").Speed, 0.0f);
    Play(1.0f);
    EXPECT_EQ(Clip("idle").Weight, 1.0f);
}

TEST_F(ImportedAnimals, AllFourFeetReachASideSlope) {
    // Across the 0.4 between left and right feet the ground differs by 0.16, so the legs must
    // reach unequally.
    Shape([](float x, float) { return 200.0f + 0.4f * x; });
    Play(3.0f);
    for (int leg = 0; leg < 4; ++leg)
        EXPECT_NEAR(HeightOverGround(Part(WolfId, "Toe" + std::to_string(leg)).Position()), 0.0f, 0.01f) << leg;
}

TEST_F(ImportedAnimals, TheNeckTurnsToThePlayerWithinItsLimitsAndBack) {
    Wolf.Flags |= AnimalFlags::Noticed;
    Game.RenderX = 10.0f;
    Game.RenderY = GroundLevel - 0.6f;
    Play(3.0f);
    EXPECT_NEAR(HeadYaw(), 65.0f, 0.5f);
    // Fleeing ends the look although the Noticed flag is still set.
    Wolf.State = AnimalState::Flee;
    Play(3.0f);
    EXPECT_NEAR(HeadYaw(), 0.0f, 0.1f);
}

}  // namespace
}  // namespace OstrelKethra::Client
