/*
 * Drives the node view frame by frame without a real server and checks what a player would see.
 * The fixture welcomes five nodes through a scripted server, then builds the context, the debris
 * and the view on top of one another. A test sends server messages or calls HitNode, lets Run step
 * the frames, and counts the shown nodes by name or reads a node's root. Further fixtures repeat
 * this with the registered art, with a graphics context, and for a sheet of pictures.
 */
#include "worldview/nodes/NodeView.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <set>
#include <string>

#include "content/world/WorldContent.h"
#include "meshes/Models.h"
#include "meshes/art/ArtLibrary.h"
#include "platform/render/Camera.h"
#include "platform/render/LodGroup.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/Renderer.h"
#include "platform/resources/Resources.h"
#include "platform/scene/Scene.h"
#include "platform/system/Device.h"
#include "support/Rendering.h"
#include "support/SceneQueries.h"
#include "support/SceneTest.h"
#include "support/ScriptedServer.h"
#include "worldview/nodes/rocks/RockSurface.h"

namespace OstrelKethra::Client {
namespace {

constexpr float Frame = 1.0f / 60;
// The ids sent in the welcome below, by which the tests address the nodes in messages and look
// them up.
constexpr int TreeId = 1, RockId = 2, BushId = 3, FarRockId = 4, OreId = 5;

// A tree, a rock, a bush and ore close by, and a rock that is drawn but too far away to move.
class NodeViewTest : public Testing::SceneTest {
protected:
    // The resources and the art library outlive a single test, so both are cleared before anything
    // is built. Art has to be registered before the views are made. Context, Debris and Nodes
    // follow in that order because each takes the ones before it.
    explicit NodeViewTest(bool withArt = false) {
        Resources::Reset();
        ArtLibrary::ForgetInstance();
        if (withArt) RegisterWorldContent();
        ToClient::Welcome welcome;
        welcome.Nodes = {{TreeId, NodeKind::Tree, {0, 0, 3}},
                         {RockId, NodeKind::Stone, {5, 0, 3}},
                         {BushId, NodeKind::Bush, {-4, 0, 3}},
                         {FarRockId, NodeKind::Stone, {0, 0, 80}},
                         {OreId, NodeKind::Metal, {5, 0, -4}}};
        Server.Welcome(welcome);
        Context.emplace(Server.Client, Node::Create("World"));
        Debris.emplace(*Context);
        Nodes.emplace(*Context, *Debris);
        Context->Ready = true;
        Listening =
            Nodes->Impact().Subscribe([this](FxKind kind, Vector3, Vector3, Vector3) { Impacts.push_back(kind); });
        // The camera stands at the origin and looks along +Z at the tree 3 m away. The distances
        // and directions expected in the tests start from this pose unless they call Look again.
        Look({0, 1.5f, 0}, {0, 1.5f, 3});
        Run(Frame);
    }

    ~NodeViewTest() override { ArtLibrary::ForgetInstance(); }

    void Look(Vector3 from, Vector3 at) { Context->Cam->GetNode()->SetPose(from, Quaternion::LookRotation(at - from)); }

    // Time is rounded to whole frames, so 0.05 seconds is three of them. The camera, Held and
    // Passers are read anew in each frame, so a change made between two runs takes effect in the
    // next one. Nodes are culled before they are updated.
    void Run(float seconds) {
        for (int frames = RoundToInt(seconds / Frame); frames > 0; --frames) {
            Nodes->CullNodes(Context->CameraPosition());
            Nodes->UpdateNodes(Frame, {.Eye = Context->CameraPosition(), .Held = Held, .Passers = Passers});
            Debris->UpdateChipsAndBlobs(Frame);
            Context->Tweens.Update(Frame);
            Debris->UpdateFallers(Frame);
            Scene::Step(Frame);
        }
    }

    int Shown(std::string_view name) { return static_cast<int>(Testing::ShownNodes(*Context->Root, name).size()); }
    // The id must be one of the welcomed nodes, as the result of Find is dereferenced unchecked.
    Node& RootOf(int id) { return *Nodes->Find(id)->Root; }

