/*
 * Checks the bodies that an animal view draws against the animals, vehicles and events that the
 * tests put into the staged game. A test changes that state by hand and then calls Play, which
 * moves the animals and steps whole frames, so a change shows in the view only after at least one
 * frame. The checks then read the nodes of the drawn body: its root, its roll and the ends of its
 * legs. The picture tests run on the same stage, but save contact sheets instead of checking
 * values.
 */
#include <gtest/gtest.h>

#include "creatures/AnimalStage.h"
#include "creatures/animals/AnimalHitDebug.h"
#include "creatures/animals/built/GaitStyle.h"
#include "creatures/animals/models/AnimalMeshes.h"
#include "platform/render/RenderStats.h"
#include "shared/combat/animals/Animals.h"
#include "shared/combat/hits/AnimalHits.h"
#include "support/MathChecks.h"
#include "support/SceneTest.h"

namespace OstrelKethra::Client {
namespace {

using namespace Testing;

// Rises by 0.3 for each unit of z and is level along x: the height is 100 at z = 0 and 103 at z =
// 10.
float Hillside(float, float z) {
    return 100.0f + 0.3f * z;
}

// SceneTest is named first among the bases, so it is constructed before the stage and destroyed
// after it.
struct BuiltAnimals : SceneTest, AnimalStage {
    // The end of the leg's lowest segment.
    Vector3 FootOf(const RemoteAnimal& animal, int leg) const {
        // Legs 0 and 1 use the front measures and the others the hind ones. The length is measured
        // in the segment's own space, so TransformPoint brings in the body's scale and pose.
        const AnimalModel& model = AnimalMeshes::Get(animal.Kind, animal.Male());
        return Part(animal.Id, "Foot" + std::to_string(leg))
            .TransformPoint(Vector3::Down * (leg < 2 ? model.Front : model.Hind).Lower.Length);
    }

