#include "runner/checks/PlainCopy.h"

#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/SkinnedMeshRenderer.h"

namespace OstrelKethra::Client {
namespace {

constexpr Color SkinColour{0.86f, 0.66f, 0.55f, 1.0f};
constexpr Color ItemColour{0.85f, 0.55f, 0.25f, 1.0f};

// Lit with the view model's own field of view, so that the copy lies over what it copies.
MaterialPtr Plain(Color colour) {
    MaterialPtr material = Material::Create("OstrelViewModel");
    material->SetColor("_BaseColor", colour);
    return material;
}

// The body as it stands, with the colours and texture coordinates that its mesh may keep only on the GPU.
MeshPtr Baked(const SkinnedMeshRenderer& skinned) {
    MeshPtr baked = skinned.GetMesh()->ShareStreams();
    baked->Name = skinned.GetNode()->Name() + " (plain)";
    baked->Edit() = skinned.Bake();
    return baked;
}

}  // namespace

void PlainCopy::Clear() {
    _plain.DestroyAndReset();
    for (const Handle<Renderer>& renderer : _plainHidden) {
        if (renderer) renderer->SetEnabled(true);
    }
    _plainHidden.clear();
}

void PlainCopy::Build(const Node& camera, bool itemsOnly, bool keep) {
    Clear();
    const MaterialPtr skin = Plain(SkinColour), item = Plain(ItemColour);
    _plain = Owned<Node>(Node::Create("FP plain copy"));
    camera.ForEachComponent<Renderer>(
        [&](Renderer& renderer) {
            if (!renderer.Enabled()) return;
            const Node& source = *renderer.GetNode();
            const SkinnedMeshRenderer* skinned = dynamic_cast<const SkinnedMeshRenderer*>(&renderer);
            if (skinned && itemsOnly) return;
            if (!skinned && !renderer.GetMesh()) return;
            const MeshPtr mesh = skinned ? Baked(*skinned) : renderer.GetMesh();
            MeshRenderer* copy = MeshRenderer::Create(
                source.Name(), _plain, mesh,
                std::vector<MaterialPtr>(static_cast<std::size_t>(std::max(1, mesh->Data().SubMeshCount())),
                                         skinned ? skin : item));
            Node& node = *copy->GetNode();
            node.SetPosition(source.Position());
            node.SetRotation(source.Rotation());
            if (!skinned) node.SetLocalScale(source.LossyScale());  // A baked mesh holds its scale already.
            copy->SetShadows(false, copy->ReceiveShadows);
            if (keep) return;
            renderer.SetEnabled(false);
            _plainHidden.emplace_back(&renderer);
        },
        Inactive::Skip);
}

}  // namespace OstrelKethra::Client