    ScriptedServer Server;
    // These three are optional so that they can be built in the constructor's body, after the
    // resources are reset and the server has sent its welcome. Members are destroyed in reverse
    // order, so the view goes before the debris, the context and the server that it was built on.
    std::optional<ViewContext> Context;
    std::optional<WorldDebris> Debris;
    std::optional<NodeView> Nodes;
    ItemId Held = ItemId::None;
    std::vector<Passer> Passers;
    // The kinds of impact in the order they were raised. They pile up until a test clears them.
    std::vector<FxKind> Impacts;
    Subscription Listening;
};

TEST_F(NodeViewTest, ATreeFallsAwayFromTheCameraLeavesAStumpAndGrowsBack) {
    std::vector<Vector3> landings;
    const Subscription listening = Debris->TreeLanded.Subscribe([&](Vector3 middle) { landings.push_back(middle); });
    // The standing tree is swapped for its stump within the message itself, before a frame has
    // run.
    Server.Say(ToClient::NodeState{TreeId, false});
    EXPECT_FALSE(RootOf(TreeId).ActiveSelf());
    EXPECT_EQ(Shown("Stump"), 1);

    Run(1.9f);
    EXPECT_TRUE(landings.empty());
    Run(2.1f);
    ASSERT_EQ(landings.size(), 1u);
    // The tree stands at z = 3 and the camera at z = 0, so falling away means towards +Z, and the
    // trunk's middle comes to rest 3 m beyond the stump.
    EXPECT_NEAR(landings[0].Z, 6, 0.05f);
    EXPECT_EQ(Shown("Felled"), 1);
    // This makes 4.2 seconds since the felling. The trunk landed between 1.9 and 4 seconds and is
    // cleared soon after.
    Run(0.2f);
    EXPECT_EQ(Shown("Felled"), 0);

    Server.Say(ToClient::NodeState{TreeId, true});
    EXPECT_EQ(Shown("Stump"), 0);
    EXPECT_LT(RootOf(TreeId).LocalScale().Y, 0.1f);
    Run(1);
    // An exact comparison: the growth has to end on a scale of one, not merely near it.
    EXPECT_EQ(RootOf(TreeId).LocalScale(), Vector3::One);
}

TEST_F(NodeViewTest, ARockSettlesCracksTremblesAndBursts) {
    // The debris flies at once, but the cracks wait until the rock has settled into its lower,
    // narrower shape.
    Server.Say(ToClient::NodeLayer{RockId, 1});
    EXPECT_EQ(Shown("Debris"), 9);
    EXPECT_EQ(Shown("Crack"), 0);
    Run(2.1f);
    EXPECT_EQ(Shown("Debris"), 0);
    EXPECT_EQ(Shown("Crack"), 2);
    EXPECT_NEAR(RootOf(RockId).Position().Y, -0.38f, 1e-4f);
    EXPECT_NEAR(RootOf(RockId).LocalScale().X, 0.8f, 1e-4f);

    Server.Say(ToClient::NodeState{RockId, false});
    // Unlike the tree, the rock stays for a moment: after 12 frames it still stands with more
    // cracks, and three frames later it has burst.
    Run(0.2f);
    EXPECT_EQ(Shown("Crack"), 4);
    Run(0.05f);
    EXPECT_FALSE(RootOf(RockId).ActiveSelf());
    EXPECT_EQ(Shown("Debris"), 14);

    Server.Say(ToClient::NodeState{RockId, true});
    Run(1);
    EXPECT_EQ(Shown("Crack"), 0);
    EXPECT_EQ(RootOf(RockId).Position().Y, 0);
}

TEST_F(NodeViewTest, WhatHappensOutOfReachShowsNoEffects) {
    Server.Say(ToClient::NodeLayer{FarRockId, 1});
    // No frame has run since the message, so a rock 80 m away takes its new height at once where a
    // near one would sink to it.
    EXPECT_NEAR(RootOf(FarRockId).Position().Y, -0.38f, 1e-4f);
    Nodes->HitNode({{0, 1, 79}, ItemId::Pickaxe});
    Server.Say(ToClient::NodeState{RockId, false});
    // The near rock was told to burst while the camera was close. Moving away before the first
    // frame puts it out of reach, so it vanishes without debris, and half a second is longer than
    // its trembling lasts.
    Look({0, 1.5f, -60}, {});
    Run(0.5f);
    EXPECT_FALSE(RootOf(RockId).ActiveSelf());
    EXPECT_EQ(Shown("Debris"), 0);
    EXPECT_TRUE(Impacts.empty());
}

TEST_F(NodeViewTest, ABlowShowsWhatItsToolAndNodeCallFor) {
    using enum FxKind;
    struct Case {
        NodeBlow Blow;
        std::vector<FxKind> Impacts;
        bool Chips;
        int Scars;
        int Tokens;
    };
    const Case cases[] = {
        {{{0, 1.5f, 2.5f}, ItemId::Hatchet, true, true}, {BulletWood}, true, 1, 0},
        {{{0, 1.5f, 2.5f}, ItemId::Hatchet, true, false}, {BulletWood}, true, 1, 1},
        {{{0, 1.5f, 2.5f}, ItemId::Rifle, true, false}, {BulletWood}, false, 0, 0},
        {{{4, 0.8f, 3}, ItemId::Pickaxe}, {BulletStone, BulletMetal}, true, 1, 0},
        {{{-4, 0.5f, 3}, ItemId::None}, {}, true, 0, 0},
    };
    for (const Case& each : cases) {
        // The case's place in the table, which works only because the loop takes the cases by
        // reference.
        SCOPED_TRACE(&each - cases);
        const int scarsBefore = Shown("Scar");
        Impacts.clear();
        Nodes->HitNode(each.Blow);
        EXPECT_EQ(Impacts, each.Impacts);
        EXPECT_EQ(Shown("Debris") > 0, each.Chips);
        // Scars stay on the tree from one case to the next, so only the new ones are counted.
        // Chips and tokens are counted outright, which relies on the two seconds at the end to
        // clear them.
        EXPECT_EQ(Shown("Scar") - scarsBefore, each.Scars);
        EXPECT_EQ(Shown("Pickup"), each.Tokens);
        Run(2);
    }
}

TEST_F(NodeViewTest, LeavesShedByABlowDoNotDropPastTheEye) {
    const float crownBottom = Nodes->Find(TreeId)->Height * 0.5f - 0.01f;
    // All three eyes are less than 1.5 m from the trunk's axis, the last only about 0.28 m, so
    // leaves spread evenly round the trunk would come too close.
    for (const Vector3 eye : {Vector3{0, 1.5f, 1.6f}, Vector3{1, 1.5f, 2.5f}, Vector3{0.2f, 1.5f, 2.8f}}) {
        SCOPED_TRACE(eye.X + eye.Z);
        Look(eye, {0, 1.5f, 3});
        for (int blow = 0; blow < 20; ++blow) {
            Nodes->HitNode({{0, 1.5f, 2.7f}, ItemId::Hatchet, true, true});
            // The chips are read before a frame runs, so these are the places where they start.
            for (const Node* chip : Testing::ShownNodes(*Context->Root, "Debris")) {
                // Whatever starts below the crown comes from the cut and may be near the eye.
                if (chip->Position().Y < crownBottom) continue;
                EXPECT_GE(Vector2::Distance(chip->Position().XZ(), eye.XZ()), 1.5f - 1e-3f);
            }
            Run(2);
        }
    }
}

TEST_F(NodeViewTest, ScarsLieOnTheTrunkAndTheOldestGiveWay) {
    for (int blow = 0; blow < 9; ++blow) Nodes->HitNode({{0, 1.5f, 2.5f}, ItemId::Hatchet, true});
    std::vector<int> percents;
    for (const Node* scar : Testing::ShownNodes(*Context->Root, "Scar")) {
        // The blow was reported at z = 2.5, yet the scar lies at 2.8, on the bark of a trunk whose
        // axis is at 3.
        EXPECT_NEAR(scar->Position().Z, 2.8f, 0.03f);
        percents.push_back(RoundToInt(100 * scar->GetComponent<Renderer>()->Properties.GetColor("_BaseColor").A));
    }
    std::ranges::sort(percents);
    // Six of the nine scars are left. Their opacity falls by 14 percent with each newer scar, from
    // 100 down to 30; sorting makes the order in which the nodes are found irrelevant.
    EXPECT_EQ(percents, (std::vector{30, 44, 58, 72, 86, 100}));
    EXPECT_EQ(Shown("Pickup"), 6);
}

TEST_F(NodeViewTest, AWeakSpotShowsOnlyToItsToolAndFromItsSideAndWipesScars) {
    Nodes->HitNode({{0, 1.5f, 2.5f}, ItemId::Hatchet, true});
    Server.Say(ToClient::NodeSpot{TreeId, 1, Pi, 1.4f});
    Run(Frame);
    EXPECT_EQ(Shown("Weak spot star"), 0);
    Held = ItemId::Hatchet;
    Run(Frame);
    EXPECT_EQ(Shown("Weak spot star"), 1);
    EXPECT_EQ(Shown("Scar"), 0);
    // From z = 6 the camera is as near as before but behind the trunk. From -7 it is on the right
    // side but 10 m away.
    for (const float z : {6.0f, -7.0f}) {
        Look({0, 1.5f, z}, {0, 1.5f, 3});
        Run(Frame);
        EXPECT_EQ(Shown("Weak spot star"), 0) << z;
    }
}

TEST_F(NodeViewTest, ABushRustlesWhileSomeoneWalksThroughIt) {
    Passers = {{{-4.5f, 0, 3}, 0.2f}};
    // The passer is half a metre from the bush but moves at only 0.2, too slow to stir it.
    Run(Frame);
    EXPECT_EQ(Nodes->Find(BushId)->Rustle, 0);
    Passers[0].Speed = 3;
    Run(1);
    EXPECT_GT(Nodes->Find(BushId)->Rustle, 0.45f);
    Passers.clear();
    Run(1);
    EXPECT_NEAR(RootOf(BushId).Up().Y, 1, 1e-6f);
}

class NodeViewWithArt : public NodeViewTest {
protected:
    NodeViewWithArt() : NodeViewTest(true) {}
};

// The pool's pieces go from stone to wood and back. A wood chip, and the token that flies from the tree, keep the plank
// colour of their mesh: the planks' texture would put a board seam and nail heads on every face.
TEST_F(NodeViewWithArt, WoodChipsWearTheirOwnColourWhateverTheirPieceWoreBefore) {
    // Chips are recognised by comparing mesh pointers, so the pieces must wear this very mesh and
    // not a copy.
    const MeshPtr woodChip = Models::Chip(NodeKind::Tree);
    std::set<const Renderer*> woodChips;  // The pieces and tokens seen as wood chips.
    std::set<std::string> textured;  // The materials of wood chips that sample a texture or ignore the vertex colour.
    for (int blow = 0; blow < 12; ++blow) {
        Nodes->HitNode({{4, 0.8f, 3}, ItemId::Pickaxe});
        Nodes->HitNode({{0, 1.5f, 2.5f}, ItemId::Hatchet, true});
        for (const std::string_view name : {"Debris", "Pickup"}) {
            for (const Node* chip : Testing::ShownNodes(*Context->Root, name)) {
                const Renderer& renderer = *chip->GetComponent<Renderer>();
                if (renderer.GetMesh() != woodChip) continue;
                woodChips.insert(&renderer);
                const Material& surface = *renderer.GetMaterial();
                if (surface.GetTexture("_BaseMap") || surface.GetFloat("_VertexColor") != 1.0f)
                    textured.insert(surface.Name);
            }
        }
        Run(0.3f);
    }
    EXPECT_EQ(textured, std::set<std::string>{});
    // Without this the check above would also pass if no wood chip had been seen. The set holds
    // renderers, so a piece used twice counts once.
    EXPECT_GE(woodChips.size(), 48u) << "most pieces of the pool, and the tokens, have been wood chips";
}

// Sending the meshes to the GPU opens the graphics context, which names its device; the info is put back as it was, so
// that views made later in the process choose the tier they would alone.
class NodeViewOnGpu : public NodeViewWithArt {
protected:
    NodeViewOnGpu() { Testing::StartGraphics(); }
    ~NodeViewOnGpu() override { Device::Info() = _device; }

