/*
 * Checks that the strings of bow and crossbow stay joined to the limb tips and to whatever draws
 * them. The tests pose a spawned weapon and measure where its string nodes begin and end.
 */
#include "platform/scene/Scene.h"
#include "support/MeshChecks.h"
#include "weapons/WeaponTest.h"
#include "weapons/bows/Bow.h"
#include "weapons/bows/CrossbowParts.h"

namespace OstrelKethra::Client {
namespace {

using CrossbowParts::StringState;
using Testing::Near;
using BowsTest = WeaponTest;

// A string span reaches from its origin to its local Forward, one unit away, so the node's scale
// carries the length.
Vector3 EndOf(const Node* span) {
    return span->TransformPoint(Vector3::Forward);
}

TEST_F(BowsTest, TheStringStaysOnTheTipsAndTheNock) {
    Node* bow = Spawn(ItemId::Bow);
    EXPECT_FALSE(bow->Find("Part_Arrow")->ActiveSelf());

    WeaponModels::PoseBow(bow, 2, true);
    const auto [upper, lower] = WeaponModels::BowTips(bow);
    EXPECT_LT(upper.Z, -0.27f);
    EXPECT_TRUE(Near(lower, upper.WithY(-upper.Y)));
    EXPECT_TRUE(Near(bow->FindDeep("Part_StringUp")->Position(), upper));
    EXPECT_TRUE(Near(EndOf(bow->FindDeep("Part_StringDown")), {0, 0, -0.63f}));
    // The arrow's origin is its tip, and its tail 0.68 behind must sit on the string at -0.63.
    EXPECT_TRUE(Near(bow->Find("Part_Arrow")->TransformPoint({0, 0, -0.68f}), {0, 0, -0.63f}));

    // The nock is moved without PoseBow, and the scene step has to bring the string after it.
    bow->Find("StringNock")->SetLocalPosition({0.02f, 0, -0.4f});
    Scene::Step(0.016f);
    EXPECT_TRUE(Near(*WeaponModels::BowStringMiddle(bow), {0.02f, 0, -0.4f}));
}

TEST_F(BowsTest, TheCrossbowStringFollowsTheHandsWithoutCrossing) {
    Node* crossbow = Spawn(ItemId::Crossbow);
    const CrossbowParts::Parts& parts = *CrossbowParts::Get(crossbow);
    EXPECT_TRUE(Near(parts.TipA, {-0.296f, 0.035f, 0.29f}, 0.004f));

    // TipA lies at negative X but the first hand is at positive X. Its span must therefore go to
    // the second hand, or the two would cross.
    CrossbowParts::String(crossbow, StringState::Pulled, {0.05f, 0, 0.1f}, Vector3{-0.05f, 0, 0.1f});
    EXPECT_FALSE(parts.Slide->ActiveSelf());
    EXPECT_TRUE(Near(EndOf(parts.SpanA), {-0.05f, 0, 0.1f}));
    EXPECT_TRUE(Near(EndOf(parts.SpanC), {0.05f, 0, 0.1f}));

    CrossbowParts::String(crossbow, StringState::Slack);
    // A slack string needs no stretch between two hands, so the remaining spans meet midway
    // between the tips.
    EXPECT_FALSE(parts.SpanC->ActiveSelf());
    EXPECT_TRUE(Near(EndOf(parts.SpanB), (parts.TipA + parts.TipB) / 2));

    CrossbowParts::Bolt(crossbow, false, Pose{{1, 2, 3}});
    EXPECT_TRUE(Near(parts.Mag->Position(), {1, 2, 3}));
    CrossbowParts::Bolt(crossbow, true);
    EXPECT_TRUE(Near(parts.Mag->Position(), CrossbowParts::BoltRest(crossbow)->Position));
}

TEST_F(BowsTest, OtherThingsAreLeftAlone) {
    // Poses must ignore both no node at all and a weapon without a string, and queries must come
    // back empty.
    for (Node* root : {static_cast<Node*>(nullptr), Spawn(ItemId::Club)}) {
        WeaponModels::PoseBow(root, 1, true);
        CrossbowParts::String(root, StringState::Slack);
        EXPECT_FALSE(WeaponModels::BowStringMiddle(root));
        EXPECT_FALSE(CrossbowParts::BoltRest(root));
    }
}

}  // namespace
}  // namespace OstrelKethra::Client
