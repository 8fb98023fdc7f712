/*
 * Joins two cubes into one skinned mesh and compares its baked vertices with the places where the
 * separate cubes would be drawn. The parts are joined in their rest pose, then the nodes are
 * moved, so the bones have to carry each part along.
 */
#include "meshes/rigid/RigidSkin.h"

#include <gtest/gtest.h>

#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/Primitives.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/scene/Node.h"
#include "support/MathChecks.h"
#include "support/SceneTest.h"

namespace OstrelKethra::Client {
namespace {

class RigidSkinTest : public Testing::SceneTest {};

// A cube on a swinging arm with a second cube on its end: wherever the nodes move, the joined mesh lies where the
// cubes would be drawn on them, each submesh in its own.
TEST_F(RigidSkinTest, TheJoinedMeshLiesWhereThePartsWouldBeDrawn) {
    Node* body = Node::Create("Body", nullptr, {3, 0, 1});
    Node* arm = Node::Create("Arm", body, {0, 2, 0});
    Node* hand = Node::Create("Hand", arm, {1, 0, 0});
    MeshData twoSided = Primitives::Cube()->Data();
    // The second submesh repeats the triangles of the first and adds no vertices.
    twoSided.SubMeshes.push_back(twoSided.SubMeshes.front());
    const MeshPtr cube = Primitives::Cube();
    const MeshPtr split = Mesh::Create("Split", twoSided);
    const std::vector<Node*> nodes{arm, hand};
    // Taken before anything moves, so each Rest holds the part's rest pose in the body's space:
    // (0, 2, 0) for the arm and (1, 2, 0) for the hand.
    const Matrix4 fromBody = body->WorldToLocal();
    const std::vector<RigidPart> parts{{.Mesh = cube, .Rest = fromBody * arm->LocalToWorld(), .Bone = 0},
                                       {.Mesh = split, .Rest = fromBody * hand->LocalToWorld(), .Bone = 1}};
    const MeshPtr joined = RigidSkin::Join("Joined", parts, 2);
    ASSERT_EQ(joined->SubMeshCount(), 2);
    EXPECT_EQ(joined->IndexCount(0), cube->IndexCount(0) + split->IndexCount(0));
    EXPECT_EQ(joined->IndexCount(1), split->IndexCount(1));

    // The bones are listed in the order that RigidPart's Bone counts them. The skin node sits on
    // the body without an offset, so its space is the one the rest poses are given in.
    auto* skin =
        Node::Create("Skin", body)
            ->AddComponent<SkinnedMeshRenderer>(joined, std::vector<MaterialPtr>(2, Material::Create("OstrelLit")),
                                                std::vector<Handle<Node>>{Handle<Node>(arm), Handle<Node>(hand)});
    arm->SetLocalRotation(Quaternion::Euler(0, 0, 40));
    hand->SetLocalRotation(Quaternion::Euler(25, 0, 0));
    // Moving the body as well shows that its own motion cancels out in the skin's space.
    body->SetPosition({-2, 1, 4});
    const MeshData baked = skin->Bake();
    const Matrix4 toSkin = skin->GetNode()->WorldToLocal();
    // Runs on across the parts, as the joined mesh keeps their vertices one part after another.
    int vertex = 0;
    for (std::size_t part = 0; part < parts.size(); ++part) {
        const MeshData& own = parts[part].Mesh->Data();
        for (const Vector3& position : own.Positions.Values()) {
            const Vector3 drawn = toSkin.MultiplyPoint(nodes[part]->LocalToWorld().MultiplyPoint(position));
            EXPECT_TRUE(Testing::Near(baked.Positions[static_cast<std::size_t>(vertex++)], drawn));
        }
    }
}

}  // namespace
}  // namespace OstrelKethra::Client