    static void SendToGpu(const ModelList& models) {
        for (const ModelEntry& model : models)
            for (const Renderer* renderer : model.Template->GetComponentsInChildren<Renderer>())
                renderer->GetMesh()->SendToGpu();
    }

private:
    // Initialised before the constructor's body runs, so it holds the info from before the
    // graphics context opens.
    DeviceInfo _device = Device::Info();
};

// Boulders are only drawn, and of a node's rock a blow reads only the finest level: once the GPU has them, the rest let
// go of their vertices, and a blow on ore still finds its point on the rock that is drawn.
TEST_F(NodeViewOnGpu, RocksKeepOnlyTheVerticesThatABlowReads) {
    const ArtLibrary& art = *ArtLibrary::Instance();
    SendToGpu(art.Boulders);
    SendToGpu(art.MetalRocks);
    for (const ModelEntry& boulder : art.Boulders)
        for (const Renderer* renderer : boulder.Template->GetComponentsInChildren<Renderer>())
            EXPECT_FALSE(renderer->GetMesh()->IsReadable()) << renderer->GetNode()->Name();
    for (const ModelEntry& rock : art.MetalRocks) {
        const std::vector<Handle<Renderer>> finest = RockSurface::Lod0(*rock.Template);
        // With an empty list every mesh would be expected to have let go, and the loop below would
        // prove nothing about the finest level.
        ASSERT_FALSE(finest.empty());
        for (const Renderer* renderer : rock.Template->GetComponentsInChildren<Renderer>()) {
            const bool isFinest = std::ranges::count(finest, renderer) > 0;
            EXPECT_EQ(renderer->GetMesh()->IsReadable(), isFinest) << renderer->GetNode()->Name();
        }
    }
    const Vector3 eye{5, 0.8f, -1}, ore{5, 0.8f, -4};
    const std::optional<SurfaceContact> hit =
        RockSurface::Raycast(Nodes->Find(OreId)->SurfaceOf(), eye, ore - eye, 4.0f);
    ASSERT_TRUE(hit.has_value());
    // The ray runs towards -Z from 3 m in front of the ore, so a face turned to the eye has a
    // normal with a positive Z.
    EXPECT_GT(hit->Normal.Z, 0.0f) << "the face that looks back at the eye";
}

class NodePictures : public NodeViewTest {
protected:
    // Art is registered only when pictures are wanted, which spares a skipped test the work.
    NodePictures() : NodeViewTest(Testing::PicturesWanted()) {}

