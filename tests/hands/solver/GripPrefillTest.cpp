#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <optional>
#include <stdexcept>

#include "hands/solver/GripPrefill.h"
#include "hands/solver/GunRests.h"
#include "hands/solver/HandContact.h"
#include "hands/surface/GripSurface.h"
#include "support/Characters.h"
#include "support/SceneTest.h"

namespace OstrelKethra::Testing {
namespace {

using namespace Client;

// Of the values within the field's range of the item that a hand's first solve works out itself, the most that it may
// still have to once the field was filled round the hand.
constexpr double MostLeftToTheSolve = 0.1;
constexpr float DrawnSmaller = 0.62f;  // Of an item whose node is scaled, as the first-person bandage's is.

struct FirstSolve {
    HandAngles Angles;
    std::int64_t Computed = 0;  // Values of the field near the item that the solve worked out itself.
};

bool SameToTheBit(const HandAngles& first, const HandAngles& second) {
    return std::memcmp(&first, &second, sizeof(HandAngles)) == 0;
}

const GunRest& RestOn(ItemId item, View seen) {
    for (const GunRest& gun : GunRests)
        if (gun.Item == item && gun.Seen == seen) return gun;
    throw std::out_of_range("no recorded rest for that gun and view");
}

std::string Named(const GunRest& gun, bool support) {
    return fmt::format("{} in {} person, {} hand", OstrelKethra::NameOf(gun.Item),
                       gun.Seen == View::First ? "first" : "third", support ? "second" : "first");
}

class GripPrefillTest : public SceneTest {
protected:
    GripPrefillTest() : main(SpawnCharacter(), false), support(SpawnCharacter(), true) {}

    // The gun, newly built, at the origin at this scale, the hand where it was recorded resting on it.
    static GripTarget NewlyBuilt(const GunRest& gun, float scale) {
        GripTarget target;
        target.Surface = GripSurface::Build(GripSurface::TrianglesOf(gun.Item));
        target.Space = Node::Create("Gun");
        target.Space->SetLocalScale(scale);
        target.Refresh();
        return target;
    }

    static FirstSolve Solve(HandRig& rig, const HandRest& hand, float scale, GripTarget target, bool filled) {
        rig.Hand->SetPosition(hand.Rest.Position * scale);
        rig.Hand->SetRotation(hand.Rest.Rotation.Normalized());
        GripRequest request = hand.Request;
        request.Point = request.Point * scale;
        HandPose pose(rig);
        pose.Snapshot();
        if (filled) {
            HandPose sweeping = pose;
            std::vector<GripCapsule> sweep;
            GripPrefill::Fill(sweeping, target, sweep);
        }
        const std::int64_t before = DistanceLattice::NearMisses.load();
        const HandAngles angles = HandContact::Solve(pose, target, request);
        return {angles, DistanceLattice::NearMisses.load() - before};
    }

    // Both hands' first solves on the gun, the second among the fingers of the first, on a field filled as the solves
    // read it and on one filled round each hand first.
    void ExpectTheSameAnswers(const GunRest& gun, float scale) {
        const std::array<FirstSolve, 2> first = SolveBothWays(main, gun.Main, gun, scale);
        for (int joint = 0; joint < HandRig::Count; ++joint)
            main.Set(joint, first[0].Angles.Flex[joint], first[0].Angles.Side[joint]);
        const std::array<FirstSolve, 2> second = SolveBothWays(support, gun.Support, gun, scale, &main);
        for (const bool isSecond : {false, true}) {
            const std::array<FirstSolve, 2>& solves = isSecond ? second : first;
            EXPECT_TRUE(SameToTheBit(solves[0].Angles, solves[1].Angles)) << Named(gun, isSecond);
            EXPECT_LE(solves[1].Computed, solves[0].Computed * MostLeftToTheSolve)
                << Named(gun, isSecond) << ": " << solves[0].Computed << " near values worked out lazily";
            RecordProperty(Named(gun, isSecond), fmt::format("{} of {} near values left to the solve",
                                                             solves[1].Computed, solves[0].Computed));
        }
    }

