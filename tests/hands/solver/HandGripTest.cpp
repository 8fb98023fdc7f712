#include "hands/solver/HandGrip.h"

#include <algorithm>
#include <chrono>
#include <memory>
#include <thread>
#include <vector>

#include "hands/surface/GripSurface.h"
#include "platform/scene/Time.h"
#include "support/Characters.h"
#include "support/SceneTest.h"

namespace OstrelKethra::Testing {
namespace {

using namespace Client;

class HandGripTest : public SceneTest {
protected:
    HandGripTest() : rig(SpawnCharacter(), false) {
        HandGrip::Async = true;
        // A bar across the palm, for the fingers to close on.
        const Vector3 palm = rig.Hand->Position() + rig.PalmNormalW() * 0.02f;
        target.Capsules.push_back({palm - rig.AcrossW() * 0.06f, palm + rig.AcrossW() * 0.06f, 0.015f});
    }

    // A test that stops at a failed assertion leaves the switches as the next test expects them all the same.
    ~HandGripTest() override {
        HandGrip::Lockstep = false;
        HandGrip::BlendTime = blendTime;
    }

    // Where every finger rests on it, and a hand 4 mm further off rests better closed anew than as it was.
    void LayBarUnderTheFingers() {
        const Vector3 bar = rig.Hand->Position() + rig.AlongW() * rig.PalmLengthW() + rig.PalmNormalW() * 0.03f;
        target.Capsules = {{bar - rig.AcrossW() * 0.06f, bar + rig.AcrossW() * 0.06f, 0.015f}};
    }

    // Further from the palm.
    void MoveBarOff(float metres) {
        for (GripCapsule& finger : target.Capsules) {
            finger.A += rig.PalmNormalW() * metres;
            finger.B += rig.PalmNormalW() * metres;
        }
    }

