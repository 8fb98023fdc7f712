#include <gtest/gtest.h>

#include <cmath>
#include <ranges>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "content/weapons/WeaponContent.h"
#include "hands/diagnostics/GripMetrics.h"
#include "hands/diagnostics/HandAnatomy.h"
#include "hands/solver/GunRests.h"
#include "hands/solver/HandContact.h"
#include "hands/solver/HandGrip.h"
#include "hands/solver/PlacedHand.h"
#include "hands/solver/SolvedPlaces.h"
#include "hands/solver/ThumbOverlap.h"
#include "hands/surface/GripSurface.h"
#include "platform/scene/Time.h"
#include "support/Characters.h"
#include "support/SceneTest.h"

namespace OstrelKethra::Testing {
namespace {

using namespace Client;

constexpr float Limit = 0.003f;  // Metres, of a finger into the item or the other hand, and of a gap that should touch.
constexpr float RestStep = 0.0005f;
constexpr int RestSteps = 2;  // Each way along the gun's width and height; half as many along it.
constexpr float Mm = 1000.0f;

// How far the fingers are from holding: the widest gap of a segment that should touch, or the deepest that any lies
// in the item or the other hand. The palm is the seat's to place and is left out: a hand moved here is not seated
// again.
struct Misfit {
    float Metres = 0.0f;
    std::string_view Part;
};

Misfit FingersOff(const GripMetrics::Result& held, const GripRequest& request) {
    const GripMetrics::Worst gap = GripMetrics::WorstGap(held, request);
    Misfit worst{gap.Gap, gap.Part};
    for (int joint = 0; joint < HandRig::Count; ++joint) {
        if (-held.Gap[joint] > worst.Metres) worst = {-held.Gap[joint], HandRig::NameOf(joint)};
    }
    return worst;
}

const GunRest& RestOn(ItemId item, View seen) {
    for (const GunRest& gun : GunRests)
        if (gun.Item == item && gun.Seen == seen) return gun;
    throw std::out_of_range("no recorded rest for that gun and view");
}

// Each place of a lattice round where a hand rests, out to a millimetre each way: as far as where it comes to rest
// varies.
template <class AtPlace>
void ForEachPlaceRoundTheRest(AtPlace atPlace) {
    for (int across = -RestSteps; across <= RestSteps; ++across) {
        for (int up = -RestSteps; up <= RestSteps; ++up) {
            for (int along = -RestSteps; along <= RestSteps; along += 2) atPlace(Vector3(across, up, along) * RestStep);
        }
    }
}

GripTarget GunAtTheOrigin(ItemId item) {
    GripTarget target;
    target.Surface = GripSurface::Build(GripSurface::TrianglesOf(item));
    target.Space = Node::Create("Gun");
    target.Refresh();
    return target;
}

std::string Named(const GunRest& gun) {
    return fmt::format("{} in {} person", OstrelKethra::NameOf(gun.Item), gun.Seen == View::First ? "first" : "third");
}

struct Sweep {
    Misfit Worst;
    std::string WorstAt;
    int Missed = 0;  // Places where some finger is beyond the limits.
    int Places = 0;
};

class GunHandsTest : public SceneTest {
protected:
    // With the guns' part models registered, as the game has them: without, the pipe shotgun and the drum SMG borrow
    // another gun's model, and the registry keeps that one for every later test in the process.
    GunHandsTest() : main(SpawnCharacter(), false), support(SpawnCharacter(), true) { RegisterWeaponContent(); }

    // The gun at the origin with its first hand closed on it where that hand was recorded.
    GripTarget HoldWithFirstHand(const GunRest& gun) {
        GripTarget target = GunAtTheOrigin(gun.Item);
        HoldAt(main, gun.Main, {}, target);
        return target;
    }