    static std::array<FirstSolve, 2> SolveBothWays(HandRig& rig, const HandRest& hand, const GunRest& gun, float scale,
                                                   const HandRig* among = nullptr) {
        std::array<FirstSolve, 2> solves;
        for (const bool filled : {false, true}) {
            GripTarget target = NewlyBuilt(gun, scale);
            if (among) target.BlockWith(*among);
            solves[filled] = Solve(rig, hand, scale, target, filled);
        }
        return solves;
    }

    // The hand's first solve on a newly built gun while a fill of its field runs on a worker beside it, as when a gun
    // is drawn, or none where the player switches on before the hand has gripped; then the gun and the hand, its own
    // copy of the rig with it, are let go at once, the fill maybe still running.
    std::optional<HandAngles> DrawnAndLetGo(const GunRest& gun, bool solved) {
        GripTarget target = NewlyBuilt(gun, 1.0f);
        main.Hand->SetPosition(gun.Main.Rest.Position);
        main.Hand->SetRotation(gun.Main.Rest.Rotation.Normalized());
        const auto hand = std::make_unique<const HandRig>(main);
        HandPose pose(*hand);
        pose.Snapshot();
        GripPrefill prefill(std::make_shared<const HandRig>(main));
        prefill.Start(pose, target);
        if (!solved) return std::nullopt;
        return HandContact::Solve(pose, target, gun.Main.Request);
    }

    HandRig main;
    HandRig support;
};

// The field's values are the same whoever works them out, so a fill ahead changes no answer. And it lies where the
// solve reads: a fill placed wrongly would leave the solve as much to work out as before. One gun of each way of
// holding, the thumb along or round the grip, the second hand round the fore-end or on its corner.
TEST_F(GripPrefillTest, GripsAreTheSameWithTheFieldFilledAheadAndTheFillIsWhereTheyRead) {
    ASSERT_TRUE(main.Valid && support.Valid);
    const struct {
        ItemId Item;
        View Seen;
        float Scale;
    } holds[] = {
        {ItemId::Pistol, View::First, 1.0f},
        {ItemId::Smg, View::First, 1.0f},
        {ItemId::AssaultRifle, View::First, DrawnSmaller},
        {ItemId::MachineGun, View::Third, 1.0f},
    };
    for (const auto& hold : holds) ExpectTheSameAnswers(RestOn(hold.Item, hold.Seen), hold.Scale);
}

// Drawn and switched as fast as a player clicks: each gun is built anew and let go with its hand right after the first
// solve, or before it, while the fill on it may still run. Values written by the fill and the solve at once are the
// same, so the answers are those of a solve alone; and a fill that outlives its hand reads nothing of what went with
// it, which the thread sanitizer's build checks.
TEST_F(GripPrefillTest, SwitchingGunsWhileTheirFillsRunKeepsEachFirstGrip) {
    ASSERT_TRUE(main.Valid);
    const std::array guns{&RestOn(ItemId::Pistol, View::First), &RestOn(ItemId::Smg, View::First)};
    std::array<HandAngles, guns.size()> alone;
    for (std::size_t gun = 0; gun < guns.size(); ++gun)
        alone[gun] = Solve(main, guns[gun]->Main, 1.0f, NewlyBuilt(*guns[gun], 1.0f), false).Angles;
    for (int click = 0; click < 6; ++click) {
        const std::size_t gun = static_cast<std::size_t>(click) % guns.size();
        EXPECT_TRUE(SameToTheBit(*DrawnAndLetGo(*guns[gun], true), alone[gun]))
            << Named(*guns[gun], false) << ", switch " << click;
        DrawnAndLetGo(*guns[gun], false);
    }
}

}  // namespace
}  // namespace OstrelKethra::Testing