    // The difference from zero gives the roll a sign: an angle of 276 degrees reads as -84, which
    // tells a fall to one side from a fall to the other.
    float Roll(int animalId) const { return DeltaAngle(0.0f, Part(animalId, "Body").LocalEulerAngles().Z); }
};

TEST_F(BuiltAnimals, OnlyADeersSexesHaveModelsOfTheirOwn) {
    for (const AnimalKind kind : EnumValues<AnimalKind>()) {
        // Compares addresses, not contents: sexes that share a model must get the very same
        // object.
        const bool shared = &AnimalMeshes::Get(kind, true) == &AnimalMeshes::Get(kind, false);
        EXPECT_EQ(shared, kind != AnimalKind::Deer) << NameOf(kind);
    }
}

TEST_F(BuiltAnimals, ABodyFollowsItsAnimalFromFirstSightUntilItIsForgotten) {
    RemoteAnimal& deer = AddAnimal(4, AnimalKind::Deer, 0, 0);
    Play(FrameTime);
    const Handle<Node> stag = View.RootOf(4);
    const float stagScale = stag->LocalScale().X;
    EXPECT_EQ(Part(4, "Head").Layer(), 25);

    // Clearing the flags turns the stag into a female, which needs another model. The view must
    // swap the body within a frame and hide the old one, and the new one stands at 0.92 of the
    // stag's scale.
    deer.Flags = 0;
    Play(FrameTime);
    EXPECT_NE(View.RootOf(4), stag.Get());
    EXPECT_FALSE(stag->ActiveSelf());
    EXPECT_NEAR(View.RootOf(4)->LocalScale().X, stagScale * 0.92f, 1e-5f);

    // An animal that is out of sight but still known has no centre to aim at. Once it is gone from
    // the game, its root is no longer found either, and no body may be left showing.
    deer.Visible = false;
    Play(FrameTime);
    EXPECT_FALSE(View.TryGetCentre(4));
    Game.Animals.clear();
    Play(FrameTime);
    EXPECT_EQ(View.RootOf(4), nullptr);
    for (const Node* body : Root->Children()) EXPECT_FALSE(body->ActiveSelf());
}

// An animal coming into range takes over the hidden body of one that left, if it fits, and stands as a body built for
// it would.
TEST_F(BuiltAnimals, ABodyGoneOutOfRangeIsTakenOverByTheNextThatFitsWithoutBuildingAnything) {
    AddAnimal(4, AnimalKind::Deer, 0, 0);
    AddAnimal(5, AnimalKind::Boar, 3, 0);
    Play(0.5f);
    const Handle<Node> stag = View.RootOf(4);
    Game.Animals.clear();
    Play(FrameTime);

    AddAnimal(9, AnimalKind::Deer, 6, 2).State = AnimalState::Wander;
    // The count starts after AddAnimal, so what the test itself allocates for the new animal is
    // left out and only the view's frame is measured.
    const std::int64_t before = MemoryStats::BytesAllocatedByThisThread();
    Play(FrameTime);
    EXPECT_EQ(MemoryStats::BytesAllocatedByThisThread() - before, 0);
    EXPECT_EQ(View.RootOf(9), stag.Get());
    Play(0.5f);
    const Vector3 renewedFoot = FootOf(*Game.Animals[9], 1);
    const Vector3 renewedScale = stag->LocalScale();

    // Clearing the view keeps the old stag from being taken over again, so the same animal gets a
    // new body to compare with. It has the same id and place, and is played for one frame and half
    // a second as before, so that both are caught at the same moment of their movement.
    View.Clear();
    Game.Animals.clear();
    AddAnimal(9, AnimalKind::Deer, 6, 2).State = AnimalState::Wander;
    Play(FrameTime + 0.5f);
    EXPECT_NE(View.RootOf(9), stag.Get());
    EXPECT_EQ(View.RootOf(9)->LocalScale(), renewedScale);
    EXPECT_TRUE(Near(FootOf(*Game.Animals[9], 1), renewedFoot, 1e-3f));
}

TEST_F(BuiltAnimals, EveryKindStandsWithItsFeetOnASlope) {
    Shape(Hillside);
    for (const AnimalKind kind : EnumValues<AnimalKind>()) {
        const RemoteAnimal& animal = AddAnimal(1, kind, 0, 0);
        Play(0.5f);
        for (int leg = 0; leg < AnimalLegCount; ++leg)
            EXPECT_NEAR(HeightOverGround(FootOf(animal, leg)), StyleOf(kind).FootClearance, 0.06f)
                << NameOf(kind) << leg;
    }
}

TEST_F(BuiltAnimals, AWalkingFootStaysWhereItIsPutDown) {
    // A boar's walking stride is longer than its legs reach, so a foot lifts before its stance ends. It may leave the
    // ground early, but it never slides along it.
    const RemoteAnimal& boar = AddAnimal(1, AnimalKind::Boar, 0, 0);
    const float speed = Animals::Get(boar.Kind).WalkSpeed;
    // Two seconds of walking come first, so that the start from standing is not measured.
    Play(2.0f, speed);
    // The clearance is given for an unscaled body, so it is multiplied by the scale of this one.
    const float standing = StyleOf(boar.Kind).FootClearance * View.RootOf(1)->LocalScale().X;
    const auto onGround = [&](Vector3 foot) { return HeightOverGround(foot) < standing + 0.002f; };
    int grounded = 0;
    for (int frame = 0; frame < 120; ++frame) {
        const Vector3 before = FootOf(boar, 0);
        Play(FrameTime, speed);
        const Vector3 after = FootOf(boar, 0);
        // Only frames that begin and end with the foot on the ground count, since a foot in the
        // air is meant to move.
        if (!onGround(before) || !onGround(after)) continue;
        ++grounded;
        EXPECT_LT(Vector3::Distance(after, before), 0.1f * speed * FrameTime) << frame;
    }
    // Without this, a foot that never touched the ground would pass. At least 49 of the 120 frames
    // must count.
    EXPECT_GT(grounded / 120.0, 0.4);
}

TEST_F(BuiltAnimals, AFarBodyIsCarriedEveryFrameButPosedSeldom) {
    const RemoteAnimal& wolf = AddAnimal(1, AnimalKind::Wolf, 0, 0);
    // Pairs the camera's distance with the poses expected in 60 frames: every frame at 30, every
    // fourth at 50 and every tenth at 100. A change in the leg's rotation is taken as a pose,
    // while the root's position must match the animal after each count.
    for (const auto& [distance, posesASecond] : {std::pair{30.0f, 60}, {50.0f, 15}, {100.0f, 6}}) {
        CameraOffset = Vector3::Right * distance;
        Play(1.0f, 5.0f);
        int poses = 0;
        for (int frame = 0; frame < 60; ++frame) {
            const Quaternion before = Part(1, "Leg0").LocalRotation();
            Play(FrameTime, 5.0f);
            poses += Part(1, "Leg0").LocalRotation() != before;
        }
        EXPECT_NEAR(poses, posesASecond, 3) << distance;
        EXPECT_EQ(View.RootOf(1)->Position().Z, wolf.Z);
    }
}

TEST_F(BuiltAnimals, OneThatDiesRunningFallsAndSlidesButACorpseIsFoundLying) {
    RemoteAnimal& runner = AddAnimal(2, AnimalKind::Deer, 0, 0);
    Play(2.0f, 8.0f);
    // The runner dies while its body is on show, whereas the other deer is dead when first seen.
    // One frame later the first is still upright and the second already lies at its final angle.
    runner.Flags |= AnimalFlags::Dead;
    AddAnimal(3, AnimalKind::Deer, 5, 0, AnimalFlags::Dead);
    Play(FrameTime);
    EXPECT_NEAR(Roll(2), 0.0f, 1.0f);
    EXPECT_NEAR(Roll(3), -84.0f, 0.1f);

    Play(2.0f);
    EXPECT_NEAR(Roll(2), 84.0f, 0.1f);
    // Play moves nobody at its default speed of zero, so the half unit is the drawn body's slide
    // beyond where the animal is.
    EXPECT_NEAR(View.RootOf(2)->Position().Z - runner.Z, 0.5f, 1e-3f);
    for (int leg = 0; leg < AnimalLegCount; ++leg) EXPECT_NEAR(HeightOverGround(FootOf(runner, leg)), 0.075f, 0.05f);
}

TEST_F(BuiltAnimals, AKnockedAnimalFallsTheWayItIsPushedAndRisesUnlessItDies) {
    AddAnimal(2, AnimalKind::Boar, 0, 0);
    RemoteAnimal& doomed = AddAnimal(4, AnimalKind::Boar, 3, 0);
    for (const int id : {2, 4}) Game.AnimalKnocked.Raise(id, -1.0f, 0.0f, 3.0f, 1.5f, 2.0f);
    Play(2.0f);
    EXPECT_NEAR(Roll(2), -84.0f, 0.1f);
    // Marked dead while it lies: 4.6 seconds after the push the living boar is upright again, and
    // this one has kept its roll.
    doomed.Flags |= AnimalFlags::Dead;
    Play(2.6f);
    EXPECT_NEAR(Roll(2), 0.0f, 0.1f);
    EXPECT_NEAR(Roll(4), -84.0f, 0.1f);
}

TEST_F(BuiltAnimals, OnlyTheNearestBodyInRangeFlinches) {
    AddAnimal(1, AnimalKind::Wolf, 0, 0);
    AddAnimal(2, AnimalKind::Wolf, 2, 0);
    Play(FrameTime);
    // The first hit lies 3 from the nearer wolf and must move neither. The second lies 1.2 from
    // the first wolf and 0.8 from the other, so only the latter may roll.
    View.Hit({-3.0f, 0, 0}, false);
    View.Hit({1.2f, 0, 0}, false);
    Play(FrameTime);
    EXPECT_EQ(Roll(1), 0.0f);
    EXPECT_GT(std::abs(Roll(2)), 4.0f);
}

TEST_F(BuiltAnimals, ABodyMakesRoomForAVehicleAndDriftsBack) {
    AddAnimal(1, AnimalKind::Boar, 0.5f, 0);
    ClientVehicle& buggy = *(Game.Vehicles[1] = std::make_shared<ClientVehicle>());
    buggy.Visible = true;
    buggy.State.Pos = {0, GroundLevel + 0.72f, 0};
    // Six frames are enough to push the body from 0.5 past 0.9. Only the drawn root gives way; the
    // animal's own position stays, and the body has to come back to exactly that.
    Play(0.1f);
    EXPECT_GT(View.RootOf(1)->Position().X, 0.9f);
    buggy.Visible = false;
    Play(4.0f);
    EXPECT_EQ(View.RootOf(1)->Position().X, 0.5f);
}

TEST_F(BuiltAnimals, TheHitCapsulesLieOnTheDrawnBody) {
    for (const AnimalKind kind : EnumValues<AnimalKind>()) {
        const RemoteAnimal& animal = AddAnimal(6, kind, 0, 0);
        Play(FrameTime);
        // The centre of the head's capsule is found from the kind and id alone, then scaled and
        // placed in the world. It must fall inside the bounds of the drawn head, so hits and
        // drawing have to agree on scale as well as on pose.
        const Vec3 head = AnimalHits::PartCentre(kind, animal.Id, true, AnimalPose::Standing, AnimalHitPart::Head);
        const Vec3 inWorld =
            AnimalHits::ToWorld(head, AnimalHits::Scale(kind, animal.Id, true), animal.Position(), 0.0f);
        const Bounds drawnHead =
            AnimalMeshes::Get(kind, animal.Male()).Head->LocalBounds().Transformed(Part(6, "Head").LocalToWorld());
        EXPECT_TRUE(drawnHead.Contains(ToVector3(inWorld))) << NameOf(kind);
    }
}

struct AnimalPictures : RenderTest, AnimalStage {
    void SetUp() override {
        if (!PicturesWanted()) GTEST_SKIP();
        AddDaylight({42.0f, 235.0f, 0.0f});
        Cam->Background = {0.55f, 0.68f, 0.82f};
        Cam->FieldOfView = 46.0f;
    }

