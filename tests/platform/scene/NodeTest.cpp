/*
 * Exercises the node tree: poses passed from parent to child, reparenting, searches, cloning and
 * the ways of destroying. Handles serve to check life and death, as they turn false once their
 * target is gone, where a plain pointer would dangle. Destroy waits for a step, while
 * DestroyOverFrames silences a tree at once but deletes it bit by bit. Pointer serves the clone,
 * search and handle tests, and Piece counts the end of a large tree.
 */
#include "platform/scene/CloneMap.h"
#include "platform/scene/Scene.h"
#include "support/LogCapture.h"
#include "support/MathChecks.h"
#include "support/SceneTest.h"

namespace OstrelKethra::Platform {
namespace {

using Testing::Near;
using Nodes = Testing::SceneTest;

struct Pointer : Component {
    Handle<Node> Inside;
    Handle<Node> Outside;

    // The copy constructor takes both handles as they are, so the new component points at the
    // original's nodes until RemapReferences runs.
    Component* CloneOnto(Node& node) const override { return node.AddComponent<Pointer>(*this); }
    // Remap swaps a handle whose target was cloned along and leaves one that points elsewhere
    // alone.
    void RemapReferences(const CloneMap& map) override {
        map.Remap(Inside);
        map.Remap(Outside);
    }
};

TEST_F(Nodes, AWriteShowsInDescendantsAtOnce) {
    Node* root = Node::Create("Root");
    Node* tip = Node::Create("Tip", Node::Create("Middle", root, Vector3::Up), Vector3::Forward);
    tip->ClearChanged();
    EXPECT_FALSE(tip->HasChanged());

    root->SetLocalPose({5, 0, 0}, Quaternion::FromYaw(90));
    root->SetLocalScale(2.0f);
    EXPECT_TRUE(tip->HasChanged());
    // Below the root the tip is at (0, 1, 1). Scale 2 gives (0, 2, 2), a yaw of 90 turns +z into
    // +x for (2, 2, 0), and the root's x of 5 makes (7, 2, 0).
    EXPECT_TRUE(Near(tip->Position(), {7, 2, 0}));
    EXPECT_TRUE(Near(tip->InverseTransformPoint({9, 2, 0}), Vector3::Forward));
}

TEST_F(Nodes, WritingTheTransformANodeHoldsMovesNothing) {
    Node* root = Node::Create("Root", nullptr, {1, 2, 3}, Quaternion::FromYaw(30), Vector3::Uniform(2));
    Node* tip = Node::Create("Tip", root, Vector3::Forward);
    tip->ClearChanged();
    // Setting the pose, scale or position a node already has must not mark its descendants as
    // changed.
    root->SetPose(root->Position(), root->Rotation());
    root->SetLocalScale(2.0f);
    tip->SetLocalPosition(Vector3::Forward);
    EXPECT_FALSE(tip->HasChanged());

    root->SetLocalScale(3.0f);
    EXPECT_TRUE(tip->HasChanged());
    EXPECT_TRUE(Near(tip->Position(), root->Position() + root->Forward() * 3.0f));

    root->SetLocalPose({4, 5, 6}, root->LocalRotation());
    EXPECT_TRUE(Near(tip->Position(), Vector3(4, 5, 6) + root->Forward() * 3.0f));
}

TEST_F(Nodes, AMirroredParentMirrorsItsChildrensRotations) {
    Node* mirror = Node::Create("Mirror", nullptr, {}, Quaternion::FromYaw(10), {-1, 1, 1});
    Node* child = Node::Create("Child", mirror, {}, Quaternion::FromYaw(30));
    EXPECT_TRUE(child->IsMirrored());
    // In the parent's space the child faces yaw 30; mirroring x makes that -30 and the parent's 10
    // brings it to -20, where a plain product of the rotations would give 40.
    EXPECT_TRUE(Near(child->Forward(), child->TransformVector(Vector3::Forward)));
    EXPECT_TRUE(Near(child->LossyScale(), {-1, 1, 1}));

    child->SetRotation(Quaternion::Euler(20, 50, 70));
    EXPECT_TRUE(Near(child->Rotation(), Quaternion::Euler(20, 50, 70)));
}

TEST_F(Nodes, ReparentingKeepsWhatIsAskedAndRefusesLoops) {
    Node* parent = Node::Create("Parent", nullptr, {1, 2, 3}, Quaternion::Euler(30, 40, 0), Vector3::Uniform(4));
    Node* child = Node::Create("Child", nullptr, {9, 0, 0});
    child->SetParent(parent, Keep::World);
    EXPECT_TRUE(Near(child->TransformPoint(Vector3::One), {10, 1, 1}));

    const Testing::LogCapture log;
    parent->SetParent(child);
    EXPECT_EQ(parent->Parent(), nullptr);
    EXPECT_EQ(log.Lines.size(), 1u);

    parent->SetLocalScale(0.0f);
    // A scale of zero has no inverse, so no local position can reach this place; what is stored
    // must still be finite rather than infinity or NaN.
    child->SetPosition(Vector3::One);
    EXPECT_TRUE(child->LocalPosition().IsFinite());
}

TEST_F(Nodes, SearchesReachInactiveNodes) {
    Node* root = Node::Create("Root");
    // Created first and beginning with Arm, this would be found by a search that matched prefixes.
    Node::Create("Armour", root);
    Node* hand = Node::Create("Hand", Node::Create("Arm", root));
    hand->AddComponent<Pointer>();
    hand->Parent()->SetActive(false);

    EXPECT_EQ(root->Find("Arm/Hand"), hand);
    EXPECT_EQ(root->Find("Hand"), nullptr);
    EXPECT_EQ(root->FindDeep("Hand"), hand);
    EXPECT_FALSE(hand->ActiveInHierarchy());
    EXPECT_EQ(root->GetComponentsInChildren<Pointer>().size(), 1u);
    EXPECT_EQ(root->GetComponentInChildren<Pointer>(Inactive::Skip), nullptr);
}

TEST_F(Nodes, ClonesPointIntoThemselvesAndTemplatesOutliveTheScene) {
    const Owned<Node> model(Node::CreateTemplate("Model"));
    auto* pointer = model->AddComponent<Pointer>();
    pointer->Inside = Node::Create("Bone", model);
    pointer->Outside = Node::Create("Elsewhere");

    const Handle<Node> copy = model->Clone();
    const auto* copied = copy->GetComponent<Pointer>();
    EXPECT_TRUE(copied->IsActiveAndEnabled());
    EXPECT_EQ(copied->Inside, copy->Find("Bone"));
    EXPECT_EQ(copied->Outside, pointer->Outside);

    // After this copied dangles and only the handle may still be asked. The template is no part of
    // the scene and lives as long as its Owned.
    Scene::Clear();
    EXPECT_FALSE(copy);
    EXPECT_TRUE(model);
}

TEST_F(Nodes, HandlesExpireWhenTheirTargetGoesAndNeverRevive) {
    const Handle<Node> timed = Node::Create("Timed");
    const Handle<Node> doomed = Node::Create("Doomed");
    const Handle<Pointer> below = Node::Create("Child", doomed)->AddComponent<Pointer>();
    timed->DestroyAfter(0.3f);
    doomed->Destroy();
    doomed->Destroy();
    EXPECT_TRUE(below);

    Scene::Step(0.2f);
    // New nodes may take the places of the deleted ones, and an old handle must not come to stand
    // for one of them.
    for (int i = 0; i < 8; ++i) Node::Create("Newcomer");
    EXPECT_FALSE(doomed);
    EXPECT_FALSE(below);
    EXPECT_TRUE(timed);
    Scene::Step(0.2f);
    EXPECT_FALSE(timed);
}

// Counts what happens to the pieces of a large tree.
struct Piece : Component {
    static inline int Updates = 0, Told = 0, Deleted = 0;
    static inline int BuiltAliveWhenOwnerWent = 0;
    Handle<Node> Built;  // A node that this piece made below it.

