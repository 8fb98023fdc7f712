/*
 * Steps the idle animations of held items frame by frame and checks when one starts, how it is
 * drawn, how it fades and what ends it. The player keeps its state and settings in statics of
 * IdleFidget, so the fixture sets them before a test body runs and clears the forced name and the
 * delays afterwards. Later tests leave the player alone and read the table of fidgets, the classes
 * of items and the clips built for guns.
 */
#include "firstperson/fidget/IdleFidget.h"

#include <gtest/gtest.h>

#include "platform/math/Rand.h"
#include "support/MathChecks.h"
#include "support/SceneTest.h"

namespace OstrelKethra::Testing {
namespace {

using namespace Client;
using FidgetClass = IdleFidgets::FidgetClass;
using FidgetKind = IdleFidgets::FidgetKind;

class IdleFidgetTest : public testing::Test {
protected:
    IdleFidgetTest() {
        IdleFidget::Stop();
        IdleFidget::Force.clear();
        IdleFidget::FreezeShare = -1.0f;
        // Equal bounds leave nothing to chance in the delay, so a fidget is due after exactly ten
        // idle seconds.
        IdleFidget::DelayMin = IdleFidget::DelayMax = 10.0f;
        // The fade test counts on this value: 0.11 s of it must bring the weight to one half.
        IdleFidget::BlendOut = 0.22f;
        IdleFidget::UiBusy = false;
        Rand::Seed(5);
    }
    ~IdleFidgetTest() override {
        IdleFidget::Force.clear();
        IdleFidget::DelayMin = 8.0f;
        IdleFidget::DelayMax = 12.0f;
        IdleFidget::Stop();
    }