    // Until the hand has an answer, as frames would go by. However long a busy machine keeps the workers from it, the
    // answer is waited for; only a solve that never ends gives up.
    static bool Settles(HandGrip& grip, GripTarget& target) {
        constexpr auto NeverEnds = std::chrono::minutes(2);
        const auto giveUp = std::chrono::steady_clock::now() + NeverEnds;
        while (std::chrono::steady_clock::now() < giveUp) {
            if (grip.Apply(target, {}, 1.0f)) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return false;
    }

    // Two hands close on the bar under the fingers, one solved again once it keeps still and one not; `setUp` tunes
    // both. After `move` and ten frames, each after `creep`, the first holds the bar anew and the second as it first
    // did.
    template <class SetUp, class Move, class Creep = void (*)()>
    void ExpectOnlyTheRefiningHandRegrips(
        SetUp setUp, Move move, Creep creep = [] {}) {
        HandGrip::Async = false;
        HandGrip::BlendTime = 0.0f;
        LayBarUnderTheFingers();
        const auto gripOf = [&](bool refines) {
            HandGrip grip(rig);
            setUp(grip);
            grip.RefinesWhenStill = refines;
            return grip;
        };
        HandGrip refining = gripOf(true), keeping = gripOf(false);
        ASSERT_TRUE(refining.Apply(target, {}, 1.0f));
        ASSERT_TRUE(keeping.Apply(target, {}, 1.0f));
        const PerJoint<float> first = refining.Flex();

        move();
        for (int frame = 0; frame < 10; ++frame) {
            Platform::Time::Advance(1.0f / 60.0f);
            creep();
            ASSERT_TRUE(refining.Apply(target, {}, 1.0f));
            ASSERT_TRUE(keeping.Apply(target, {}, 1.0f));
        }
        EXPECT_NE(refining.Flex(), first);
        EXPECT_EQ(keeping.Flex(), first);
    }

    const float blendTime = HandGrip::BlendTime;
    HandRig rig;
    GripTarget target;
};

TEST_F(HandGripTest, HandsDestroyedInMidSolveLeaveTheirPlacesToOthers) {
    ASSERT_TRUE(rig.Valid);
    // Each starts a solve when a place is free, and is gone before it ends, its copy of the rig with it.
    int started = 0;
    for (int hand = 0; hand < 3 * HandGrip::MaxJobs; ++hand) {
        HandGrip doomed(rig);
        EXPECT_FALSE(doomed.Apply(target, {}, 1.0f));
        started += doomed.Busy() ? 1 : 0;
    }
    EXPECT_GE(started, HandGrip::MaxJobs);
    HandGrip survivor(rig);
    EXPECT_TRUE(Settles(survivor, target));
}

TEST_F(HandGripTest, HandsSolvingAtOnceEachGetTheirOwnAnswer) {
    std::vector<std::unique_ptr<HandGrip>> hands;
    for (int hand = 0; hand < 4; ++hand) hands.push_back(std::make_unique<HandGrip>(rig));
    for (auto& hand : hands) EXPECT_TRUE(Settles(*hand, target));
    for (auto& hand : hands) EXPECT_EQ(hand->Flex(), hands.front()->Flex());
}

// However quickly the workers answer, no more than so many solves start in one frame, and each hand has its answer the
// next frame: a busy machine and an idle one pose the hands alike.
TEST_F(HandGripTest, InLockstepSolvesStartAndArriveOnFramesOfTheirOwnNotOnTheWorkersTime) {
    HandGrip::Lockstep = true;
    std::vector<std::unique_ptr<HandGrip>> hands;
    for (int hand = 0; hand < HandGrip::MaxJobs + 1; ++hand) hands.push_back(std::make_unique<HandGrip>(rig));
    for (auto& hand : hands) {
        EXPECT_FALSE(hand->Apply(target, {}, 1.0f));
        std::this_thread::sleep_for(std::chrono::milliseconds(50));  // Long enough for a solve to end.
    }
    const auto busy = [&hands] { return std::ranges::count_if(hands, [](const auto& hand) { return hand->Busy(); }); };
    EXPECT_EQ(busy(), HandGrip::MaxJobs);

    Platform::Time::Advance(1.0f / 60.0f);
    for (int hand = 0; hand < HandGrip::MaxJobs; ++hand) EXPECT_TRUE(hands[hand]->Apply(target, {}, 1.0f)) << hand;
    EXPECT_FALSE(hands.back()->Apply(target, {}, 1.0f));
    Platform::Time::Advance(1.0f / 60.0f);
    EXPECT_TRUE(hands.back()->Apply(target, {}, 1.0f));
}

TEST_F(HandGripTest, AFullCacheIsEmptiedBeforeTheNextAnswer) {
    HandGrip::Async = false;
    HandGrip grip(rig);
    GripRequest request;
    for (request.Version = 0; request.Version < 97; ++request.Version) ASSERT_TRUE(grip.Apply(target, request, 1.0f));
    EXPECT_EQ(grip.CachedAnswers(), 97u);
    EXPECT_TRUE(grip.Apply(target, request, 1.0f));
    EXPECT_EQ(grip.CachedAnswers(), 1u);
    request.Version = 0;
    EXPECT_TRUE(grip.Apply(target, request, 1.0f));
    EXPECT_EQ(grip.CachedAnswers(), 2u);
}

// Placements that share an answer lie millimetres apart. A hand that comes to rest among them is solved again where
// it lies, and then holds the item as it rests best there, not as where it first arrived.
TEST_F(HandGripTest, AHandThatComesToRestIsSolvedAgainWhereItLies) {
    const auto oneAnswerForEveryPlacement = [](HandGrip& grip) {
        grip.PosStep = 1.0f;
        grip.RotStep = 2.0f;
    };
    ExpectOnlyTheRefiningHandRegrips(oneAnswerForEveryPlacement, [&] {
        rig.Hand->SetPosition(rig.Hand->Position() - rig.PalmNormalW() * 0.004f);  // Further from the bar.
    });
}

// A hand that sways on its item never keeps still. Once it has come a little way from where its answer was solved,
// it holds the item as it lies there.
TEST_F(HandGripTest, AHandThatNeverKeepsStillIsSolvedAgainOnceItHasMovedOn) {
    const auto oneAnswerForEveryPlacement = [](HandGrip& grip) {
        grip.PosStep = 1.0f;
        grip.RotStep = 2.0f;
    };
    ExpectOnlyTheRefiningHandRegrips(
        oneAnswerForEveryPlacement, [] {},
        [&] { rig.Hand->SetPosition(rig.Hand->Position() - rig.PalmNormalW() * 0.0002f); });
}

// A hand that sways back and forth inside one answer's reach comes back time and again to places whose answer was
// solved a little way off. Each time, it holds the item as it lies there: solved again only four times, the answer
// kept the fingers as they closed wherever the hand lay last, and a first-person hand moved half a millimetre at a
// time round where it rests on the pickaxe's haft sank its skin more than 3 mm into it at 11 of 75 places.
TEST_F(HandGripTest, AHandThatSwaysBackAndForthHoldsTheItemAsItLiesEachTimeItComesBack) {
    HandGrip::Async = false;
    HandGrip::BlendTime = 0.0f;
    LayBarUnderTheFingers();
    HandGrip grip(rig);
    grip.PosStep = 1.0f;  // One answer for every placement.
    grip.RotStep = 2.0f;
    grip.RefinesWhenStill = true;
    const Vector3 here = rig.Hand->Position();
    for (int frame = 0; frame < 12; ++frame) {
        Platform::Time::Advance(1.0f / 60.0f);
        rig.Hand->SetPosition(here - rig.PalmNormalW() * (frame % 2 == 0 ? 0.0f : 0.002f));
        ASSERT_TRUE(grip.Apply(target, {}, 1.0f));
        HandGrip solvedThere(rig);
        ASSERT_TRUE(solvedThere.Apply(target, {}, 1.0f));
        EXPECT_EQ(grip.Flex(), solvedThere.Flex()) << "frame " << frame;
    }
}

// The fingers of a hand that closes among the other hand's come to rest after its grip was solved, a little way
// off. Once they keep still, the grip is solved again among them, so that the fingers do not stay where the other
// hand's now lie.
TEST_F(HandGripTest, AHandIsSolvedAgainAmongTheOtherHandsFingersOnceTheyRest) {
    ExpectOnlyTheRefiningHandRegrips([](HandGrip&) {}, [&] { MoveBarOff(0.0005f); });
}

// Answers are kept by where the hand lies on the item, whatever the other hand's fingers do. Once those have moved on
// by millimetres, a hand that refines its grip closes among them anew in the next frame, long before it could keep
// still, as a hand that never held the item would.
TEST_F(HandGripTest, AHandIsSolvedAgainAsSoonAsTheOtherHandsFingersHaveMovedOn) {
    HandGrip::Async = false;
    HandGrip::BlendTime = 0.0f;
    LayBarUnderTheFingers();
    HandGrip grip(rig);
    grip.RefinesWhenStill = true;
    ASSERT_TRUE(grip.Apply(target, {}, 1.0f));
    const PerJoint<float> first = grip.Flex();

    MoveBarOff(0.004f);
    Platform::Time::Advance(1.0f / 60.0f);
    ASSERT_TRUE(grip.Apply(target, {}, 1.0f));
    HandGrip fresh(rig);
    ASSERT_TRUE(fresh.Apply(target, {}, 1.0f));
    EXPECT_NE(grip.Flex(), first);
    EXPECT_EQ(grip.Flex(), fresh.Flex());
}

// A hand holds its item once no new answer has come in for a while. Swaying between two places whose answers it has,
// it goes on holding, though its fingers never quite arrive; a place it has no answer for starts the wait again.
TEST_F(HandGripTest, AHandHoldsOnceNoNewAnswerHasComeInForAWhile) {
    HandGrip::Async = false;
    constexpr int Frames = 10;
    constexpr float Seconds = 0.25f;
    constexpr float Frame = 1.0f / 20.0f;
    LayBarUnderTheFingers();
    HandGrip grip(rig);
    const Vector3 here = rig.Hand->Position();
    const Vector3 there = here - rig.PalmNormalW() * 0.004f;
    const auto framesAt = [&](std::initializer_list<Vector3> places, int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            Platform::Time::Advance(Frame);
            rig.Hand->SetPosition(*(places.begin() + frame % static_cast<int>(places.size())));
            grip.Apply(target, {}, 1.0f);
        }
    };
    framesAt({here, there}, 2);  // An answer for each place.
    EXPECT_FALSE(grip.Holds(Frames, Seconds));
    framesAt({here}, Frames - 1);
    EXPECT_FALSE(grip.Holds(Frames, Seconds));
    framesAt({here}, 1);
    EXPECT_TRUE(grip.Holds(Frames, Seconds));
    framesAt({there, here}, 2 * Frames);
    EXPECT_TRUE(grip.Holds(Frames, Seconds));
    framesAt({here - rig.PalmNormalW() * 0.008f}, 1);
    EXPECT_FALSE(grip.Holds(Frames, Seconds));
}

// A hand whose answer wants solving again, as the other hand's fingers have moved on, holds its item only once it has
// the fresh one: not while the workers are taken by other hands' solves and its own has not begun.
TEST_F(HandGripTest, AHandDoesNotHoldWhileItsAnswerWaitsToBeSolvedAgain) {
    HandGrip::Lockstep = true;
    constexpr int Frames = 10;
    constexpr float Seconds = 0.25f;
    constexpr int MostFrames = 200;
    LayBarUnderTheFingers();
    HandGrip grip(rig);
    grip.RefinesWhenStill = true;
    const auto frame = [&] {
        Platform::Time::Advance(1.0f / 20.0f);
        grip.Apply(target, {}, 1.0f);
    };
    const auto holdsWithin = [&](int frames) {
        for (int done = 0; done < frames && !grip.Holds(Frames, Seconds); ++done) frame();
        return grip.Holds(Frames, Seconds);
    };
    ASSERT_TRUE(holdsWithin(MostFrames));

    MoveBarOff(0.002f);
    Platform::Time::Advance(1.0f / 20.0f);
    std::vector<std::unique_ptr<HandGrip>> others;
    for (int other = 0; other < HandGrip::MaxJobs; ++other) {
        others.push_back(std::make_unique<HandGrip>(rig));
        others.back()->Apply(target, {}, 1.0f);  // Begins a solve of its own.
    }
    grip.Apply(target, {}, 1.0f);
    EXPECT_FALSE(grip.Busy());
    EXPECT_FALSE(grip.Holds(Frames, Seconds));

    EXPECT_TRUE(holdsWithin(MostFrames));
}

// A hand that takes another item shows the fingers closed on it from the first answer solved for it, even where the
// hand has moved on from where that answer was solved: not the last item's grip until an answer for the very place
// it has come to arrives, which on a busy machine took seconds.
TEST_F(HandGripTest, AHandThatTakesAnotherItemShowsTheNearestGripSolvedForItNotTheLastItems) {
    HandGrip::Lockstep = true;
    HandGrip::BlendTime = 0.0f;
    HandGrip grip(rig);
    const auto frame = [&](const GripRequest& request) {
        Platform::Time::Advance(1.0f / 60.0f);
        return grip.Apply(target, request, 1.0f);
    };
    target.Surface = GripSurface::Build(GripSurface::TrianglesOf(ItemId::Pistol));
    ASSERT_FALSE(frame({}));
    ASSERT_TRUE(frame({}));
    const PerJoint<float> lastItem = grip.Flex();

    LayBarUnderTheFingers();
    target.Surface = GripSurface::Build(GripSurface::TrianglesOf(ItemId::FlareGun));
    EXPECT_TRUE(frame({}));  // Its solve begins where the hand lies, and the last item's grip shows meanwhile.
    EXPECT_EQ(grip.Flex(), lastItem);
    HandGrip::Async = false;
    HandGrip solvedThere(rig);
    ASSERT_TRUE(solvedThere.Apply(target, {}, 1.0f));
    HandGrip::Async = true;

    rig.Hand->SetPosition(rig.Hand->Position() + rig.AlongW() * 0.01f);  // On to where no answer was solved yet.
    EXPECT_TRUE(frame({}));
    EXPECT_EQ(grip.Flex(), solvedThere.Flex());
}

// A hand that sways on its item shows, until the answer for where it lies comes in, the answer solved nearest to
// there: not whichever came in last, solved wherever the hand was when its solve began, which on a busy machine is
// many frames and millimetres behind.
TEST_F(HandGripTest, ASwayingHandShowsTheAnswerSolvedNearestToWhereItLies) {
    HandGrip::Lockstep = true;
    HandGrip::BlendTime = 0.0f;
    LayBarUnderTheFingers();
    HandGrip grip(rig);
    const auto frameAt = [&](Vector3 place) {
        Platform::Time::Advance(1.0f / 60.0f);
        rig.Hand->SetPosition(place);
        return grip.Apply(target, {}, 1.0f);
    };
    // Come to rest there, the hand has its answer two frames later.
    const auto solvedOn = [&](Vector3 place) {
        for (int frame = 0; frame < 3; ++frame) frameAt(place);
    };
    const Vector3 here = rig.Hand->Position();
    const Vector3 off = here - rig.PalmNormalW() * 0.004f;  // Where the fingers close further.
    const Vector3 along = rig.AlongW() * 0.004f;            // To placements whose answers are not solved yet.
    solvedOn(here);
    const PerJoint<float> solvedHere = grip.Flex();
    solvedOn(off);
    const PerJoint<float> solvedOff = grip.Flex();
    ASSERT_NE(solvedHere, solvedOff);

    EXPECT_TRUE(frameAt(here + along));
    EXPECT_EQ(grip.Flex(), solvedHere);
    EXPECT_TRUE(frameAt(off - along));
    EXPECT_EQ(grip.Flex(), solvedOff);
}

// A solve begun where a hand only passes would come in after it had gone, and keep the hand from beginning the solve of
// where it comes to rest. So a hand that has a grip to show puts its solve off while it moves on by more than a key's
// step in the frames that an answer takes to come in, but not for ever.
TEST_F(HandGripTest, AHandThatMovesOnFasterThanItsAnswersComeInPutsItsSolveOff) {
    HandGrip::Lockstep = true;
    LayBarUnderTheFingers();
    HandGrip grip(rig);
    const auto frameAt = [&](Vector3 place) {
        Platform::Time::Advance(1.0f / 60.0f);
        rig.Hand->SetPosition(place);
        grip.Apply(target, {}, 1.0f);
    };
    const Vector3 here = rig.Hand->Position();
    const Vector3 step = rig.AlongW() * 0.004f;  // A frame, further than a key's step.
    frameAt(here);
    EXPECT_TRUE(grip.Busy());  // Nothing to show yet: solved at once, however it moves.
    frameAt(here);
    frameAt(here);
    ASSERT_FALSE(grip.Busy());

    int frame = 1;
    for (; frame <= 12; ++frame) {
        frameAt(here + step * static_cast<float>(frame));
        EXPECT_FALSE(grip.Busy()) << "frame " << frame;
    }
    frameAt(here + step * static_cast<float>(frame));
    EXPECT_TRUE(grip.Busy());  // Put off for so long, it is solved on the way.
    frameAt(here + step * static_cast<float>(frame));
    frameAt(here + step * static_cast<float>(frame));
    EXPECT_FALSE(grip.Busy());

    frameAt(here + step * static_cast<float>(++frame));
    EXPECT_FALSE(grip.Busy());
    frameAt(here + step * static_cast<float>(frame));
    EXPECT_TRUE(grip.Busy());  // Come to rest.
}

// The same for a hand that blends between two grips, as a trigger finger does while it is pulled: both ends stand in
// from the new item, where before the first end took its stand-in, the second then found none, and nothing was shown
// but the last item's fingers.
TEST_F(HandGripTest, ABlendingHandThatTakesAnotherItemShowsBothEndsSolvedForIt) {
    HandGrip::Lockstep = true;
    HandGrip::BlendTime = 0.0f;
    HandGrip grip(rig);
    const GripRequest rest{}, spread{.Fan = 30.0f};
    const auto frames = [&](int count) {
        for (int frame = 0; frame < count; ++frame) {
            Platform::Time::Advance(1.0f / 60.0f);
            grip.ApplyBlend(target, rest, spread, 0.5f, 1.0f);
        }
    };
    const GripSurfacePtr pistol = GripSurface::Build(GripSurface::TrianglesOf(ItemId::Pistol));
    const GripSurfacePtr flareGun = GripSurface::Build(GripSurface::TrianglesOf(ItemId::FlareGun));
    const std::vector<GripCapsule> pistolBar = target.Capsules;
    LayBarUnderTheFingers();
    const std::vector<GripCapsule> flareGunBar = target.Capsules;

    target.Surface = flareGun;
    frames(3);
    const PerJoint<float> onTheFlareGun = grip.Flex();
    target.Surface = pistol;
    target.Capsules = pistolBar;
    frames(3);
    ASSERT_NE(grip.Flex(), onTheFlareGun);

    target.Surface = flareGun;
    target.Capsules = flareGunBar;
    rig.Hand->SetPosition(rig.Hand->Position() + rig.AlongW() * 0.01f);  // Where neither end was solved yet.
    frames(1);
    EXPECT_EQ(grip.Flex(), onTheFlareGun);
}

// A knuckle that bends and spreads at once, as the hand eases into a new grip, turns no further in a frame than one
// that only bends.
TEST_F(HandGripTest, AJointEasingBothWaysAtOnceTurnsNoFurtherInAFrameThanTheLimit) {
    HandGrip::Async = false;
    HandGrip grip(rig);
    // A thicker bar further from the palm and out along it, that the spread fingers close on less far.
    GripTarget thick;
    const Vector3 beyond = rig.Hand->Position() + rig.AlongW() * 0.06f + rig.PalmNormalW() * 0.05f;
    thick.Capsules.push_back({beyond - rig.AcrossW() * 0.06f, beyond + rig.AcrossW() * 0.06f, 0.03f});
    ASSERT_TRUE(grip.Apply(thick, {.Fan = 30.0f}, 1.0f));

    float most = 0.0f;
    bool bentAndSpread = false;
    for (int frame = 0; frame < 30; ++frame) {
        const PerJoint<float> flex = grip.Flex(), side = grip.Side();
        std::array<Quaternion, HandRig::Count> before{};
        for (int joint = 0; joint < HandRig::Count; ++joint) before[joint] = rig.Bone[joint]->LocalRotation();
        Platform::Time::Advance(1.0f / 30.0f);
        ASSERT_TRUE(grip.Apply(target, {}, 1.0f));
        for (int joint = 0; joint < HandRig::Count; ++joint) {
            const float dot = Min(std::abs(Quaternion::Dot(before[joint], rig.Bone[joint]->LocalRotation())), 1.0f);
            const float turn = 2.0f * AcosDeg(dot);
            most = Max(most, turn);
            // A joint that both bends and spreads in the frame, and turns as far as the limit.
            bentAndSpread |= std::abs(grip.Flex()[joint] - flex[joint]) > 0.25f &&
                             std::abs(grip.Side()[joint] - side[joint]) > 1.0f && turn > 4.9f;
        }
    }
    EXPECT_TRUE(bentAndSpread);
    EXPECT_LT(most, 5.01f);
}

}  // namespace
}  // namespace OstrelKethra::Testing