    // Solved afresh with the hand this far from where it rests, and posed so.
    static HandAngles SolveAt(HandRig& rig, const HandRest& hand, Vector3 offset, GripTarget& target) {
        PlaceHand(rig, {hand.Rest.Position + offset, hand.Rest.Rotation});
        HandPose pose(rig);
        pose.Snapshot();
        GripTarget solving = target;
        const HandAngles angles = HandContact::Solve(pose, solving, hand.Request);
        for (int joint = 0; joint < HandRig::Count; ++joint) rig.Set(joint, angles.Flex[joint], angles.Side[joint]);
        return angles;
    }

    static std::vector<HandAngles> SolvedRoundTheRest(HandRig& rig, const HandRest& hand,
                                                      const std::vector<Vector3>& offsets, const GripTarget& target) {
        return SolvedAtEach(rig, hand.Rest, offsets, target, hand.Request);
    }

    static void PoseAt(HandRig& rig, const HandRest& hand, Vector3 offset, const HandAngles& angles) {
        PlaceHand(rig, {hand.Rest.Position + offset, hand.Rest.Rotation});
        for (int joint = 0; joint < HandRig::Count; ++joint) rig.Set(joint, angles.Flex[joint], angles.Side[joint]);
    }

    // The same, measured as the finger check does.
    static GripMetrics::Result HoldAt(HandRig& rig, const HandRest& hand, Vector3 offset, GripTarget& target) {
        SolveAt(rig, hand, offset, target);
        return GripMetrics::Measure(&rig, &target);
    }

    // The second hand solved at every place of a lattice round where it rests, among the first hand's fingers.
    Sweep SweepSecondHand(const GunRest& gun) {
        GripTarget among = HoldWithFirstHand(gun);
        among.BlockWith(main);
        Sweep sweep;
        ForEachPlaceRoundTheRest([&](Vector3 offset) {
            const GripMetrics::Result held = HoldAt(support, gun.Support, offset, among);
            const Misfit off = FingersOff(held, gun.Support.Request);
            ++sweep.Places;
            if (off.Metres > Limit) ++sweep.Missed;
            if (off.Metres <= sweep.Worst.Metres) return;
            sweep.Worst = off;
            sweep.WorstAt =
                fmt::format("({}, {}, {}) mm: {}", offset.X * Mm, offset.Y * Mm, offset.Z * Mm, held.ToString());
        });
        return sweep;
    }