    // Idle frames of `dt` until `seconds` have passed.
    static void Idle(float seconds, ItemId item = ItemId::Rock, const IdleFidget::Fits& fits = {}, float dt = 0.1f) {
        // The small margin absorbs the error of summing floats, so ten seconds at 0.1 make 100
        // frames and not 101. A time that is no multiple of `dt` is rounded up to a whole frame.
        for (float t = 0.0f; t < seconds - 1e-4f; t += dt) IdleFidget::Step(dt, item, false, true, fits);
    }
};

TEST_F(IdleFidgetTest, AFidgetStartsAfterTheDrawnIdleTime) {
    // 99 frames stop one short of the delay, and the single frame of the next call completes it.
    Idle(9.9f);
    EXPECT_EQ(IdleFidget::Current(), nullptr);
    Idle(0.1f);
    ASSERT_NE(IdleFidget::Current(), nullptr);
    EXPECT_EQ(IdleFidget::Current()->Class, FidgetClass::Rock);
    EXPECT_TRUE(IdleFidget::On(ItemId::Rock));
    EXPECT_FALSE(IdleFidget::On(ItemId::Hatchet));
    // There is no fade in: the weight is full in the frame that starts the fidget.
    EXPECT_EQ(IdleFidget::Weight(), 1.0f);
}

TEST_F(IdleFidgetTest, TheLastFidgetOfAClassIsNotRepeatedWhileAnotherFits) {
    const auto onlyToss = [](const IdleFidgets::Fidget& f) { return f.Kind == FidgetKind::Toss; };
    std::string previous;
    for (int run = 0; run < 6; ++run) {
        Idle(10.0f);
        ASSERT_NE(IdleFidget::Current(), nullptr);
        EXPECT_NE(IdleFidget::Current()->Name, previous);
        previous = IdleFidget::Current()->Name;
        // The extra 0.05 s carries the clock past the end, so the fidget finishes by itself and
        // the next run starts from an idle hand.
        Idle(IdleFidget::Current()->Length + 0.05f);
        EXPECT_EQ(IdleFidget::Current(), nullptr);
    }
    // With only one that fits, it comes again and again.
    for (int run = 0; run < 2; ++run) {
        Idle(10.0f, ItemId::Rock, onlyToss);
        ASSERT_NE(IdleFidget::Current(), nullptr);
        EXPECT_EQ(IdleFidget::Current()->Name, "rock_toss");
        // Stopping here, instead of playing to the end, makes the second run wait its full ten
        // seconds again.
        IdleFidget::Stop();
    }
}

TEST_F(IdleFidgetTest, NothingThatFitsDrawsANewDelayInsteadOfRetrying) {
    Idle(10.0f, ItemId::Rock, [](const IdleFidgets::Fidget&) { return false; });
    EXPECT_EQ(IdleFidget::Current(), nullptr);
    // A cleared idle time means that a whole delay must pass before the next try; otherwise the
    // table would be searched again in the very next frame.
    EXPECT_EQ(IdleFidget::IdleTime(), 0.0f);
}

TEST_F(IdleFidgetTest, GettingBusyFadesTheFidgetWithItsShareHeld) {
    Idle(10.0f);
    ASSERT_NE(IdleFidget::Current(), nullptr);
    const float length = IdleFidget::Current()->Length;
    Idle(0.5f);
    const float share = IdleFidget::Share();
    // The frame that started the fidget adds nothing to its share, so the five frames since then
    // make exactly 0.5 s.
    EXPECT_NEAR(share, 0.5f / length, 1e-4f);
    // Busy from here on. The fade takes 0.22 s: 0.11 s leaves half the weight, 0.21 s still leaves
    // a little with the share unmoved, and 0.23 s is past the end.
    IdleFidget::Step(0.11f, ItemId::Rock, true, true, {});
    EXPECT_NEAR(IdleFidget::Weight(), 0.5f, 1e-4f);
    IdleFidget::Step(0.1f, ItemId::Rock, true, true, {});
    EXPECT_EQ(IdleFidget::Share(), share);
    IdleFidget::Step(0.02f, ItemId::Rock, true, true, {});
    EXPECT_EQ(IdleFidget::Current(), nullptr);
}

TEST_F(IdleFidgetTest, SwitchingItemsOrLosingTheRightToPlayEndsItAtOnce) {
    Idle(10.0f);
    // One short frame is enough here. Unlike getting busy, a change of item has no fade, since the
    // motion belongs to an item that is no longer in the hand.
    IdleFidget::Step(0.016f, ItemId::Hatchet, false, true, {});
    EXPECT_EQ(IdleFidget::Current(), nullptr);
    Idle(10.0f);
    // The item is the same this time, and the fourth argument alone ends the fidget and clears the
    // idle time.
    IdleFidget::Step(0.016f, ItemId::Rock, false, false, {});
    EXPECT_EQ(IdleFidget::Current(), nullptr);
    EXPECT_EQ(IdleFidget::IdleTime(), 0.0f);
}

TEST_F(IdleFidgetTest, AForcedFidgetLoopsOrHoldsItsShare) {
    IdleFidget::Force = "rock_turn";
    // The count of starts is compared with its value before the test, as it may already have been
    // raised by others.
    const int started = IdleFidget::Started();
    // A forced fidget plays although the hand is busy and may not play, and without any delay. The
    // two steps make 3 s of a 2.8 s fidget, so it has wrapped round to 0.2 s, and the wrap does
    // not count as another start.
    IdleFidget::Step(2.0f, ItemId::Rock, true, false, {});
    IdleFidget::Step(1.0f, ItemId::Rock, true, false, {});
    ASSERT_NE(IdleFidget::Current(), nullptr);
    EXPECT_EQ(IdleFidget::Started(), started + 1);
    EXPECT_NEAR(IdleFidget::Share(), 0.2f / 2.8f, 1e-4f);
    // A share of zero or more pins the fidget there whatever time passes, while the fixture's -1
    // lets it run.
    IdleFidget::FreezeShare = 0.4f;
    IdleFidget::Step(1.0f, ItemId::Rock, true, false, {});
    EXPECT_NEAR(IdleFidget::Share(), 0.4f, 1e-6f);
    // Not a fidget of what is held.
    IdleFidget::Step(1.0f, ItemId::Hatchet, false, true, {});
    EXPECT_EQ(IdleFidget::Current(), nullptr);
    EXPECT_EQ(IdleFidget::Weight(), 0.0f);
}

TEST(IdleFidgetPick, DrawsByTheOdds) {
    Rand::Seed(11);
    const IdleFidgets::List& unarmed = IdleFidgets::For(FidgetClass::Unarmed);
    std::map<std::string, int> drawn;
    // No previous fidget and no filter are given, so nothing is excluded and the odds alone
    // decide. Hence 0.8 / 2.8 is about 0.286 and 1 / 2.8 about 0.357. Over 3000 draws the
    // tolerance of 0.03 is more than three standard deviations.
    for (int i = 0; i < 3000; ++i) ++drawn[IdleFidget::Pick(unarmed, nullptr, {})->Name];
    // Odds of 1, 0.8 and 1.
    EXPECT_NEAR(drawn["hands_rub"] / 3000.0, 0.8 / 2.8, 0.03);
    EXPECT_NEAR(drawn["hand_one"] / 3000.0, 1.0 / 2.8, 0.03);
}

class IdleFidgetsTest : public SceneTest {};

TEST_F(IdleFidgetsTest, HeldItemsFallIntoTheirClasses) {
    const std::pair<ItemId, FidgetClass> cases[] = {
        {ItemId::None, FidgetClass::Unarmed},
        {ItemId::Count, FidgetClass::Unarmed},
        {ItemId::Rock, FidgetClass::Rock},
        {ItemId::Bow, FidgetClass::Bow},
        {ItemId::Hatchet, FidgetClass::Melee},
        {ItemId::Pistol, FidgetClass::Pistol},
        {ItemId::AssaultRifle, FidgetClass::Rifle},
        {ItemId::Crossbow, FidgetClass::Crossbow},
        {ItemId::RocketLauncher, FidgetClass::Launcher},
    };
    for (const auto& [item, expected] : cases)
        EXPECT_EQ(IdleFidgets::ClassOf(item), expected) << IdleFidgets::NameOf(expected);
}

TEST_F(IdleFidgetsTest, TheTableListsEveryFidgetOnceInOrder) {
    const IdleFidgets::List& all = IdleFidgets::All();
    ASSERT_EQ(all.size(), 27u);
    EXPECT_EQ(all.front()->Name, "rifle_inspect");
    EXPECT_EQ(all.back()->Name, "hand_one");
    // Two calls must give the same address: the empty class has a lasting list too, so callers may
    // keep the reference.
    EXPECT_EQ(&IdleFidgets::For(FidgetClass::None), &IdleFidgets::For(FidgetClass::None));
    EXPECT_TRUE(IdleFidgets::For(FidgetClass::None).empty());
    // A name is looked up among the fidgets of the held item's class, so the same name finds
    // nothing for another item.
    EXPECT_NE(IdleFidgets::Find("rock_toss", ItemId::Rock), nullptr);
    EXPECT_EQ(IdleFidgets::Find("rock_toss", ItemId::Hatchet), nullptr);

    // The flip ends a whole turn over, which wraps back to where it began.
    Vector3 move, turn;
    IdleFidgets::Find("pistol_flip", ItemId::Pistol)->Move.At(1.0f, move, turn);
    EXPECT_EQ(turn.X, -360.0f);
    EXPECT_NEAR(FidgetTrack::Wrap(turn).X, 0.0f, 1e-4f);
}

TEST(IdleFidgetClips, HandgunsArePressCheckedAtTheSlideWhateverTheirStyle) {
    WeaponRig rig;
    // The tube style would give the right hand a part, so the empty right track below proves that
    // the handgun flag is looked at first.
    rig.Style = ReloadStyle::Tube;
    IdleFidgets::GunAnchors anchors;
    anchors.Handgun = true;
    const ReloadClip handgun = IdleFidgets::Chamber(rig, anchors);
    EXPECT_TRUE(handgun.Right.empty());
    EXPECT_NEAR(handgun.Slide.At(0.45f), 0.28f, 1e-5f);

    anchors.Handgun = false;
    EXPECT_FALSE(IdleFidgets::Chamber(rig, anchors).Right.empty());  // A tube gun's bolt, by the right hand.
    rig.Style = ReloadStyle::Belt;
    EXPECT_NEAR(IdleFidgets::Chamber(rig, anchors).Slide.At(0.45f), 0.35f, 1e-5f);  // No cover: the handle.
}

TEST(IdleFidgetClips, AMagazineIsPulledAlongItsWayOut) {
    WeaponRig rig;
    rig.MagOut = Vector3::Zero;  // Straight down, then.
    IdleFidgets::GunAnchors anchors;
    anchors.Handgun = true;
    anchors.Mag = {0, -0.05f, 0.02f};
    anchors.MagBase = {0, -0.1f, 0.02f};
    const ReloadClip clip = IdleFidgets::MagCheck(rig, anchors);
    ASSERT_EQ(clip.Left.size(), 8u);
    // Both offsets point straight down with no share of z, and the magazine moves 35 mm between
    // these two keys, from 54 to 89 mm.
    EXPECT_TRUE(Near(clip.Left[1].Off, {0, -0.054f, 0}));
    EXPECT_TRUE(Near(clip.Left[2].Off, {0, -0.089f, 0}));
    EXPECT_EQ(clip.Carry1.From, 0.2f);
    EXPECT_EQ(clip.Carry1.To, 0.62f);
}

}  // namespace
}  // namespace OstrelKethra::Testing
