/*
 * Builds a node hierarchy from a glTF model and then equips it. `Importer` works in passes that
 * share `_nodes`, a table from glTF node index to created node: the tree first, then renderers,
 * then clips, because skins and clips may refer to any node, whatever its place in the file. Two
 * last steps search the finished hierarchy, one for LOD renderers and one for human bones.
 */
#include "platform/resources/gltf/GltfImport.h"

#include <fmt/format.h>

#include <set>

#include "platform/anim/Animator.h"
#include "platform/anim/ClipPlayer.h"
#include "platform/render/LodGroup.h"
#include "platform/render/Mesh.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/resources/gltf/GltfClips.h"
#include "platform/resources/gltf/GltfMaterials.h"
#include "platform/resources/gltf/GltfMeshes.h"
#include "platform/scene/Node.h"

namespace OstrelKethra::Platform {
namespace {

constexpr int DeepestHierarchy = 256;
constexpr float FirstLodHeight = 0.3f;
constexpr float LodHeightRatio = 0.4f;
constexpr float LastLodHeight = 0.01f;

void Place(Node& node, const tinygltf::Node& source) {
    if (source.matrix.empty()) {
        node.SetLocalPose(FromGltfSpace(GltfVector(source.translation, {}).XYZ()),
                          GltfRotation(GltfVector(source.rotation, {0.0f, 0.0f, 0.0f, 1.0f})));
        // Mirroring an axis leaves the scale along it unchanged, so unlike the position this needs
        // no conversion.
        node.SetLocalScale(GltfVector(source.scale, Vector4::One).XYZ());
    } else {
        const Matrix4 matrix = GltfMatrix(source.matrix);
        node.SetLocalPose(matrix.Position(), matrix.Rotation());
        node.SetLocalScale(matrix.LossyScale());
    }
}

void AddLodGroup(Node& root) {
    std::vector<LodLevel> levels;
    // Heights shrink by the ratio: 0.3, 0.12, 0.048 and so on. The first suffix without a renderer
    // ends the search, so _LOD0, _LOD1 and _LOD3 give two levels.
    for (float height = FirstLodHeight; std::ssize(levels) < LodGroup::MaxLevels; height *= LodHeightRatio) {
        const std::string suffix = fmt::format("_LOD{}", levels.size());
        LodLevel level{height};
        root.ForEachComponent<Renderer>([&](Renderer& renderer) {
            if (renderer.GetNode()->Name().ends_with(suffix)) level.Renderers.emplace_back(&renderer);
        });
        if (level.Renderers.empty()) break;
        levels.push_back(std::move(level));
    }
    if (levels.size() < 2) return;
    // Three levels end up at 0.3, 0.12 and 0.01 instead of 0.048.
    levels.back().ScreenHeight = Min(levels.back().ScreenHeight, LastLodHeight);
    root.AddComponent<LodGroup>(std::move(levels));
}

void AddAnimatorToHumanoid(Node& root) {
    const HumanBoneMap bones = FindHumanBones(root);
    // These three bones decide for the whole skeleton; if one is not found, no `Animator` is
    // added.
    if (bones[HumanBone::Hips] && bones[HumanBone::LeftUpperLeg] && bones[HumanBone::LeftHand])
        root.AddComponent<Animator>(bones);
}

class Importer {
public:
    Importer(const GltfDocument& document, Node& root)
        : _document(document), _model(document.Model()), _root(root), _materials(_model), _nodes(_model.nodes.size()) {}

    void Run() {
        for (const int index : GltfAt(_model.scenes, Max(_model.defaultScene, 0)).nodes) AddNode(index, _root, 0);
        for (std::size_t i = 0; i < _nodes.size(); ++i) {
            if (_nodes[i] && _model.nodes[i].mesh >= 0) AddRenderer(*_nodes[i], _model.nodes[i]);
        }
        AddClips();
    }

private:
    void AddNode(int index, Node& parent, int depth) {
        const tinygltf::Node& source = GltfAt(_model.nodes, index);
        Node*& node = GltfAt(_nodes, index);
        // The slot is filled before the children are visited, so a cycle or a node with two
        // parents finds it taken here. The depth limit bounds the recursion on a long chain.
        if (node || depth > DeepestHierarchy) throw MalformedData("the nodes do not form a tree");
        node = Node::Create(NameFor(source, index), &parent);
        Place(*node, source);
        for (const int child : source.children) AddNode(child, *node, depth + 1);
    }

    // Clips find their bones by name, so no two nodes may share one.
    std::string NameFor(const tinygltf::Node& source, int index) {
        // Of two nodes named Arm, the first visited keeps the name and the other, at index 7,
        // becomes Arm.7. A nameless node at index 5 becomes Node.5.
        const bool usable = !source.name.empty() && _names.insert(source.name).second;
        return usable ? source.name : fmt::format("{}.{}", source.name.empty() ? "Node" : source.name, index);
    }

    void AddRenderer(Node& node, const tinygltf::Node& source) {
        const tinygltf::Mesh& sourceMesh = GltfAt(_model.meshes, source.mesh);
        const tinygltf::Skin* skin = source.skin >= 0 ? &GltfAt(_model.skins, source.skin) : nullptr;
        // Bind poses and bone weights are part of the mesh data, so a mesh used with two skins is
        // built twice.
        MeshPtr& mesh = _meshes[{source.mesh, source.skin}];
        if (!mesh) mesh = Mesh::Create(sourceMesh.name, ReadGltfMesh(_document, sourceMesh, skin));
        std::vector<MaterialPtr> materials;
        for (const tinygltf::Primitive& primitive : sourceMesh.primitives)
            materials.push_back(_materials.Get(primitive.material));

        // Blend shapes need the skinned renderer even without a skin; its bone list is then empty.
        if (skin || !mesh->Data().BlendShapes.empty()) {
            node.AddComponent<SkinnedMeshRenderer>(mesh, std::move(materials),
                                                   skin ? BonesOf(*skin) : std::vector<Handle<Node>>());
        } else {
            node.AddComponent<MeshRenderer>(mesh, std::move(materials));
        }
    }

    std::vector<Handle<Node>> BonesOf(const tinygltf::Skin& skin) const {
        std::vector<Handle<Node>> bones;
        for (const int joint : skin.joints) {
            // The order of `skin.joints` must be kept, since bone weights refer to bones by their
            // position in it. A joint outside the imported scene has a null entry in `_nodes`.
            if (!bones.emplace_back(GltfAt(_nodes, joint))) throw MalformedData("a bone is not in the scene");
        }
        return bones;
    }

    void AddClips() {
        for (const tinygltf::Animation& animation : _model.animations) {
            _root.GetOrAddComponent<ClipPlayer>()->AddClip(ReadGltfClip(_document, animation, _nodes));
        }
    }

    // `_materials` and `_nodes` are initialised from `_model`, and `_model` from `_document`, so
    // this order of declaration matters.
    const GltfDocument& _document;
    const tinygltf::Model& _model;
    Node& _root;
    GltfMaterials _materials;
    std::vector<Node*> _nodes;
    std::set<std::string> _names;
    std::map<std::pair<int, int>, MeshPtr> _meshes;  // By mesh and skin.
};

}  // namespace

void ImportGltf(std::span<const std::uint8_t> file, const std::string& folder, Node& root) {
    const GltfDocument document(file, folder);
    Importer(document, root).Run();
    AddLodGroup(root);
    AddAnimatorToHumanoid(root);
}

}  // namespace OstrelKethra::Platform
