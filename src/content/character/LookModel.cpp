/*
 * Builds one look's node template and its measurements. The trunk is measured first, then the
 * skeleton is laid out, and each mesh becomes a skinned renderer bound to it. The meshes' weights
 * name bones by their index in the `Bones` vector, so its order must stay that of HumanBone,
 * followed by the twist bones. Body, outfit and eyes form the near level and one merged mesh the
 * distant one, while the two shells stand outside the levels and start disabled.
 */
#include "content/character/LookModel.h"

#include <fmt/format.h>

#include <algorithm>

#include "avatar/body/ForearmTwist.h"
#include "content/character/body/HeadShape.h"
#include "content/character/body/Skeleton.h"
#include "content/character/body/SkinAtlas.h"
#include "content/character/dress/Wardrobe.h"
#include "platform/anim/Animator.h"
#include "platform/render/LodGroup.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/SkinnedMeshRenderer.h"

namespace OstrelKethra::Client::CharacterArt {
namespace {

// The shares of the screen's height down to which each level is shown.
constexpr float NearLevelHeight = 0.16f;
// On a screen 1080 pixels high, the near level is shown down to about 173 pixels and this one to
// about 2.
constexpr float DistantLevelHeight = 0.002f;

// The heights between which armour's volumes are measured.
constexpr Vector2 ChestSpan{1.09f, 1.49f};
constexpr Vector2 HipsSpan{0.83f, 1.07f};
// Skin above this is not measured. The chest's width and depth are thus read between 1.09 and
// 1.33, though its box still reaches up to 1.49. The hips end below it and are not affected.
constexpr float ArmpitHeight = 1.33f;

using Bones = std::vector<Handle<Node>>;

// A parent is looked up among the bones already made, so HumanBone must list each parent before
// its children. Joints are given in the figure's space, and a node's offset is the difference from
// its parent's joint, times the scale.
Bones AddSkeleton(Node* root, float scale) {
    Bones bones;
    for (const HumanBone bone : EnumValues<HumanBone>()) {
        const std::optional<HumanBone> parent = ParentOf(bone);
        const Vector3 offset = JointOf(bone) - (parent ? JointOf(*parent) : Vector3::Zero);
        bones.push_back(Node::Create(std::string(NameOf(bone)),
                                     parent ? bones[static_cast<std::size_t>(*parent)].Get() : root, offset * scale));
    }
    for (const bool left : {true, false}) {
        for (int finger = 0; finger < HumanFingerCount; ++finger) {
            Node* distal = bones[static_cast<std::size_t>(FingerBone(left, finger, Fingertip - 1))];
            const Vector3 offset = FingerJoint(finger, Fingertip) - FingerJoint(finger, Fingertip - 1);
            // A tip marks the end of a finger. It is not added to `bones`, so no vertex can be
            // weighted to it and the indices of the twist bones do not shift.
            Node::Create(distal->Name() + "Tip", distal, OnSide(offset, left) * scale);
        }
    }
    return bones;
}

// Places the twist bones at one and two thirds of the way from the elbow to the hand, as children
// of the forearm. SpreadOverTwistBones counts on these places and on the order in which they are
// added. The hand's local position is already scaled, so no scale is passed in.
void AddTwistBones(Bones& bones) {
    for (const bool left : {true, false}) {
        const Node* hand = bones[static_cast<std::size_t>(SideBone(HumanBone::LeftHand, left))];
        for (int number = 1; number <= TwistBonesPerArm; ++number) {
            bones.push_back(
                Node::Create(fmt::format("{}ForeArmTwist{}", left ? "Left" : "Right", number), hand->Parent(),
                             hand->LocalPosition() * (static_cast<float>(number) / (TwistBonesPerArm + 1))));
        }
    }
}

MaterialPtr CreateMaterial(std::string name, float smoothness, float grain, Vector3 grainScale) {
    MaterialPtr material = Material::Create("OstrelCharacter");
    material->Name = std::move(name);
    material->SetFloat("_VertexColor", 1.0f);
    material->SetFloat("_Smoothness", smoothness);
    material->SetFloat("_Grain", grain);
    material->SetVector("_GrainScale", {grainScale.X, grainScale.Y, grainScale.Z, 0.0f});
    material->SetColor("_BaseColor", Color::White);
    return material;
}

// In the order of `Slot`.
std::vector<MaterialPtr> CreateMaterials(const Look& look, const TexturePtr& skinAtlas) {
    const MaterialPtr skin = CreateMaterial("Skin", 0.36f, 0.16f, Vector3::Uniform(900.0f));
    skin->SetFloat("_Skin", 1.0f);
    skin->SetTexture("_BaseMap", skinAtlas);
    // Where the atlas has the level PlainSkinLevel, the division cancels it and the product is the
    // look's own skin colour.
    skin->SetColor("_BaseColor", Color::FromRgb(look.SkinRgb).ScaledRgb(1.0f / PlainSkinLevel));
    const MaterialPtr eye = CreateMaterial("Eye", 0.8f, 0.0f, Vector3::One);
    eye->SetFloat("_Skin", 1.0f);
    return {skin, CreateMaterial("Cloth", 0.1f, 0.3f, Vector3::Uniform(350.0f)),
            CreateMaterial("Hair", 0.25f, 0.9f, {800.0f, 260.0f, 260.0f}), eye};
}

// The box round the trunk's skin between two heights. The arms' roots do not count towards its width.
Bounds MeasureTrunk(const MeshData& body, Vector2 span, float scale) {
    // Starts as a point on the body's axis at the lower height and is stretched to the upper one,
    // so the box covers the whole span even where no vertex is measured.
    Bounds bounds(Vector3::Up * (span.X * scale), Vector3::Zero);
    bounds.Encapsulate(Vector3::Up * (span.Y * scale));
    for (const Vector3& point : body.Positions) {
        if (point.Y >= span.X * scale && point.Y <= Min(span.Y, ArmpitHeight) * scale) bounds.Encapsulate(point);
    }
    return bounds;
}

CharacterEntry Measure(const Look& look, const MeshData& body) {
    // The mesh already has the look's height, so heights and joints from the reference figure are
    // scaled before they meet it. The centres are then taken relative to their bones, so that they
    // can follow them.
    const float scale = look.Height / FigureHeight;
    const Bounds chest = MeasureTrunk(body, ChestSpan, scale);
    const Bounds hips = MeasureTrunk(body, HipsSpan, scale);
    return {.Name = std::string(look.Name),
            .Npc = look.Name == CharacterLibrary::BotLook,
            .Gloved = std::ranges::any_of(GarmentsOf(look),
                                          [](const Garment& garment) { return garment.Region == BodyRegion::Gloves; }),
            .Height = look.Height,
            .HeadCenter = (HeadMiddle - JointOf(HumanBone::Head)) * scale,
            .HeadRadius = HeadSize * scale,
            .ChestCenter = chest.Center - JointOf(HumanBone::UpperChest) * scale,
            .ChestHalfSize = chest.Extents,
            .HipsCenter = hips.Center - JointOf(HumanBone::Hips) * scale,
            .HipsHalfSize = hips.Extents};
}

}  // namespace

CharacterEntry BuildEntry(const Look& look, LookMeshes meshes, const TexturePtr& skinAtlas) {
    // Must come before the renderers are added, which move the mesh's data away.
    CharacterEntry entry = Measure(look, meshes.Body);
    Node* root = Node::CreateTemplate(entry.Name);
    entry.Prefab = root;
    Bones bones = AddSkeleton(root, look.Height / FigureHeight);
    if (look.TwistBones) AddTwistBones(bones);
    root->AddComponent<Animator>();
    if (look.TwistBones) root->AddComponent<ForearmTwist>();

    const auto addRenderer = [&](const std::string& name, MeshData& data, const std::vector<MaterialPtr>& materials) {
        // The bones are created with an offset and no rotation, so undoing a rest pose takes only
        // a translation. For a bone at height 1, a vertex at 1.2 comes out 0.2 above it. Every
        // mesh gets one pose for each bone, in the order of `bones`, twist bones included.
        for (const Handle<Node>& bone : bones) data.BindPoses.push_back(Matrix4::Translate(-bone->Position()));
        // What the body's fitting, its shells and its copies read is its shape and skin; how it is coloured and
        // textured the driver alone needs.
        MeshPtr mesh = Mesh::Create(entry.Name + " " + name, std::move(data));
        mesh->KeepSurfaceOnlyOnGpu();
        auto* renderer = Node::Create(name, root)->AddComponent<SkinnedMeshRenderer>(mesh, materials, bones);
        renderer->RootBone = bones.front();
        return renderer;
    };
    const std::vector<MaterialPtr> materials = CreateMaterials(look, skinAtlas);
    // The distant mesh holds skin and garments but no eyes.
    root->AddComponent<LodGroup>(std::vector<LodLevel>{
        {NearLevelHeight,
         {addRenderer("BodyLOD0", meshes.Body, materials), addRenderer("Outfit", meshes.Outfit, materials),
          addRenderer("Eyes", meshes.Eyes, materials)}},
        {DistantLevelHeight, {addRenderer("BodyLOD1", meshes.Distant, materials)}}});
    const MaterialPtr& cloth = materials[static_cast<std::size_t>(Slot::Cloth)];
    // These follow the same bones as the body, but stay hidden until their renderers are enabled.
    addRenderer("ShellTorso", meshes.TorsoShell, {cloth})->SetEnabled(false);
    addRenderer("ShellLegs", meshes.LegsShell, {cloth})->SetEnabled(false);
    return entry;
}

}  // namespace OstrelKethra::Client::CharacterArt