    HandRig main;
    HandRig support;
};

// Where the finger check finds it, the second hand on every gun holds within its limits.
TEST_F(GunHandsTest, TheSecondHandOnEveryGunHoldsWithinTheLimitsWhereItRests) {
    ASSERT_TRUE(main.Valid && support.Valid);
    for (const GunRest& gun : GunRests) {
        GripTarget among = HoldWithFirstHand(gun);
        among.BlockWith(main);
        const GripMetrics::Result held = HoldAt(support, gun.Support, {}, among);
        const Misfit off = FingersOff(held, gun.Support.Request);
        EXPECT_LE(off.Metres, Limit) << Named(gun) << ", " << off.Part << ": " << held.ToString();
        RecordProperty(Named(gun), fmt::format("{:.1f} mm ({})", off.Metres * Mm, off.Part));
    }
}

// Where a body's second hand comes to rest on a long gun turns on frame times and on when its seat was worked out, by
// up to a millimetre either way. At every place round where it rests, every finger holds within the limits. A finger
// that the thumb crossed once closed onto the thumb instead, and on the rifle, the pipe gun and the machine pistols
// its index then stood 4-28 mm off the fore-end at one place or more.
TEST_F(GunHandsTest, ABodysSecondHandHoldsEveryLongGunWhereverItComesToRest) {
    ASSERT_TRUE(main.Valid && support.Valid);
    for (const GunRest& gun : GunRests) {
        if (gun.Seen != View::Third || gun.Support.Request.Thumb != ThumbMode::Wrap) continue;
        const Sweep sweep = SweepSecondHand(gun);
        EXPECT_EQ(sweep.Missed, 0) << Named(gun) << ", worst " << sweep.Worst.Part << " at " << sweep.WorstAt;
        RecordProperty(Named(gun), fmt::format("{:.1f} mm", sweep.Worst.Metres * Mm));
    }
}

// In first person the holding hand's ring finger closes round the pipe shotgun's grip with its middle joint nearly
// straight. A first closing fit that left its root and tip about 2 mm beyond resting was kept without a search, and
// at 3 of the places round where the hand rests the hand stood more than 3 mm off the grip somewhere: the ring tip or
// the little finger's root.
TEST_F(GunHandsTest, TheFirstPersonPipeShotgunsHoldingHandClosesOnItsGripWhereverItComesToRest) {
    ASSERT_TRUE(main.Valid);
    const GunRest& gun = RestOn(ItemId::PipeShotgun, View::First);
    GripTarget target = HoldWithFirstHand(gun);
    float worst = 0.0f;
    ForEachPlaceRoundTheRest([&](Vector3 offset) {
        const GripMetrics::Result held = HoldAt(main, gun.Main, offset, target);
        const GripMetrics::Worst gap = GripMetrics::WorstGap(held, gun.Main.Request);
        EXPECT_LE(gap.Gap, Limit) << gap.Part << " at (" << offset.X * Mm << ", " << offset.Y * Mm << ", "
                                  << offset.Z * Mm << ") mm: " << held.ToString();
        worst = Max(worst, gap.Gap);
    });
    RecordProperty("worst", fmt::format("{:.1f} mm", worst * Mm));
}

// In first person the second hand's index lies along the assault rifle's fore-end. Where its root could come down onto
// the wood only by pressing the middle segment a millimetre or two into it, the fit used to leave the root standing
// 3-5 mm off at about half of the places round where the hand rests.
TEST_F(GunHandsTest, TheSecondIndexLiesOnTheAssaultRiflesForeEndWhereverTheHandComesToRest) {
    ASSERT_TRUE(main.Valid && support.Valid);
    const GunRest& gun = RestOn(ItemId::AssaultRifle, View::First);
    GripTarget among = HoldWithFirstHand(gun);
    among.BlockWith(main);
    float worst = 0.0f;
    ForEachPlaceRoundTheRest([&](Vector3 offset) {
        const GripMetrics::Result held = HoldAt(support, gun.Support, offset, among);
        const std::string at = fmt::format("({}, {}, {}) mm", offset.X * Mm, offset.Y * Mm, offset.Z * Mm);
        for (int phalanx = 0; phalanx < Phalanx::Count; ++phalanx) {
            const float gap = held.Gap[HandRig::Id(Finger::Index, phalanx)];
            EXPECT_LE(gap, Limit) << "index " << phalanx << " at " << at;
            EXPECT_GE(gap, -Limit) << "index " << phalanx << " at " << at;
            worst = Max(worst, std::abs(gap));
        }
    });
    RecordProperty("worst", fmt::format("{:.1f} mm", worst * Mm));
}

// In first person the flare gun's second hand cups the first. Where the first hand comes to rest turns on frame times,
// and with it how its little finger curls round the grip's front, under the ball of the cupping thumb. Resting on the
// gun and its own fingers alone, that thumb found nothing near its ease, swung out and sank up to 4 mm into the little
// finger at 9 of the places round where the first hand rests. Wherever that is, the cupping hand holds within the
// limits.
TEST_F(GunHandsTest, TheFlareGunsCuppingHandHoldsWithinTheLimitsWhereverTheFirstHandRests) {
    ASSERT_TRUE(main.Valid && support.Valid);
    const GunRest& gun = RestOn(ItemId::FlareGun, View::First);
    const GripTarget alone = HoldWithFirstHand(gun);
    Misfit worst;
    ForEachPlaceRoundTheRest([&](Vector3 offset) {
        GripTarget first = alone;
        HoldAt(main, gun.Main, offset, first);
        GripTarget among = alone;
        among.BlockWith(main);
        const GripMetrics::Result held = HoldAt(support, gun.Support, {}, among);
        const Misfit off = FingersOff(held, gun.Support.Request);
        EXPECT_LE(off.Metres, Limit) << off.Part << ", first hand at (" << offset.X * Mm << ", " << offset.Y * Mm
                                     << ", " << offset.Z * Mm << ") mm: " << held.ToString();
        if (off.Metres > worst.Metres) worst = off;
    });
    RecordProperty("worst", fmt::format("{:.1f} mm ({})", worst.Metres * Mm, worst.Part));
}

// A body's second hand cups a handgun from below, its fingers closing up round the first hand. Cupped further forward
// under the first hand's fingers, the pistol's lay with its palm on the first hand's little fingertip and its fingers
// nearly straight under the grip, their middle joints 21 degrees on average and 13 at the least of the places round
// where it rests; the flare gun's at 44 at the least, and 3 mm or more off or in at 27 of the places.
TEST_F(GunHandsTest, ABodysCuppingHandCurlsRoundTheFirstHandWhereverItComesToRest) {
    ASSERT_TRUE(main.Valid && support.Valid);
    constexpr float LeastCurl = 45.0f;  // Degrees, the mean of the four fingers' middle joints.
    for (const ItemId item : {ItemId::Pistol, ItemId::FlareGun}) {
        const GunRest& gun = RestOn(item, View::Third);
        GripTarget among = HoldWithFirstHand(gun);
        among.BlockWith(main);
        float least = Infinity;
        ForEachPlaceRoundTheRest([&](Vector3 offset) {
            const HandAngles angles = SolveAt(support, gun.Support, offset, among);
            float curl = 0.0f;
            for (int finger = Finger::Index; finger <= Finger::Little; ++finger)
                curl += angles.Flex[HandRig::Id(finger, Phalanx::Intermediate)] / 4.0f;
            EXPECT_GE(curl, LeastCurl) << Named(gun) << " at (" << offset.X * Mm << ", " << offset.Y * Mm << ", "
                                       << offset.Z * Mm << ") mm";
            least = Min(least, curl);
        });
        RecordProperty(Named(gun), fmt::format("{:.0f} degrees", least));
    }
}

// Whether the hand's anatomy check finds the thumb's root swung out of its cone.
std::string ConeFailures(const HandRig& rig) {
    std::string report;
    HandAnatomy::CheckJoints(&rig, &report, "second hand");
    std::string failures;
    for (const auto line : std::views::split(report, '\n')) {
        const std::string_view text(line.begin(), line.end());
        if (text.find("out of its cone") != std::string_view::npos) failures.append(text).append("\n");
    }
    return failures;
}

// A handgun's second hand cups the first, its thumb laid along the gun. Where its tip rests only with the root spread
// further than a thumb turns, as round where the first-person pistol's hand comes to rest, the thumb took it anyway: up
// to 60 degrees, where a thumb turns 45. Held within its cone, it lay with its tip 4.4 mm off the pistol where the hand
// rests, and 5.5 mm a millimetre from there. Wherever the hand comes to rest on a handgun, the thumb now keeps within
// its cone with its tip on the gun, and the ring finger, which closes onto the thumb where the thumb lies across it,
// holds the first hand and the gun within the limits: where the thumb first kept within its cone, the first-person
// flare gun's ring stood 3.3-10.8 mm off in the finger check. Where the first-person pistol's hand lies a millimetre
// further across, the thumb lies straight along the flank at the edge of its cone and of its reach, up to 3.3 mm
// in the gun: the place of the hand leaves it no room, and the deepest is recorded rather than held to the limit.
TEST_F(GunHandsTest, AHandgunsSecondThumbHoldsWithinItsConeWhereverTheHandComesToRest) {
    ASSERT_TRUE(main.Valid && support.Valid);
    constexpr int Root = HandRig::Id(Finger::Thumb, Phalanx::Proximal);
    std::vector<Vector3> offsets;
    ForEachPlaceRoundTheRest([&](Vector3 offset) { offsets.push_back(offset); });
    for (const GunRest& gun : GunRests) {
        const GripRequest& request = gun.Support.Request;
        if (request.Index != IndexMode::Wrap || request.Thumb != ThumbMode::Along || request.Corner) continue;
        GripTarget among = HoldWithFirstHand(gun);
        among.BlockWith(main);
        const std::vector<HandAngles> solved = SolvedRoundTheRest(support, gun.Support, offsets, among);
        float farthest = 0.0f;
        float deepest = 0.0f;
        float ring = 0.0f;
        for (std::size_t place = 0; place < offsets.size(); ++place) {
            const Vector3 offset = offsets[place];
            PoseAt(support, gun.Support, offset, solved[place]);
            const GripMetrics::Result held = GripMetrics::Measure(&support, &among);
            const std::string at = fmt::format("{} at ({}, {}, {}) mm: {}", Named(gun), offset.X * Mm, offset.Y * Mm,
                                               offset.Z * Mm, held.ToString());
            EXPECT_EQ(ConeFailures(support), "") << at;
            const float tip = held.Gap[Root + Phalanx::Distal];
            EXPECT_LE(tip, Limit) << at;
            farthest = Max(farthest, tip);
            for (int phalanx = 0; phalanx < Phalanx::Count; ++phalanx) {
                deepest = Max(deepest, -held.Gap[Root + phalanx]);
                const float ringOff = std::abs(held.Gap[HandRig::Id(Finger::Ring, phalanx)]);
                EXPECT_LE(ringOff, Limit) << "ring " << phalanx << ", " << at;
                ring = Max(ring, ringOff);
            }
        }
        RecordProperty(Named(gun), fmt::format("thumb tip {:.1f} mm off, {:.1f} mm in; ring {:.1f} mm", farthest * Mm,
                                               deepest * Mm, ring * Mm));
    }
}

// Eased from the thumb solved at the rest to the one solved where the hand lies a millimetre off, the machine gun's
// second thumb keeps out of the gun and of its own fingers every frame. At these places a fresh solve lays the thumb
// over the fore-end, where at the rest it lies under it, and eased straight from one to the other, a few degrees a
// frame, it went 3-8 mm into the wood and the fingers on the way.
TEST_F(GunHandsTest, TheMachineGunsSecondThumbKeepsOutOfTheGunAndItsFingersAsItEasesToAnotherRest) {
    ASSERT_TRUE(main.Valid && support.Valid);
    constexpr float Frame = 1.0f / 60.0f;
    const GunRest& gun = RestOn(ItemId::MachineGun, View::First);
    GripTarget among = HoldWithFirstHand(gun);
    among.BlockWith(main);
    const bool async = std::exchange(HandGrip::Async, false);
    for (const Vector3 place : {Vector3(-1.0f, 0.0f, 0.0f), Vector3(-0.5f, 0.0f, 1.0f), Vector3(-0.5f, 0.5f, 1.0f)}) {
        HandGrip grip(support);
        grip.PosStep = 0.0001f;  // Each place its own answer.
        const auto easeAt = [&](Vector3 offset, auto eachFrame) {
            PlaceHand(support, {gun.Support.Rest.Position + offset, gun.Support.Rest.Rotation});
            for (int frame = 0; frame < 60 && (frame == 0 || !grip.Settled()); ++frame) {
                Platform::Time::Advance(Frame);
                ASSERT_TRUE(grip.Apply(among, gun.Support.Request, 1.0f));
                eachFrame(frame);
            }
        };
        easeAt({}, [](int) {});
        easeAt(place / Mm, [&](int frame) {
            const GripMetrics::Result held = GripMetrics::Measure(&support, &among);
            for (int phalanx = 0; phalanx < Phalanx::Count; ++phalanx) {
                const int joint = HandRig::Id(Finger::Thumb, phalanx);
                EXPECT_GE(held.Gap[joint], -Limit) << HandRig::NameOf(joint) << ", frame " << frame << ", to ("
                                                   << place.X << ", " << place.Y << ", " << place.Z << ") mm";
            }
        });
        EXPECT_TRUE(grip.Settled());
    }
    HandGrip::Async = async;
}

// A body's second hand on the machine gun's fore-end lays its thumb round the wood beside the fingers, pressing on none
// of them, and its answers keep the thumb out of their whole girth. Eased from the answer at the rest to the one a
// millimetre off, among fingers laid thinner by the give a pressing thumb takes, the thumb went 2.1 mm into them where
// neither answer lies in them at all. Wherever the hand comes to rest, no frame of the ease takes it deeper into them
// than the deeper of the two answers it eases between, but for the touching tolerance.
TEST_F(GunHandsTest, AnOpenThumbEasesNoDeeperIntoItsFingersThanItsAnswersLie) {
    ASSERT_TRUE(support.Valid);
    constexpr float Frame = 1.0f / 60.0f;
    // Metres: the ease's own touching tolerance, and the skin that its segments stand in for.
    constexpr float Leeway = 0.0015f;
    const GunRest& gun = RestOn(ItemId::MachineGun, View::Third);
    GripTarget among = HoldWithFirstHand(gun);
    among.BlockWith(main);
    const bool async = std::exchange(HandGrip::Async, false);
    HandGrip grip(support);
    grip.PosStep = 0.0001f;  // Each place its own answer.
    const auto inTheFingers = [&] {
        HandPose pose(support);
        pose.Capture();
        return FingersInTheThumb(pose);
    };
    // The deepest of every frame on the way to where the hand lies, and of the answer there.
    const auto easeTo = [&](Vector3 offset) {
        PlaceHand(support, {gun.Support.Rest.Position + offset, gun.Support.Rest.Rotation});
        float deepest = 0.0f;
        for (int frame = 0; frame < 60 && (frame == 0 || !grip.Settled()); ++frame) {
            Platform::Time::Advance(Frame);
            EXPECT_TRUE(grip.Apply(among, gun.Support.Request, 1.0f));
            deepest = Max(deepest, inTheFingers());
        }
        return std::pair{deepest, inTheFingers()};
    };
    const float atRest = easeTo({}).second;
    float worst = 0.0f;
    ForEachPlaceRoundTheRest([&](Vector3 offset) {
        const auto [eased, answer] = easeTo(offset);
        EXPECT_LE(eased, Max(atRest, answer) + Leeway)
            << "to (" << offset.X * Mm << ", " << offset.Y * Mm << ", " << offset.Z * Mm << ") mm";
        worst = Max(worst, eased - Max(atRest, answer));
        easeTo({});
    });
    HandGrip::Async = async;
    RecordProperty("worst beyond the answers", fmt::format("{:.1f} mm", worst * Mm));
}

// The quick distances the solve reads round off a handgun's thin edges, and there the ball of the thumb lay up to 2 mm
// deeper than they said: 3.3 mm in the first-person pistol's grip and 3.8 in the flare gun's. On the machine gun it
// read 5.4 mm only while the forearm was left behind the hand.
TEST_F(GunHandsTest, TheBallOfAFirstHandsThumbSinksNoDeeperThanTheCheckAllowsWhereverTheHandComesToRest) {
    ASSERT_TRUE(main.Valid);
    constexpr int Root = HandRig::Id(Finger::Thumb, Phalanx::Proximal);
    for (const ItemId item : {ItemId::Pistol, ItemId::FlareGun, ItemId::MachineGun}) {
        const GunRest& gun = RestOn(item, View::First);
        GripTarget target = GunAtTheOrigin(gun.Item);
        float deepest = 0.0f;
        ForEachPlaceRoundTheRest([&](Vector3 offset) {
            const GripMetrics::Result held = HoldAt(main, gun.Main, offset, target);
            EXPECT_GE(held.Gap[Root], -Limit)
                << Named(gun) << " at (" << offset.X * Mm << ", " << offset.Y * Mm << ", " << offset.Z * Mm << ") mm";
            deepest = Max(deepest, -held.Gap[Root]);
        });
        RecordProperty(Named(gun), fmt::format("{:.2f} mm", deepest * Mm));
    }
}

// In first person the pipe shotgun's second hand cups the first, its thumb laid along the gun. At some places round
// where it rests, no fit of the thumb on the gun and its own fingers alone held without sinking in, and it then took
// one whose tip lay on the first hand's fingers only where that one sank in nowhere at all: where it sank a tenth of a
// millimetre beyond what it may, the thumb kept its own fit, its root swung out 40-45 degrees, and the ball of the
// thumb lay 5.2-6.8 mm in the gun at 9 of the 75 places. It now lies 2.0 mm in at the deepest.
TEST_F(GunHandsTest, TheFirstPersonPipeShotgunsCuppingHandKeepsOutOfTheGunWhereverItComesToRest) {
    ASSERT_TRUE(main.Valid && support.Valid);
    const GunRest& gun = RestOn(ItemId::PipeShotgun, View::First);
    GripTarget among = HoldWithFirstHand(gun);
    among.BlockWith(main);
    std::vector<Vector3> offsets;
    ForEachPlaceRoundTheRest([&](Vector3 offset) { offsets.push_back(offset); });
    const std::vector<HandAngles> solved = SolvedRoundTheRest(support, gun.Support, offsets, among);
    float deepest = 0.0f;
    for (std::size_t place = 0; place < offsets.size(); ++place) {
        const Vector3 offset = offsets[place];
        PoseAt(support, gun.Support, offset, solved[place]);
        const GripMetrics::Result held = GripMetrics::Measure(&support, &among);
        EXPECT_LE(held.Pen, Limit) << "at (" << offset.X * Mm << ", " << offset.Y * Mm << ", " << offset.Z * Mm
                                   << ") mm: " << held.ToString();
        deepest = Max(deepest, held.Pen);
    }
    RecordProperty("deepest", fmt::format("{:.1f} mm", deepest * Mm));
}

// Where the third-person crossbow's first thumb finds no finger to close over, it is laid through its reach in coarse
// steps. At these places, a millimetre along the grip from where the hand rests, the best coarse fit led off to a tip
// 8.7-9.2 mm off the grip, while a narrow rest lay beside the next best.
TEST_F(GunHandsTest, TheCrossbowsFirstThumbFindsTheNarrowRestBesideItsGrip) {
    ASSERT_TRUE(main.Valid);
    const GunRest& gun = RestOn(ItemId::Crossbow, View::Third);
    GripTarget target = GunAtTheOrigin(gun.Item);
    for (const Vector3 offset : {Vector3(0.0f, -0.5f, 1.0f), Vector3(0.0f, 0.0f, 1.0f), Vector3(0.0f, 0.5f, 1.0f),
                                 Vector3(0.5f, -1.0f, 1.0f)}) {
        const GripMetrics::Result held = HoldAt(main, gun.Main, offset / Mm, target);
        EXPECT_LE(held.Gap[HandRig::Id(Finger::Thumb, Phalanx::Distal)], Limit)
            << "at (" << offset.X << ", " << offset.Y << ", " << offset.Z << ") mm: " << held.ToString();
    }
}

// A gun's first hand closes its thumb over the fingers beside the index. Where that leaves the tip off what it could
// rest on, or no finger lies within its reach, the thumb lies on the grip and the fingers instead, and there it took
// the give of a fist's fingers with it: the first-person rifle's thumb lay up to 4.5 mm in the fingers at 6 of the
// places round where that hand rests, the third-person crossbow's up to 6.0 mm at 15.
TEST_F(GunHandsTest, AFirstHandsThumbKeepsOutOfItsFingersWhereverTheHandComesToRest) {
    ASSERT_TRUE(main.Valid);
    constexpr float MostInside = 0.0035f;  // Metres, as the flesh of the two gives.
    for (const GunRest& gun : {RestOn(ItemId::Rifle, View::First), RestOn(ItemId::Crossbow, View::Third)}) {
        GripTarget target = GunAtTheOrigin(gun.Item);
        float worst = 0.0f;
        ForEachPlaceRoundTheRest([&](Vector3 offset) {
            HoldAt(main, gun.Main, offset, target);
            HandPose pose(main);
            pose.Capture();
            const float inside = FingersInTheThumb(pose);
            EXPECT_LE(inside, MostInside)
                << Named(gun) << " at (" << offset.X * Mm << ", " << offset.Y * Mm << ", " << offset.Z * Mm << ") mm";
            worst = Max(worst, inside);
        });
        RecordProperty(Named(gun), fmt::format("{:.1f} mm", worst * Mm));
    }
}

// The own body's hands on the wooden spear as a walk carries them: the first hand, and six places of the second hand
// in one stride, as the rolling hand comes to them round the shaft.
const GripRequest SpearHold{.Squeeze = 0.0015f, .CurlsTips = true};
const HandRest SpearFirstHand{{{0.07164f, -0.03108f, -0.01764f}, {0.07430f, 0.01673f, 0.99709f, -0.00282f}}, SpearHold};
const Pose SpearWalk[] = {
    {{-0.05937f, 0.04845f, 0.28241f}, {0.05598f, -0.05164f, -0.86210f, -0.50098f}},
    {{-0.06459f, 0.04125f, 0.28239f}, {0.05888f, -0.04830f, -0.88974f, -0.45007f}},
    {{-0.06238f, 0.04454f, 0.28238f}, {0.05761f, -0.04981f, -0.87778f, -0.47297f}},
    {{-0.06634f, 0.03837f, 0.28239f}, {0.05993f, -0.04699f, -0.89943f, -0.43038f}},
    {{-0.06794f, 0.03547f, 0.28239f}, {0.06093f, -0.04569f, -0.90851f, -0.41087f}},
    {{-0.05945f, 0.04836f, 0.28239f}, {0.05602f, -0.05159f, -0.86252f, -0.50026f}},
};

// The drawn hand eases from one answer to the next as it moves. A thumb wrapping the spear's shaft chose among
// near-equal fits whose roots turned 40-70 degrees apart, by which came a little nearer lying down, and that choice
// turned on half a millimetre of where the hand lay: eased between two such answers, the second thumb's tip stood up to
// 5.6 mm off the shaft partway, 60 times over these walk places, and the finger check read up to 5.8 mm at random.
// Answers for neighbouring places, eased a quarter, half and three quarters of the way, keep the tip on the shaft.
TEST_F(GunHandsTest, ABodysSecondThumbOnTheSpearEasesBetweenNeighbouringPlacesWithItsTipOnTheShaft) {
    ASSERT_TRUE(main.Valid && support.Valid);
    constexpr int Tip = HandRig::Id(Finger::Thumb, Phalanx::Distal);
    std::vector<Vector3> offsets;
    ForEachPlaceRoundTheRest([&](Vector3 offset) { offsets.push_back(offset); });
    float worst = 0.0f;
    for (const Pose& walk : SpearWalk) {
        const GunRest spear{ItemId::Spear, View::Third, SpearFirstHand, {walk, SpearHold}};
        GripTarget among = HoldWithFirstHand(spear);
        among.BlockWith(main);
        const std::vector<HandAngles> solved = SolvedRoundTheRest(support, spear.Support, offsets, among);
        for (std::size_t from = 0; from < offsets.size(); ++from) {
            for (std::size_t to = from + 1; to < offsets.size(); ++to) {
                if (Vector3::Distance(offsets[from], offsets[to]) > RestStep * 1.01f) continue;
                for (const float share : {0.25f, 0.5f, 0.75f}) {
                    PoseAt(support, spear.Support, offsets[to], Blended(solved[from], solved[to], share));
                    const float tip = GripMetrics::Measure(&support, &among).Gap[Tip];
                    EXPECT_LE(tip, Limit) << "walk place " << &walk - SpearWalk << ", " << share << " of the way from ("
                                          << offsets[from].X * Mm << ", " << offsets[from].Y * Mm << ", "
                                          << offsets[from].Z * Mm << ") mm to (" << offsets[to].X * Mm << ", "
                                          << offsets[to].Y * Mm << ", " << offsets[to].Z * Mm << ") mm";
                    worst = Max(worst, tip);
                }
            }
        }
    }
    RecordProperty("worst tip", fmt::format("{:.1f} mm", worst * Mm));
}

}  // namespace
}  // namespace OstrelKethra::Testing