    void Snap(std::string label) {
        AnimalHitDebug::Draw(Game, Cam->GetNode()->Position());
        Sheet.Add(std::move(label), CaptureScreen(380, 290));
    }

    // Each test takes five pictures of a kind, so with five to a row every kind has a row of its
    // own.
    ContactSheet Sheet{5};
};

TEST_F(AnimalPictures, OnLevelGround) {
    DrawGround({0.38f, 0.44f, 0.26f});
    for (const AnimalKind kind : EnumValues<AnimalKind>()) {
        RemoteAnimal& animal = AddAnimal(2, kind, 0, 0);
        animal.State = AnimalState::Wander;
        Play(0.5f);
        Snap("standing");
        AnimalHitDebug::On = true;
        Play(FrameTime);
        Snap("hit capsules");
        animal.State = AnimalState::Graze;
        Play(1.5f);
        Snap("grazing");
        animal.Flags |= AnimalFlags::Dead;
        Play(2.0f);
        Snap("hit capsules");
        // The switch is not part of the stage, so it is turned off again here; otherwise the
        // capsules would show in the pictures that follow.
        AnimalHitDebug::On = false;
        Play(FrameTime);
        Snap("dead");
    }
    Sheet.Save("animals-level");
}

TEST_F(AnimalPictures, OnASlope) {
    Shape(Hillside);
    DrawGround({0.38f, 0.44f, 0.26f});
    for (const AnimalKind kind : EnumValues<AnimalKind>()) {
        RemoteAnimal& animal = AddAnimal(1, kind, 0, 0, 0);
        Play(2.0f, Animals::Get(kind).WalkSpeed);
        Snap("walking");
        Play(2.0f, Animals::Get(kind).RunSpeed);
        Snap("running");
        // Eight more frames catch the same run at another moment of its stride.
        Play(0.13f, Animals::Get(kind).RunSpeed);
        Snap("running");
        animal.State = AnimalState::Attack;
        Play(1.5f);
        View.Attack(1);
        Play(0.3f);
        Snap("lunging");
        Game.AnimalKnocked.Raise(1, 1.0f, 0.0f, 2.0f, 2.0f, 0.0f);
        Play(3.1f);
        Snap("rising");
        // Lets the animal finish rising before the next kind is put on the stage.
        Play(2.0f);
    }
    Sheet.Save("animals-slope");
}

}  // namespace
}  // namespace OstrelKethra::Client
