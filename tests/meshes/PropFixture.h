// A scene with a lit material, and model templates made of boxes.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "meshes/art/ArtLibrary.h"
#include "meshes/builders/MeshBuilder.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/resources/Resources.h"
#include "platform/scene/Node.h"
#include "support/MeshChecks.h"
#include "support/SceneTest.h"

namespace OstrelKethra::Client {

class PropFixture : public Testing::SceneTest {
protected:
    ~PropFixture() override {
        Resources::Reset();
        ArtLibrary::ForgetInstance();
    }

    static MaterialPtr NamedMaterial(std::string name) { return Material::Create("OstrelLit")->Clone(std::move(name)); }

    static MeshRenderer* AddBox(Node* parent, std::string name, Bounds bounds = {{}, Vector3::One},
                                std::string material = "imported") {
        const MeshPtr mesh = MeshBuilder().Box(bounds.Center, bounds.Size(), Color::White).ToMesh(name);
        return MeshRenderer::Create(name, parent, mesh, NamedMaterial(std::move(material)));
    }

    // Off centre by default, as imported models often are.
    static ModelEntry BoxModel(std::string name, Bounds bounds = {{3, 4, 5}, {2, 6, 1}}) {
        Node* root = Node::CreateTemplate(std::move(name));
        AddBox(root, "Body", bounds);
        return {.Template = root, .Bounds = bounds};
    }

    // Whether what is drawn below the node fills a box of this size that stands on the origin.
    static ::testing::AssertionResult StandsAtSize(const Node* node, Vector3 size) {
        const Bounds bounds = Testing::DrawnBounds(*node);
        auto sized = Testing::Near(bounds.Size(), size, 1e-3f);
        return sized ? Testing::Near(bounds.Center, {0, size.Y / 2, 0}, 1e-3f) : sized;
    }

    MaterialPtr Lit = NamedMaterial("lit");
    ArtLibrary Art;
    Node* Parent = Node::Create("parent");
};

}  // namespace OstrelKethra::Client