    void Shoot(std::string label) { Sheet.Add(std::move(label), Testing::Capture(*Context->Cam, 480, 400)); }

    Testing::ContactSheet Sheet{4};
};

TEST_F(NodePictures, Gathering) {
    if (!Testing::PicturesWanted()) GTEST_SKIP();
    Testing::AddDaylight();
    Held = ItemId::Hatchet;
    Server.Say(ToClient::NodeSpot{TreeId, 1, Pi, 1.0f});
    Look({0.2f, 1.6f, 1.2f}, {0, 1.45f, 3});
    Run(1);
    Nodes->HitNode({{0, 1.5f, 2.8f}, Held, true});
    Run(0.15f);
    Shoot("chop");
    Run(2);
    Shoot("scar");
    Server.Say(ToClient::NodeState{TreeId, false});
    // The tree was felled while the camera was still at z = 1.2, so it falls towards +Z. This view
    // from the side looks across the fall.
    Look({-14, 3, 5}, {0, 3, 7});
    for (const float seconds : {2.0f, 0.7f}) {
        Run(seconds);
        Shoot("fall");
    }

    Held = ItemId::Pickaxe;
    Server.Say(ToClient::NodeSpot{OreId, 1, -1.2f, 0.6f});
    Look({2.2f, 1.6f, -4}, {5, 0.8f, -4.4f});
    Run(3);
    Nodes->HitNode({{4, 1, -4.3f}, Held, true});
    Run(0.15f);
    Shoot("mine");
    Server.Say(ToClient::NodeLayer{OreId, 1});
    Run(0.2f);
    Shoot("layer");
    Run(2);
    Server.Say(ToClient::NodeState{OreId, false});
    // Still within the trembling, so the ore is seen cracked. The next picture, at 0.45 seconds,
    // comes after the burst.
    Run(0.1f);
    Shoot("cracked");
    Run(0.35f);
    Shoot("burst");

    const TreeKit kit(Context->Root, *Context->Art, Context->Materials.Lit);
    for (int variant = 0; variant < TreeKit::Variants; ++variant) {
        Node& birch = *kit.Entry(variant).Template->Clone();
        Sheet.Add("birch",
                  Testing::Photograph(
                      birch, {.Width = 480, .Height = 400, .Pitch = 5, .Zoom = variant == 3 ? 4.0f : 1.2f, .Frame{}}));
    }
    Sheet.Save("gathering");
}

}  // namespace
}  // namespace OstrelKethra::Client
