/*
 * Checks player hit shapes from the single capsule up to complete posed bodies. Load supplies a
 * table of capsule sets keyed by look, base, hold and bin, and Find falls back to a related set
 * when the exact one is absent. World builds the capsules of a body, while Ray, PartCentre and Top
 * answer questions about it. The tests go in that order, then cover the stance rules that turn
 * player state into a base, a hold and a feet direction.
 */
#include "shared/combat/hits/PlayerHits.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "base/ByteReader.h"
#include "shared/combat/hits/PlayerPose.h"
#include "support/NearVec3.h"

namespace OstrelKethra::Shared::PlayerHits {
namespace {

using enum HitBase;

// Casts from 10 before the target and on past it, so the answer is the first part on the way,
// which need not be the one at the target. A miss gives None.
AnimalHitPart PartAt(const HitBody& body, Vec3 target, Vec3 direction) {
    const std::optional<BodyHit> hit = Ray(body, {target - direction * 10, direction, 50});
    return hit ? hit->Part : AnimalHitPart::None;
}

TEST(HitCapsule, RaysEnterTheStretchedShape) {
    // Radius 0.5 stretched by 2 along Up: half the width is 0.5, half the height 1 and half the
    // length 1.5. From 5 away the entries are therefore 4.5, 4 and 3.5. Padding joins the radius
    // before the stretch, so 0.1 from above gives 5 - 0.6 * 2 = 3.8. An origin inside enters at 0,
    // and a zero direction is a miss.
    const HitCapsule capsule{AnimalHitPart::Body, {0, 0, -1}, {0, 0, 1}, Vec3::Up, 0.5f, 2};
    const struct {
        Vec3 Origin, Direction;
        float Pad, Entry;  // -1 for a miss.
    } cases[]{
        {{5, 0, 0}, -Vec3::Right, 0, 4.5f},   {{0, 5, 0}, -Vec3::Up, 0, 4},         {{0, 5, 0}, -Vec3::Up, 0.1f, 3.8f},
        {{0, 0, 5}, -Vec3::Forward, 0, 3.5f}, {{0, 0.9f, 0}, Vec3::Up, 0, 0},       {{0, 0, 5}, Vec3::Forward, 0, -1},
        {{5, 0, 1.6f}, -Vec3::Right, 0, -1},  {{0, 0, -5}, Vec3::Forward, 0, 3.5f}, {{5, 0, 0}, {}, 0, -1},
    };
    for (const auto& test : cases) {
        EXPECT_NEAR(AnimalHits::RayCapsule(test.Origin, test.Direction, capsule, test.Pad).value_or(-1), test.Entry,
                    1e-4f)
            << test.Origin.ToString();
    }

    // Stretched well past its length, a short capsule still meets a ray that only grazes its top.
    const HitCapsule tall{AnimalHitPart::Head, {0, 0, -0.1f}, {0, 0, 0.1f}, Vec3::Up, 0.2f, 5};
    // The top is at 0.2 * 5 = 1. At height 0.99 the unstretched height is 0.198, which leaves a
    // half chord of sqrt(0.04 - 0.039204) = 0.0282, so the entry is at 5 - 0.0282.
    EXPECT_NEAR(AnimalHits::RayCapsule({5, 0.99f, 0}, -Vec3::Right, tall, 0).value_or(-1), 4.97179f, 1e-4f);
    EXPECT_FALSE(AnimalHits::RayCapsule({5, 1.01f, 0}, -Vec3::Right, tall, 0));
}

TEST(PlayerHitTable, HoldsEveryPose) {
    const Table& table = Load();
    std::vector<std::size_t> setCounts;
    std::size_t capsules = 0;
    for (const SetMap* sets : {&table.Upper, &table.Lower, &table.UpperPhase, &table.LowerPhase}) {
        setCounts.push_back(sets->size());
        for (const auto& [key, set] : *sets) capsules += set.Caps.size();
    }
    // Exact counts pin the shipped data, so a regenerated table with more or fewer sets needs new
    // numbers here.
    EXPECT_EQ(setCounts, (std::vector<std::size_t>{350, 74, 296, 296}));
    EXPECT_EQ(capsules, 19263u);
    EXPECT_EQ(Height(HitLook::Player), 1.78f);
    EXPECT_EQ(Height(HitLook::Bot), 1.82f);
    // A look outside the enum gets a default height.
    EXPECT_EQ(Height(HitLook{2}), 1.8f);
}

TEST(PlayerHitTable, FallsBackByHoldThenBaseThenLook) {
    const Table& table = Load();
    // Gives the address of the stored set, so the comparisons below show that Find points into the
    // table and picks that very entry. A missing key throws.
    const auto stored = [](const SetMap& sets, HitLook look, HitBase base, int bin) {
        return &sets.at(Key(look, base, HitHold::Unarmed, bin));
    };
    // No set is stored for this hold, so the unarmed one of the same look and base serves.
    EXPECT_EQ(Find(table.Upper, HitLook::Bot, HitBase::Run, HitHold::Bow, 2),
              stored(table.Upper, HitLook::Bot, HitBase::Run, 2));
    // Driving has no upper set under this key and borrows the standing one.
    EXPECT_EQ(Find(table.Upper, HitLook::Bot, Drive, HitHold::Unarmed, 0), stored(table.Upper, HitLook::Bot, Stand, 0));
    // Bots have no stroke of their own here; the look changes last, to the player's.
    EXPECT_EQ(Find(table.UpperPhase, HitLook::Bot, SwimStroke, HitHold::Bow, 3),
              stored(table.UpperPhase, HitLook::Player, SwimStroke, 3));
    // Standing has no phase sets at all, so callers must expect null.
    EXPECT_EQ(Find(table.UpperPhase, HitLook::Bot, Stand, HitHold::Bow, 3), nullptr);
}

TEST(PlayerHitTable, NoDataHitsNothingAndBadDataThrows) {
    const Table empty = Decode({});
    EXPECT_FALSE(Ray({}, {{0, 1, -5}, Vec3::Forward, 50}, empty));
    EXPECT_FALSE(PartCentre({}, AnimalHitPart::Head, empty));
    // The lowest float lets any real capsule win a maximum.
    EXPECT_EQ(Top({}, empty), -MaxFloat);

    const std::uint8_t notDeflate[]{0xff, 0xff, 0xff};
    EXPECT_THROW(Decode(notDeflate), MalformedData);
    // One stored block with a header that promises a capsule.
    const std::uint8_t cutShort[]{1, 16, 0, 0xef, 0xff, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0};
    // The block itself unpacks, so the error has to come from reading the table inside it.
    EXPECT_THROW(Decode(cutShort), MalformedData);
}

TEST(PlayerHits, HeadAndFeetAreFoundAtEveryPitch) {
    for (const HitLook look : {HitLook::Player, HitLook::Bot}) {
        for (const HitBase base : {Stand, Crouch, Walk, HitBase::Run, CrouchWalk, Hurt}) {
            // Steps of 7.5 are exact in binary, so the loop does reach 90: 25 pitches for each
            // look and base.
            for (float pitch = -90; pitch <= 90; pitch += 7.5f) {
                SCOPED_TRACE(fmt::format("look {} base {} pitch {}", int(look), int(base), pitch));
                const HitBody body{
                    .X = 100, .Y = 7, .Z = -40, .Yaw = 90, .Pitch = pitch, .FeetYaw = 90, .Base = base, .Look = look};
                EXPECT_EQ(PartAt(body, *PartCentre(body, AnimalHitPart::Head), -Vec3::Up), AnimalHitPart::Head);
                // The body faces +X, so a ray along -X meets the face; the one before it comes
                // from straight above.
                EXPECT_EQ(PartAt(body, *PartCentre(body, AnimalHitPart::Head), -Vec3::Right), AnimalHitPart::Head);
                // Sent sideways 0.06 above the ground, where just the feet are.
                EXPECT_EQ(PartAt(body, {100, 7.06f, -40}, Vec3::Forward), AnimalHitPart::Leg);
            }
        }
    }
    EXPECT_NEAR(PartCentre({}, AnimalHitPart::Head)->Y, 1.67f, 0.01f);
    EXPECT_EQ(PartAt({}, {0, 1.3f, 0}, Vec3::Forward), AnimalHitPart::Body);
    EXPECT_EQ(PartAt({}, {0, 1.85f, 0}, Vec3::Forward), AnimalHitPart::None);
    // Starting 5 away with a range of 4, the ray ends before the body.
    EXPECT_FALSE(Ray({}, {{0, 1.3f, -5}, Vec3::Forward, 4}));
}

TEST(PlayerHits, NoCapsuleOfABlendedPoseEscapesTheBroadPhase) {
    std::vector<HitCapsule> capsules;
    for (int hold = 0; hold < 9; ++hold) {
        for (float pitch = -69; pitch < 70; pitch += 17) {
            const HitBody body{.Pitch = pitch,
                               .Base = HitBase::Run,
                               .Hold = static_cast<HitHold>(hold),
                               .HasPhase = true,
                               .Phase = pitch / 31};
            World(body, capsules);
            for (const HitCapsule& capsule : capsules) {
                // Nine tenths of a radius beyond one end of the capsule, hence within its rounded
                // cap. The ray starting there is almost a point, so it can hit only if the broad
                // phase keeps the body.
                const Vec3 justInside = capsule.B + (capsule.B - capsule.A).Normalized() * capsule.R * 0.9f;
                EXPECT_TRUE(Ray(body, {justInside, Vec3::Up, 0.001f})) << hold << " at " << pitch;
            }
        }
    }
}

TEST(PlayerHits, ThePhaseWrapsRoundTheCycle) {
    const auto at = [](float phase) {
        std::vector<HitCapsule> capsules;
        World({.Base = HitBase::Run, .HasPhase = true, .Phase = phase}, capsules);
        return capsules;
    };
    EXPECT_EQ(at(0).size(), 36u);
    // Subtracting the floor from a tiny negative phase rounds to exactly 1 in float, which must
    // wrap to the first bin instead of indexing past the last.
    EXPECT_EQ(at(-1e-9f), at(0));
    EXPECT_EQ(at(NaN), at(0));
    EXPECT_EQ(at(-0.75f), at(3.25f));
    // Shows that the equalities above are not trivial: different phases do give different
    // capsules.
    EXPECT_NE(at(0.25f), at(0.75f));
}

TEST(PlayerHits, SeatedAndSwimmingBodiesArePlacedByTheirAnchor) {
    // Positioned by hip and seat rotation alone. Yaw 90 turns the seat towards +X, so the legs
    // reach out past 10.3 on that axis.
    const HitBody driver{.Base = Drive, .Hip = {10, 5, 10}, .SeatRot = Quat::FromYaw(90)};
    EXPECT_TRUE(Near(*PartCentre(driver, AnimalHitPart::Head), {10, 5.7f, 10}, 0.1f));
    EXPECT_GT(PartCentre(driver, AnimalHitPart::Leg)->X, 10.3f);

    for (const HitBase base : {Swim, SwimStroke}) {
        HitBody swimmer{.Y = -20, .Base = base, .Surface = 3};
        // At the surface the height comes from the water level of 3, not from Y, which is far
        // below.
        EXPECT_NEAR(PartCentre(swimmer, AnimalHitPart::Head)->Y, 3.15f, 0.07f);
        // Underwater, Y counts again, and the whole body stays within 2 of it.
        swimmer.Underwater = true;
        EXPECT_LT(Top(swimmer), -18);
    }
}

TEST(PlayerStance, StateChoosesPoseHoldAndFeet) {
    EXPECT_EQ(BaseOf(false, false, 3, -1, true, false), Hurt);
    EXPECT_EQ(BaseOf(true, true, 0, 0, false, false), Drive);
    EXPECT_EQ(HoldOf(ItemId::Rifle, true), HitHold::LongGunAim);
    EXPECT_EQ(HoldOf(ItemId::FlareGun, true), HitHold::Unarmed);
    EXPECT_EQ(HoldOf(ItemId::LockedCrate, true), HitHold::OneHand);
    // Standing still with a long gun aimed sets the feet 40 degrees off the view: 10 + 40 = 50.
    EXPECT_EQ(FeetYawOf(10, 0, 0, Stand, HitHold::LongGunAim), 50);

    // Each pair is a movement heading relative to the view and the turn it causes, of which the
    // feet take half. A heading of 45 gives 300 + 22.5. The turn fades to nothing at 90 and
    // changes sign beyond, so 170 gives 300 - 2.
    const std::pair<float, float> turns[]{{45, 45}, {80, 26}, {90, 0}, {170, -4}, {-45, -45}};
    for (const auto& [heading, turn] : turns) {
        const Vec3 velocity = Quat::FromYaw(300 + heading).Forward() * 0.9f;
        EXPECT_NEAR(FeetYawOf(300, velocity.X, velocity.Z, Walk, HitHold::Unarmed), 300 + turn / 2, 0.01f) << heading;
    }
}

}  // namespace
}  // namespace OstrelKethra::Shared::PlayerHits
