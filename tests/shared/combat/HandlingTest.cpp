/*
 * Checks how weapons and worn items respond over time: projectile flight, bow drawing, racking,
 * recoil, fall damage and gathering, plus the tables that choose muzzle and impact effects.
 * BowDrawState is given absolute times and returns the message to send, while RackState and
 * ViewRecoil advance by time steps. These tests therefore feed times in order and look at the
 * state between calls. The effect tests are plain lookups with fixed expectations.
 */
#include <gtest/gtest.h>
#include <algorithm>

#include "base/Math.h"
#include "shared/combat/BowDrawState.h"
#include "shared/combat/DrawRack.h"
#include "shared/combat/FaceLayer.h"
#include "shared/combat/GunLooks.h"
#include "shared/combat/ImpactLooks.h"
#include "shared/combat/RackState.h"
#include "shared/combat/ViewRecoil.h"
#include "shared/combat/WearRules.h"
#include "shared/core/Inventory.h"
#include "support/NearVec3.h"

namespace OstrelKethra::Shared {
namespace {

using Phase = BowDrawState::Phase;
using Send = BowDrawState::Send;

// Dereferences the table entry, so the bow must be present in the ranged table.
const LaunchStats& Bow() {
    return *Ranged::Get(ItemId::Bow);
}

TEST(Ranged, DrawsAreQuantisedAndClaimsCappedByTheTimeHeld) {
    // Draws scale to 255 with ties going to the even number: 0.5 gives 127.5 and then 128, while
    // 0.3 gives 76.5 and then 76. Values outside 0 to 1 are clamped, and NaN becomes 0 rather than
    // reaching an integer cast.
    const std::pair<float, int> bytes[]{{0.5f, 128}, {0.3f, 76}, {1.5f, 255}, {-0.2f, 0}, {NaN, 0}};
    for (const auto& [draw, byte] : bytes) EXPECT_EQ(Ranged::DrawByte(draw), byte) << draw;
    // A claim of a full draw held for 0.6 seconds is cut to about 0.833.
    EXPECT_NEAR(Ranged::AllowedDraw(Bow(), 1, 0.6f), 0.833f, 0.001f);
    EXPECT_EQ(Ranged::ImpactDamage(Bow(), 15, false), 10);
    EXPECT_EQ(Ranged::ImpactDamage(Bow(), 78, true), 64);
}

TEST(Ranged, AZeroedBoltCrossesTheAimLineAtItsZeroRange) {
    const LaunchStats& crossbow = *Ranged::Get(ItemId::Crossbow);
    EXPECT_NEAR(Ranged::DropBelowAimDeg(crossbow, 100, 27), 0, 1e-4f);
    EXPECT_NEAR(Ranged::DropBelowAimDeg(crossbow, 100, 150), 0.352f, 1e-3f);
    // Launched at the zeroing angle, the bolt is back at launch height after the same 27 that the
    // first check uses.
    EXPECT_NEAR(Ranged::FlatRange(100, Ranged::ZeroDeg(&crossbow, 100), crossbow.Gravity), 27, 1e-3f);

    Vec3 position;
    Vec3 velocity(3, 10, 4);
    // Twenty steps of 0.1 make 2 seconds, so the height is 10 * 2 - 10 * 4 / 2 = 0. Each step must
    // include the half acceleration term; updating the velocity first and then moving would end at
    // -1.
    for (int step = 0; step < 20; ++step) Ranged::Step(position, velocity, 10, 0.1f);
    EXPECT_TRUE(Near(position, {6, 0, 8}));
}

TEST(BowDrawState, AFullDrawShootsAndTheNextWaitsForTheNock) {
    BowDrawState bow(Bow());
    // With the last argument false, holding the button starts no draw.
    EXPECT_EQ(bow.Update(0, true, false), Send::None);
    EXPECT_EQ(bow.Update(0, true, true), Send::DrawStart);
    EXPECT_EQ(bow.Update(0.4f, true, true), Send::None);
    EXPECT_EQ(bow.Update(0.5f, false, true), Send::Release) << "exactly the least draw";
    EXPECT_EQ(bow.PhaseAt(1.2f, true), Phase::Bare);
    // Holding the button during the wait sends nothing, but the draw starts by itself at 1.25,
    // which is 0.75 after the release.
    EXPECT_EQ(bow.Update(1.2f, true, true), Send::None);
    EXPECT_EQ(bow.PhaseAt(1.25f, true), Phase::Nocked);
    EXPECT_EQ(bow.Update(1.25f, true, true), Send::DrawStart);
}

TEST(BowDrawState, AShortDrawEasesBackAndCostsNoTime) {
    BowDrawState bow(Bow());
    bow.Update(1, true, true);
    // Held for 0.45, short of the 0.5 needed, so the string is let down instead of shot.
    EXPECT_EQ(bow.Update(1.45f, false, true), Send::LetDown);
    EXPECT_NEAR(bow.Draw(1.65f), 0.25f, 1e-4f);
    EXPECT_EQ(bow.PhaseAt(1.65f, true), Phase::LettingDown);
    // A let-down imposes no wait. The new draw may begin while the string is still easing, and it
    // carries on from the remaining 0.25 instead of restarting at zero.
    EXPECT_EQ(bow.Update(1.65f, true, true), Send::DrawStart);
    EXPECT_NEAR(bow.Draw(1.65f), 0.25f, 1e-4f) << "the string does not jump";
    bow.Cancel(3);
    // Cancelling does not snap the string: at that very moment it is still fully drawn, and half a
    // second later it has settled.
    EXPECT_EQ(bow.Draw(3), 1);
    EXPECT_EQ(bow.PhaseAt(3.5f, true), Phase::Nocked);
}

TEST(RackState, SoundsOnceAndLosesNoTimeAfterTheWait) {
    RackState rack;
    rack.Begin(ItemId::Pistol, 0.25f);
    std::string story;
    while (rack.Pending()) story += rack.Step(0.1f) ? '!' : rack.Running() ? 'r' : '.';
    // The wait is 0.25, so the third step of 0.1 crosses it and the spare 0.05 counts towards the
    // rack. The mark shows the step that reports the sound. Just the start of the story is
    // compared, as its full length depends on the rack time.
    EXPECT_TRUE(story.starts_with("..rr!rr")) << story;
    EXPECT_EQ(std::ranges::count(story, '!'), 1);

    rack.Begin(ItemId::Rifle, 0.3f);
    // Progress is -1 during the wait, which sets it apart from a rack at its very start.
    EXPECT_EQ(rack.Progress(), -1);
    // One long step passes the wait, the sound and the end together, and must still report the
    // sound.
    EXPECT_TRUE(rack.Step(5));
    EXPECT_FALSE(rack.Pending());
    // An item without a rack sound leaves nothing pending, even with no wait.
    rack.Begin(ItemId::Hatchet, 0);
    EXPECT_FALSE(rack.Pending());
    EXPECT_EQ(DrawRack::SoundOf(ItemId::DrumSmg), "rack_smg");
    EXPECT_EQ(DrawRack::SoundOf(ItemId::Hatchet), "");
}

TEST(ViewRecoil, AShotLiftsTheMuzzleAndSettles) {
    ViewRecoil recoil;
    recoil.Shot(0.03f, 3, 1, false, 0, 0);
    recoil.Step(0.05f);
    EXPECT_LT(recoil.Back, 0);
    EXPECT_LT(recoil.Shown(0).Pitch, 0);
    EXPECT_EQ(recoil.Yaw, 0);
    // Shown(1) lets through a tenth of the rise.
    EXPECT_NEAR(recoil.Shown(1).Pitch, recoil.Rise / 10, 1e-5f);
    recoil.Step(2);
    EXPECT_LT(recoil.SightDeviation(0), 1e-4f);
}

TEST(WearRules, BootsSoftenFallsAndGlovesPayOutOverTime) {
    EXPECT_EQ(WearRules::FallDamage(11, ItemId::None), 0);
    // Bare feet would take 36 from this fall; the boots remove 30%, and 36 * 0.7 = 25.2.
    EXPECT_FLOAT_EQ(WearRules::FallDamage(15, ItemId::LeatherBoots), 25.2f);
    EXPECT_EQ(WearRules::EffectText(ItemId::LeatherBoots), ", урон от падения −30%");
    EXPECT_EQ(WearRules::EffectText(ItemId::HandWraps), ", добыча +3%");

    // Carries the fraction from swing to swing. A 5% bonus on 10 is 0.5 each time, so ten swings
    // add 5 whole units; dropping the fraction would leave 100.
    float carry = 0;
    int gathered = 0;
    for (int swing = 0; swing < 10; ++swing)
        gathered += WearRules::GatherYield(10, WearRules::GatherBonus(ItemId::LeatherGloves), carry);
    EXPECT_EQ(gathered, 105);

    Inventory wear(5);
    wear.Slots[0] = {ItemId::MetalHelmet, 1};
    EXPECT_FALSE(FaceLayer::MaskShown(&wear));
    // A slot with a count of zero is empty even though its item id remains.
    wear.Slots[0].Count = 0;
    EXPECT_TRUE(FaceLayer::MaskShown(&wear));
}

TEST(Looks, GunsAreClassedAndRecipesShrinkForBlowsAndTheLowTier) {
    using enum MuzzleClass;
    const std::pair<ItemId, MuzzleClass> classes[]{{ItemId::Hatchet, None},  {ItemId::FlareGun, Pistol},
                                                   {ItemId::DrumSmg, Rifle}, {ItemId::PipeGun, Homemade},
                                                   {ItemId::Crossbow, Bow},  {ItemId::RocketLauncher, Rocket}};
    for (const auto& [item, muzzle] : classes) EXPECT_EQ(GunLooks::ClassOf(item), muzzle) << NameOf(item);
    EXPECT_EQ(GunLooks::Get(Shotgun, FxTier::Low).Sparks, 3);
    EXPECT_FALSE(GunLooks::Tracer(GunLooks::Get(Pistol, FxTier::High), 0));

    const ImpactRecipe blow = ImpactLooks::Get(SurfaceKind::Metal, FxTier::Low, true);
    EXPECT_EQ(std::tuple(blow.Dust, blow.Sparks, blow.Flash, blow.Decal), std::tuple(1, 4, false, DecalLook::None));
    const ImpactRecipe stab = ImpactLooks::Get(SurfaceKind::Flesh, FxTier::High, true);
    // A blow to flesh keeps its blood decal, whereas the one on metal at the low tier leaves none.
    EXPECT_EQ(std::tuple(stab.Dust, stab.Blood, stab.Decal), std::tuple(0, 12, DecalLook::Blood));
}

TEST(Looks, TheSurroundingsRefineASurface) {
    using enum SurfaceKind;
    EXPECT_EQ(ImpactLooks::Refine(Grass, 0.08f, 0, false, Sand), Water);
    // Water reaches a little above its level: 0.08 still counts, 0.09 does not.
    EXPECT_EQ(ImpactLooks::Refine(Grass, 0.09f, 0, false, Sand), Grass);
    // NaN as the level means no water, since comparisons with it are false. The point is far down,
    // yet plain dirt takes the ground kind passed last.
    EXPECT_EQ(ImpactLooks::Refine(Dirt, -5, NaN, false, Sand), Sand);
    EXPECT_EQ(ImpactLooks::Refine(Flesh, -5, 0, true, Sand), Flesh);
    // The vehicle flag wins over water for metal, while flesh above ignores both.
    EXPECT_EQ(ImpactLooks::Refine(Metal, -5, 0, true, Sand), Vehicle);
    // Among equal weights the earliest decides, the second standing for stone and the third for
    // grass.
    EXPECT_EQ(ImpactLooks::Ground(0, 1, 1, 1), Stone);
    EXPECT_EQ(ImpactLooks::Ground(0, 0, 1, 1), Grass);
}

}  // namespace
}  // namespace OstrelKethra::Shared
