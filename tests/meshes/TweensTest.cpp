/*
 * Checks the easing curves by themselves, then the player that moves and scales nodes over time.
 * Play puts a node in its starting state at once, and Update advances the running tweens by the
 * seconds given and drops those that are done. A node has one tween at a time: a new one first
 * brings the old one to its end.
 */
#include "meshes/motion/Tweens.h"

#include <gtest/gtest.h>

#include "meshes/motion/Ease.h"
#include "platform/render/RenderStats.h"
#include "platform/scene/Node.h"
#include "support/MeshChecks.h"

namespace OstrelKethra::Client {
namespace {

using Testing::Near;
using Kind = Tweens::Kind;

TEST(Ease, CurvesRunFromZeroToOneWithoutJumps) {
    using namespace Ease;
    const auto outBack = [](float t) { return OutBack(t); };
    // The unary plus turns the lambda into a plain function pointer, so that all entries of the
    // list share one type.
    for (const auto curve : {InQuad, OutQuad, InCubic, OutCubic, InOutCubic, InOutSine, OutBounce, +outBack}) {
        EXPECT_NEAR(curve(0), 0, 1e-6f);
        EXPECT_NEAR(curve(1), 1, 1e-6f);
        // Neighbouring samples may differ by 0.006 over a step of 0.001, which allows a slope of
        // up to about 6.
        for (float t = 0; t < 1; t += 0.001f) ASSERT_NEAR(curve(t), curve(t + 0.001f), 0.006f);
    }
    EXPECT_FLOAT_EQ(Kick(0.15f), 1);
    EXPECT_NEAR(Kick(1), 0, 1e-6f);
}

TEST(Tweens, EachKindStartsAndEndsAtItsSize) {
    const std::tuple<Kind, float, float> cases[] = {{Kind::PopIn, 0.9f, 1}, {Kind::Grow, 0.001f, 1},
                                                    {Kind::Pulse, 1, 1},    {Kind::Drop, 2, 2},
                                                    {Kind::FlyTo, 2, 0.2f}, {Kind::Shrink, 2, 0}};
    Tweens tweens;
    // Nodes start at scale 2, which shows which kinds keep the node's own size (Drop) and which
    // set it to 1 (PopIn, Grow, Pulse). With a duration of 0, the first Update ends the tween.
    for (const auto& [kind, first, last] : cases) {
        const Owned<Node> node(Node::Create("thing", nullptr, {}, {}, Vector3::Uniform(2)));
        tweens.Play(kind, node, 0);
        EXPECT_NEAR(node->LocalScale().X, first, 1e-5f);
        tweens.Update(0.02f);
        EXPECT_NEAR(node->LocalScale().X, last, 1e-5f);
        EXPECT_FALSE(tweens.IsPlaying(node));
    }
}

TEST(Tweens, AFlightArcsAndLeavesItsNodeReadyForReuse) {
    Tweens tweens;
    const Owned<Node> node(Node::Create("token"));
    tweens.Play(Kind::FlyTo, node, 1, {}, {8, 0, 0}, true);
    tweens.Update(0.5f);
    // Halfway through, X is 8 times 0.5 cubed, which is 1: the flight starts slowly while Y rises
    // in an arc.
    EXPECT_TRUE(Near(node->Position(), {1, 0.35f, 0}));
    tweens.Update(0.5f);
    // With true as the last argument, the node ends hidden and at full scale, not at the 0.2 the
    // flight shrinks it to.
    EXPECT_FALSE(node->ActiveSelf());
    EXPECT_EQ(node->LocalScale(), Vector3::One);
}

TEST(Tweens, ASecondTweenFinishesTheFirstAndADestroyedNodeIsDropped) {
    Tweens tweens;
    Node* node = Node::Create("crate");
    tweens.Play(Kind::Drop, node, 1, {0, 5, 0}, {0, 1, 0});
    tweens.Play(Kind::Pulse, node, 1);
    tweens.Update(0.1f);
    EXPECT_EQ(node->Position(), Vector3(0, 1, 0));
    node->DestroyNow();
    tweens.Update(0.1f);
    // Asks for null because a tween kept after its node was destroyed could answer to it.
    EXPECT_FALSE(tweens.IsPlaying(nullptr));
}

TEST(Tweens, ManyNodesPlaySideBySideAndEachNewTweenFinishesOnlyItsOwnNode) {
    Tweens tweens;
    std::vector<Node*> nodes;
    for (int i = 0; i < 50; ++i) {
        nodes.push_back(Node::Create("wall"));
        tweens.Play(Kind::Grow, nodes.back(), 1);
    }
    tweens.Play(Kind::Drop, nodes[7], 1, {0, 5, 0}, {0, 1, 0});
    EXPECT_EQ(nodes[7]->LocalScale(), Vector3::One);
    EXPECT_LT(nodes[8]->LocalScale().X, 0.01f);
    nodes[3]->DestroyNow();
    tweens.Update(2);
    // The test of i comes first, so the destroyed node's pointer is never handed to IsPlaying.
    for (int i = 0; i < 50; ++i) EXPECT_FALSE(i != 3 && tweens.IsPlaying(nodes[i])) << i;
    EXPECT_EQ(nodes[7]->Position(), Vector3(0, 1, 0));
    tweens.Play(Kind::Pulse, nodes[8], 1);
    EXPECT_TRUE(tweens.IsPlaying(nodes[8]));
    for (int i = 0; i < 50; ++i)
        if (i != 3) nodes[i]->DestroyNow();
}

// A flood of new things pops in at once, and even the first of a new world's tweens find their room made.
TEST(Tweens, AsManyAtOnceAsAFloodStartsAllocateNothing) {
    std::vector<Owned<Node>> nodes;
    for (int i = 0; i < 48; ++i) nodes.emplace_back(Node::Create("piece"));
    Tweens tweens;
    // Read after the nodes and the player are made, so only Play and Update are counted.
    const std::int64_t before = MemoryStats::BytesAllocatedByThisThread();
    for (const Owned<Node>& node : nodes) tweens.Play(Kind::PopIn, node, 0.35f);
    tweens.Update(0.1f);
    // 0.1 and 0.3 together pass 0.35, so all 48 tweens end and the shrinking ones can reuse their
    // room.
    tweens.Update(0.3f);
    for (const Owned<Node>& node : nodes) tweens.Play(Kind::Shrink, node, 0.25f);
    EXPECT_EQ(MemoryStats::BytesAllocatedByThisThread() - before, 0);
}

}  // namespace
}  // namespace OstrelKethra::Client