    ~Piece() override {
        ++Deleted;
        // Built is empty in the pieces lower down, so this counts owners alone, and of those the
        // ones deleted while their node still stands.
        if (Built) ++BuiltAliveWhenOwnerWent;
    }
    void Update() override { ++Updates; }
    void OnDestroy() override { ++Told; }
};

TEST_F(Nodes, ATreeDeletedOverFramesIsToldAtOnceAndDeletedOwnersFirst) {
    constexpr int Owners = 200, Built = 10;
    const Handle<Node> world = Node::Create("World");
    for (int owner = 0; owner < Owners; ++owner) {
        Node* node = Node::Create("Owner", world);
        Piece* piece = node->AddComponent<Piece>();
        piece->Built = Node::Create("Built", node);
        for (int built = 0; built < Built; ++built) piece->Built->AddComponent<Piece>();
    }
    Scene::Step();
    // The counters are static, and the step above has already added updates to them.
    Piece::Updates = Piece::Told = Piece::Deleted = Piece::BuiltAliveWhenOwnerWent = 0;
    const Handle<Node> deepest = world->Children().back()->GetComponent<Piece>()->Built;

    world->DestroyOverFrames();
    // 200 owners with 1 piece of their own and 10 below make 2200, all told before the call
    // returns.
    EXPECT_EQ(Piece::Told, Owners * (1 + Built));
    EXPECT_TRUE(world);
    EXPECT_FALSE(world->ActiveInHierarchy());
    EXPECT_FALSE(deepest->ActiveInHierarchy());
    EXPECT_EQ(Scene::Find("World"), nullptr);
    world->DestroyNow();  // It is already on its way.
    EXPECT_TRUE(world);

    for (int frame = 0; frame < 1000 && world; ++frame) Scene::Step();
    EXPECT_FALSE(world);
    EXPECT_EQ(Piece::Updates, 0);
    EXPECT_EQ(Piece::Deleted, Owners * (1 + Built));
    EXPECT_EQ(Piece::BuiltAliveWhenOwnerWent, Owners);
}

TEST_F(Nodes, WhatIsDeletedOverFramesGoesAtOnceWhenAsked) {
    for (const bool clear : {false, true}) {
        SCOPED_TRACE(clear ? "the scene cleared" : "finished");
        const Handle<Node> world = Node::Create("World");
        const Handle<Node> inside = Node::Create("Inside", Node::Create("Between", world));
        world->DestroyOverFrames();
        if (clear) {
            Scene::Clear();
        } else {
            Scene::FinishDestroying();
        }
        // No step is taken in between, so the call itself must have finished the deletion.
        EXPECT_FALSE(world);
        EXPECT_FALSE(inside);
    }
}

}  // namespace
}  // namespace OstrelKethra::Platform
