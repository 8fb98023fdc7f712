/*
 * Checks the combat rules with fixed numbers: gun stats, bullet and blast damage, spread, recoil,
 * charge fuses and the byte form of projectile and charge records. Most tests fetch a stats row by
 * item and pass it with plain numbers to a static rule function, so they share no state and can
 * run in any order. The record tests instead send one value through a writer and back through a
 * reader.
 */
#include <gtest/gtest.h>

#include "base/ByteReader.h"
#include "base/ByteWriter.h"
#include "shared/combat/ChargeInfo.h"
#include "shared/combat/Degrees.h"
#include "shared/combat/Explosives.h"
#include "shared/combat/ProjectileInfo.h"
#include "shared/combat/Weapons.h"
#include "shared/core/Items.h"
#include "shared/world/building/StructureDefs.h"
#include "shared/world/collision/Aim.h"
#include "shared/world/collision/Solid.h"
#include "shared/world/terrain/HeightField.h"
#include "support/NearVec3.h"

namespace OstrelKethra::Shared {
namespace {

// Dereferences the looked-up row without a check, so pass it firearms only; an item without a row
// would give a null pointer here.
const WeaponStats& Gun(ItemId item) {
    return *Weapons::Get(item);
}

// Walks through all 256 byte values, not just the named items, because an id can arrive as a raw
// byte. A non-firearm such as the hatchet must answer with a magazine of 0 rather than fail.
TEST(Weapons, OnlyTheTwelveFirearmsHaveRowsWhateverTheByte) {
    int firearms = 0;
    for (int id = 0; id < 256; ++id) firearms += Weapons::IsFirearm(static_cast<ItemId>(id));
    EXPECT_EQ(firearms, 12);
    EXPECT_EQ(Weapons::MagSize(ItemId::Hatchet), 0);
    EXPECT_EQ(Weapons::MagSize(ItemId::MachineGun), 100);
    EXPECT_FLOAT_EQ(Gun(ItemId::Smg).Cooldown(), 0.075f);
}

TEST(Weapons, DamageFallsOffWithDistanceAndIsSharedAmongPellets) {
    const WeaponStats& rifle = Gun(ItemId::AssaultRifle);
    EXPECT_EQ(Weapons::Falloff(rifle, 60), 1);
    // 0.8 lies midway between full damage at 60 and the 0.6 that is left at 500.
    EXPECT_FLOAT_EQ(Weapons::Falloff(rifle, 140), 0.8f);
    EXPECT_EQ(Weapons::Falloff(rifle, 500), 0.6f);

    const ItemDef& shotgun = Items::Get(ItemId::PipeShotgun);
    // BulletDamage is per pellet, so eight of them must add up to the item's whole PlayerDamage.
    // At distance 3 there is no falloff, and the final true brings the factor 1.5.
    EXPECT_FLOAT_EQ(8 * Weapons::BulletDamage(shotgun, Gun(ItemId::PipeShotgun), 3, true), shotgun.PlayerDamage * 1.5f);
}

TEST(Weapons, ShotsFillTheSpreadCone) {
    EXPECT_FLOAT_EQ(Weapons::Spread(Gun(ItemId::Smg), false, true, false), 1.9305f);
    const Vec3 aim = Aim::Direction(130, -25);
    // Zero spread must return the aim exactly, whatever the two rolls are, hence EXPECT_EQ and no
    // tolerance.
    EXPECT_EQ(Weapons::Scatter(130, -25, 0, 0.5, 0.5), aim);
    for (const double turn : {0.0, 0.2, 0.55, 0.9}) {
        // A first roll of 1 puts the shot on the rim of the cone, so its angle to the aim is the
        // full 5 degrees for each turn. The dot product of unit vectors is the cosine of that
        // angle.
        const float offAim = std::acos(Vec3::Dot(aim, Weapons::Scatter(130, -25, 5, 1, turn)));
        EXPECT_NEAR(Degrees::FromRadians(offAim), 5, 0.01f);
    }
    EXPECT_GT(Weapons::Scatter(130, -25, 5, 1, 0.25).Y, aim.Y);
}

TEST(Weapons, TheFirstFourShotsOfABurstClimbFaster) {
    // Shots count from zero: index 3 is the fourth shot and still gets the factor 1.25, giving 0.6
    // * 1.25 * 1.6 = 1.2. Index 4 no longer has it.
    EXPECT_FLOAT_EQ(Weapons::RecoilKick(Gun(ItemId::Pistol), 3, 0, false, false).Up, 0.6f * 1.25f * 1.6f);
    EXPECT_FLOAT_EQ(Weapons::RecoilKick(Gun(ItemId::Pistol), 4, 0, true, true).Up, 0.36f * 0.85f * 1.6f);
}

TEST(Weapons, BlastsFadeWithDistanceAndGrade) {
    const WeaponStats& rocket = Gun(ItemId::RocketLauncher);
    EXPECT_FLOAT_EQ(Weapons::BlastStructureDamage(rocket, StructureKind::Wall, BuildGrade::Wood, 2), 211.25f);
    EXPECT_EQ(Weapons::BlastStructureDamage(rocket, StructureKind::Wall, BuildGrade::Wood, 4), 0);
    EXPECT_EQ(Weapons::BlastStructureDamage(rocket, StructureKind::Turret, BuildGrade::Straw, -1), 260);
    EXPECT_EQ(Weapons::BlastStructureDamage(Gun(ItemId::Pistol), StructureKind::Wall, BuildGrade::Wood, -1), 0);
    EXPECT_EQ(Weapons::BlastPlayerDamage(rocket, 1), 85);
    // 57.375 is 67.5% of the 85 dealt at distance 1.
    EXPECT_FLOAT_EQ(Weapons::BlastPlayerDamage(rocket, 3.5f), 57.375f);

    const ChargeStats& charge = *Explosives::Get(ItemId::BlastCharge);
    // With the last argument true, a distance of 9 still yields 480, while false at distance 2
    // yields just 100.
    EXPECT_EQ(Explosives::StructureDamage(charge, StructureKind::Wall, BuildGrade::Stone, 9, true), 480);
    EXPECT_FLOAT_EQ(Explosives::StructureDamage(charge, StructureKind::Wall, BuildGrade::Stone, 2, false), 100);
}

TEST(Explosives, BeepsQuickenAndTheLightFollowsThem) {
    const ChargeStats& satchel = *Explosives::Get(ItemId::Satchel);
    EXPECT_EQ(Explosives::FuseFor(satchel, 0), 6);
    EXPECT_EQ(Explosives::FuseFor(satchel, 1), 9);
    EXPECT_EQ(Explosives::Beeps(satchel, 7.5f).size(), 14u);
    EXPECT_TRUE(Explosives::Beeps(satchel, 0.03f).empty());
    // The list is capped at 1000 beeps, so an absurd fuse length cannot make it grow without
    // limit.
    EXPECT_EQ(Explosives::Beeps(satchel, 1e9f).size(), 1000u);

    const std::vector<float> beeps = Explosives::Beeps(*Explosives::Get(ItemId::BlastCharge), 10);
    // Must be an ASSERT: the checks below index up to beeps[30].
    ASSERT_EQ(beeps.size(), 32u);
    EXPECT_NEAR(beeps.back(), 9.956f, 0.001f);
    EXPECT_FALSE(Explosives::LedOn(beeps, -0.01f));
    EXPECT_TRUE(Explosives::LedOn(beeps, beeps[1] + 0.07f));
    EXPECT_FALSE(Explosives::LedOn(beeps, beeps[1] + 0.09f));
    // The same 0.07 after a beep is lit for beeps[1] but already dark for beeps[30], where the
    // beeps follow each other faster.
    EXPECT_FALSE(Explosives::LedOn(beeps, beeps[30] + 0.07f)) << "fast beeps shorten the flash";
}

TEST(Explosives, AChargeLiesFlatOnWhatItHits) {
    // Height equals x, a 45 degree slope, so its normal leans back along x: (-0.707, 0.707, 0).
    const HeightField slope([](float x, float) { return x; });
    const SolidPtr box = Solid::Box(SolidKind::Structure, 1, 0, 2, 0, 2, 0, 2);
    const SolidPtr trunk = Solid::Cylinder(SolidKind::Node, 2, 0, 0, 1, 0, 3);
    const SolidPtr ramp = Solid::Hull(SolidKind::Structure, 3, {{0, 0}, {2, 0}, {2, 2}, {0, 2}}, 0, 3, {{1, 0, 1}});
    const float diagonal = std::sqrt(0.5f);
    const Vec3 down = -Vec3::Up;
    const Vec3 west = -Vec3::Right;
    const struct {
        // Null stands for the terrain, which is then asked for its normal. The pointer does not
        // own the solid; the SolidPtr locals above keep it alive.
        const Solid* Hit;
        Vec3 Point, Travel, Normal;
    } cases[]{
        {nullptr, {5, 5, 0}, down, {-diagonal, diagonal, 0}},
        {box.get(), {2, 1, 1}, west, Vec3::Right},
        {box.get(), {2, 1, 1}, Vec3::Right, west},  // From inside: the face looks the way it travels.
        {trunk.get(), {0, 1, -1}, Vec3::Forward, -Vec3::Forward},
        {trunk.get(), {0.2f, 3, 0}, down, Vec3::Up},
        {ramp.get(), {1, 2, 1}, down, {0, diagonal, -diagonal}},
        {ramp.get(), {2, 0.5f, 1}, west, Vec3::Right},
        {ramp.get(), {1, 0, 1}, Vec3::Up, down},
    };
    for (const auto& test : cases)
        EXPECT_TRUE(Near(Explosives::SurfaceNormal(test.Hit, slope, test.Point, test.Travel), test.Normal));
}

// Needs the exact encoded size and the offset of the item byte. Callers put item 255 and an
// infinite last field into the record: both must survive the trip unchanged, and IsFinite must
// then report false. Infinity equals itself, so the comparison works, which it would not with NaN.
template <typename Record>
void ExpectRoundTrip(const Record& record, std::size_t bytes, std::size_t itemOffset) {
    ByteWriter writer;
    record.Write(writer);
    ASSERT_EQ(writer.Length(), bytes);
    EXPECT_EQ(writer.Bytes()[itemOffset], 255);
    ByteReader reader(writer.Bytes());
    EXPECT_EQ(Record::Read(reader), record);
    EXPECT_FALSE(record.IsFinite());
    // One byte less than the full record must throw instead of yielding a half-filled value.
    ByteReader cutShort(writer.Bytes().first(bytes - 1));
    EXPECT_THROW(Record::Read(cutShort), MalformedData);
}

TEST(CombatRecords, TravelUnchanged) {
    // Two 4-byte fields put the item at offset 8; with its single byte and six more 4-byte fields
    // that makes 8 + 1 + 24 = 33. The charge has three fields in front and nine behind: 12 + 1 +
    // 36 = 49.
    ExpectRoundTrip(ProjectileInfo{-1, 2, ItemId{255}, 3, 4, 5, 6, 7, Infinity}, 33, 8);
    ExpectRoundTrip(ChargeInfo{-1, 2, 3, ItemId{255}, 4, 5, 6, 7, 8, 9, 10, 11, Infinity}, 49, 12);
}

}  // namespace
}  // namespace OstrelKethra::Shared
