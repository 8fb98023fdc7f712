// The overlay's rules that need no screen: reticle kinds, shown percentages, damage directions, threat cues, the fade
// of a cue and what aimed water is.
#include <gtest/gtest.h>

#include "screens/overlay/AimSearch.h"
#include "screens/overlay/BuildPanels.h"
#include "screens/overlay/CombatFeedback.h"
#include "screens/overlay/Reticle.h"
#include "screens/overlay/ScopeSight.h"
#include "screens/overlay/SoundMarks.h"
#include "screens/overlay/StatBars.h"
#include "screens/overlay/ThreatMarks.h"
#include "shared/world/building/BuildMenu.h"
#include "support/StagedClient.h"

namespace OstrelKethra::Client {
namespace {

// The count comes from the menu itself, so a category added there fails this test until the help
// text follows. The trailing space ends the number: without it a count of 1 would also be found in
// "Shift+1–12".
TEST(BuildPanels, TheKeyHelpNamesEverySectionOfTheBuildMenu) {
    const std::string lastSection = "Shift+1–" + std::to_string(BuildMenu::Categories().size()) + " ";
    EXPECT_NE(BuildPanels::DesktopKeys().find(lastSection), std::string_view::npos);
}

// Sea water is told from fresh by what the ray found, whatever the prompt's words then say: a full bottle drinks from a
// pond with the same verb as an empty hand.
TEST(AimSearch, WaterIsSeaOrFreshByWhatWasFound) {
    struct Case {
        bool Fresh;
        ItemStack Held;
        UseTarget Use;
        std::string_view Verb;
    };
    // The last two rows differ only in the bottle's third number: at 2 the prompt offers to fill
    // it, at 5 it counts as full and the verb is the empty hand's again. Use stays Water in both,
    // which is why Use and not Verb tells the kind of water.
    const Case cases[] = {
        {false, {}, UseTarget::SeaWater, "Морская вода"},
        {false, {ItemId::WaterBottle, 1, 2}, UseTarget::SeaWater, "Морская вода"},
        {true, {}, UseTarget::Water, "Попить"},
        {true, {ItemId::WaterBottle, 1, 2}, UseTarget::Water, "Наполнить флягу"},
        {true, {ItemId::WaterBottle, 1, 5}, UseTarget::Water, "Попить"},
    };
    for (const Case& c : cases) {
        // Key starts filled in, so an empty one afterwards shows that DescribeWater cleared it for
        // the sea, and a kept one that it left fresh water alone.
        HudTarget target{.Kind = TargetKind::Water, .Key = "E"};
        AimSearch::DescribeWater(c.Fresh, c.Held, target);
        EXPECT_EQ(target.Use, c.Use) << c.Verb;
        EXPECT_EQ(target.Verb, c.Verb);
        EXPECT_EQ(target.Key.empty(), !c.Fresh) << "sea water cannot be used";
    }
}

TEST(Reticle, EachHeldItemHasItsMark) {
    // The mark does not follow from an item's name: PipeShotgun takes Pistol and PipeGun takes
    // Shotgun. Wood, which has no mark of its own, shares Fists with the empty hand.
    const std::pair<ItemId, Reticle> cases[] = {
        {ItemId::None, Reticle::Fists},         {ItemId::Wood, Reticle::Fists},
        {ItemId::PipeShotgun, Reticle::Pistol}, {ItemId::PipeGun, Reticle::Shotgun},
        {ItemId::Hammer, Reticle::Tool},        {ItemId::Katana, Reticle::Blade},
        {ItemId::BlastCharge, Reticle::Spear},  {ItemId::CookedMeat, Reticle::Dot},
        {ItemId::Crossbow, Reticle::Crossbow},  {ItemId::RocketLauncher, Reticle::Rocket},
        {ItemId::DrumSmg, Reticle::Rifle},
    };
    for (const auto& [item, reticle] : cases) EXPECT_EQ(ReticleLines::ReticleOf(item), reticle) << NameOf(item);
}

TEST(Reticle, ASlowProjectileDropsAsIfItFlewOneMetreASecond) {
    EXPECT_FLOAT_EQ(ReticleLines::DropDeg(0.2f, 9.81f, 10.0f), ReticleLines::DropDeg(1.0f, 9.81f, 10.0f));
    // At 100 m/s a target 100 m off is reached in 1 s, in which gravity pulls the projectile down
    // 9.81 / 2 = 4.905 m; seen over 100 m that is about 2.8 degrees.
    EXPECT_NEAR(ReticleLines::DropDeg(100.0f, 9.81f, 100.0f), Atan2Deg(4.905f, 100.0f), 1e-4f);
}

TEST(ScopeSight, TheLensIsClearInTheMiddleAndShutsAtItsEdge) {
    // Up to 0.8 the samples rise at one slope from 0.55: 0.11 over 0.15 and 0.1833 over 0.25 are
    // both about 0.73 per unit. The next 0.09 adds 0.3167, far steeper. The radius of 1.4 checks
    // that the shade stays at 1 beyond the edge.
    const std::pair<float, float> cases[] = {{0.0f, 0.0f},  {0.55f, 0.0f}, {0.7f, 0.11f}, {0.8f, 0.1833f},
                                             {0.89f, 0.5f}, {0.98f, 1.0f}, {1.4f, 1.0f}};
    for (const auto& [radius, alpha] : cases) EXPECT_NEAR(ScopeSight::LensAlpha(radius), alpha, 1e-3f) << radius;
}

TEST(StatBars, PercentsRoundUpWithinTheBar) {
    // Rounding up keeps a bar that still holds something from reading 0; values outside 0 to 100
    // are clamped before they are shown.
    EXPECT_EQ(StatBars::PercentText(0.2f), "1");
    EXPECT_EQ(StatBars::PercentText(-3.0f), "0");
    EXPECT_EQ(StatBars::PercentText(150.0f), "100");
    EXPECT_EQ(StatBars::PercentText(42.0f), "42");
}

class Feedback : public testing::Test {
protected:
    StagedClient Staged;
    // Must stay below Staged: members are built in the order they are declared, and this one is
    // built from Staged.Game.
    CombatFeedback Cues{Staged.Game};
    Vec3 Chest() const { return {Staged.Game.RenderX, Staged.Game.RenderY + 1.0f, Staged.Game.RenderZ}; }
    int LiveDirections() const {
        int live = 0;
        for (int slot = 0; slot < CombatFeedback::MaxDirs; ++slot) {
            Vec3 from;
            float alpha = 0.0f;
            // Dir answers whether the slot holds a live cue, which adds 1 or 0; the position and
            // alpha it fills in are not needed for the count.
            live += Cues.Dir(slot, from, alpha);
        }
        return live;
    }
};

TEST_F(Feedback, NearbySourcesShareAnArcAndAFifthReplacesTheOldest) {
    // These two sources lie about 1.1 m apart and share a slot. The later ones are 10 m from each
    // other, so each needs its own: 20, 30 and 40 fill the slots beside the first, and 50 takes
    // over slot 0.
    Cues.AddDir({10.0f, 0.0f, 0.0f});
    Cues.AddDir({11.0f, 0.0f, 0.5f});
    EXPECT_EQ(LiveDirections(), 1);
    for (const float x : {20.0f, 30.0f, 40.0f, 50.0f}) Cues.AddDir({x, 0.0f, 0.0f});
    Vec3 from;
    float alpha = 0.0f;
    ASSERT_TRUE(Cues.Dir(0, from, alpha));
    EXPECT_EQ(from.X, 50.0f);
    // No time passed between the additions, so one full lifetime ends all the cues together.
    Cues.Update(CombatFeedback::DirSeconds);
    EXPECT_EQ(LiveDirections(), 0);
}

TEST_F(Feedback, OnlyNearDamageFromOthersMakesAnArc) {
    Cues.OnFx(FxKind::Explosion, Chest() + Vec3::Right * 8.0f, 0);
    EXPECT_EQ(LiveDirections(), 1);
    // On the other side of the player, 19.5 m from the first blast, so the two cannot share an
    // arc. It counts at 11.5 m, while the plain explosion below is already too far at 9.5 m.
    Cues.OnFx(FxKind::HeavyExplosion, Chest() - Vec3::Right * 11.5f, 0);
    EXPECT_EQ(LiveDirections(), 2);
    // None of these three may add an arc: a plain explosion out of reach, a bullet striking a body
    // 1.5 m away, and a heavy explosion well within reach that is the player's own. Each lies far
    // from both earlier sources, so a wrongly accepted one would raise the count.
    Cues.OnFx(FxKind::Explosion, Chest() + Vec3::Forward * 9.5f, 0);
    Cues.OnFx(FxKind::BulletBody, Chest() + Vec3::Forward * 1.5f, 3);
    Cues.OnFx(FxKind::HeavyExplosion, Chest() + Vec3::Forward * 5.0f, StagedClient::OwnId);
    EXPECT_EQ(LiveDirections(), 2);
}

TEST_F(Feedback, ABiteIsLaidToTheNearestAnimal) {
    // With no animal in the world there is nothing to blame the bite on, so no arc appears and
    // slot 0 stays free for the second bite.
    Cues.OnFx(FxKind::HitPlayer, Chest(), 0);
    EXPECT_EQ(LiveDirections(), 0);
    Staged.AddAnimal(40, AnimalKind::Wolf, Staged.Game.RenderX + 9.0f, Staged.Game.RenderZ);
    // 1.2 m away against the other wolf's 9 m, and on another axis, so Z alone shows which of them
    // was chosen.
    Staged.AddAnimal(41, AnimalKind::Wolf, Staged.Game.RenderX, Staged.Game.RenderZ - 1.2f);
    Cues.OnFx(FxKind::HitPlayer, Chest(), 0);
    Vec3 from;
    float alpha = 0.0f;
    ASSERT_TRUE(Cues.Dir(0, from, alpha));
    EXPECT_FLOAT_EQ(from.Z, Staged.Game.RenderZ - 1.2f);
    EXPECT_EQ(LiveDirections(), 1);
}

TEST_F(Feedback, AHitWithNobodyNearConfirmsNoKill) {
    Cues.OnMyHit({100.0f, 0.0f, 100.0f}, true);
    EXPECT_EQ(Cues.Marker, 1.0f);
    EXPECT_TRUE(Cues.Head);
    // Kill is read after time has passed, so a confirmation that came late would be caught too.
    // The marker has to fade from 1 to 0 within this half second.
    Cues.Update(0.5f);
    EXPECT_FALSE(Cues.Kill);
    EXPECT_NEAR(Cues.Marker, 0.0f, 1e-6f);
}

TEST(ThreatMarks, APawForANewNoticeOrACharge) {
    using enum AnimalState;
    EXPECT_TRUE(ThreatMarks::PawFor(false, Wander, true, Alert));
    EXPECT_FALSE(ThreatMarks::PawFor(false, Wander, false, Flee));
    // This call and the one two lines below differ only in the earlier state: fleeing after Alert
    // earns a paw, fleeing after Wander does not. Where the third argument is false there is no
    // paw, not even for a chase.
    EXPECT_TRUE(ThreatMarks::PawFor(true, Alert, true, Flee));
    EXPECT_TRUE(ThreatMarks::PawFor(true, Alert, true, Chase));
    EXPECT_FALSE(ThreatMarks::PawFor(true, Wander, true, Flee));
    EXPECT_FALSE(ThreatMarks::PawFor(true, Alert, false, Chase));
}

TEST(ThreatMarks, AChargeOrANoticedWatcherIsWorthAPaw) {
    using enum AnimalState;
    using Cause = ThreatMarks::NoticeCause;
    // Chase and Attack are worthy whatever the cause. Alert and Flee need one: sight or smell is
    // enough by itself, while hearing counts for Alert only if the animal is a predator. A
    // wandering animal earns nothing even when it has a cause.
    const std::tuple<AnimalState, Cause, bool, bool> cases[] = {
        {Chase, Cause::None, false, true}, {Attack, Cause::Hearing, false, true}, {Alert, Cause::Sight, false, true},
        {Flee, Cause::Smell, false, true}, {Alert, Cause::Hearing, false, false}, {Alert, Cause::Hearing, true, true},
        {Flee, Cause::None, true, false},  {Wander, Cause::Sight, true, false},
    };
    for (const auto& [state, cause, predator, worthy] : cases) {
        EXPECT_EQ(ThreatMarks::PawWorthy(state, cause, predator), worthy)
            << NameOf(state) << " " << static_cast<int>(cause) << " " << predator;
    }
}

TEST(SoundMarks, ACueSnapsInHoldsAndEasesOut) {
    EXPECT_EQ(SoundMarks::Fade(-0.1f, 2.0f), 0.0f);
    // Half strength at 0.04 s fits a rise that is complete by about 0.08 s.
    EXPECT_NEAR(SoundMarks::Fade(0.04f, 2.0f), 0.5f, 1e-5f);
    EXPECT_EQ(SoundMarks::Fade(0.5f, 2.0f), 1.0f);
    // Only bounds are checked here, so the shape of the easing may change as long as the cue is
    // partly faded at 1.5 s of its 2 s.
    EXPECT_GT(SoundMarks::Fade(1.5f, 2.0f), 0.0f);
    EXPECT_LT(SoundMarks::Fade(1.5f, 2.0f), 1.0f);
    EXPECT_EQ(SoundMarks::Fade(2.1f, 2.0f), 0.0f);
}

}  // namespace
}  // namespace OstrelKethra::Client
