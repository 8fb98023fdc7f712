/*
 * Makes the satchel and the blast charge as meshes with materials, in the pose that ChargeArt.h
 * sets out. The code-built ones stack coloured boxes straight in model space and end in Finish,
 * which gives them one shared material. The imported one takes the first mesh of its resource and
 * a textured copy of the lit material, and LayFlat then turns it, lifts it and fills in its size
 * and light. BuildBlastCharge loads nothing, so it can serve when ImportBlastCharge comes back
 * empty.
 */
#include "effects/charges/ChargeModels.h"

#include "base/Log.h"
#include "meshes/builders/MeshBuilder.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/Renderer.h"
#include "platform/render/Texture.h"
#include "platform/resources/Resources.h"
#include "platform/scene/Node.h"
#include "settings/MobileQuality.h"

namespace OstrelKethra::Client::ChargeModels {
namespace {

using ChargeArt::Model;

constexpr Color32 Putty{196, 176, 132};
constexpr Color32 Tape{44, 46, 50};
constexpr Color32 Detonator{20, 21, 22};
constexpr Color32 Canvas{70, 64, 38};
constexpr Color32 Flap{52, 48, 30};
constexpr Color32 Strap{30, 28, 22};
constexpr Color32 Buckle{150, 146, 136};
constexpr Color32 RedMark{170, 30, 24};
constexpr Color32 Cord{150, 128, 84};

constexpr int FuseSegments = 6;
constexpr float FuseThickness = 0.008f;
constexpr float DeepestLed = 0.003f;  // Below the top face.

// All slots share one material, so a later change to it shows on the whole mesh. A mesh that
// reports no submeshes still gets one slot.
std::vector<MaterialPtr> OnEverySubmesh(const Mesh& mesh, const MaterialPtr& material) {
    return std::vector(static_cast<std::size_t>(Max(mesh.SubMeshCount(), 1)), material);
}

// The boxes bring their own colours as vertex colours, so one white material serves them all. They
// are built in model space already, hence the identity matrix.
Model Finish(const std::string& name, const MeshBuilder& boxes, const Material& lit, Vector3 size, Vector3 led,
             Vector3 fuseTip) {
    const MaterialPtr paint = lit.Clone(name);
    ChargeArt::Plain(*paint, Color::White, 0.25f);
    paint->SetFloat("_VertexColor", 1.0f);
    const MeshPtr mesh = boxes.ToMesh(name);
    return {mesh, OnEverySubmesh(*mesh, paint), Matrix4::Identity, size, led, fuseTip};
}

// Index 0 is the foot at (-0.05, 0.104, 0.1), and FuseSegments gives the tip at about (-0.065,
// 0.154, 0.16), past the bag's end at z = 0.12.
Vector3 FusePoint(int index) {
    const float along = static_cast<float>(index) / FuseSegments;
    return {0.025f * std::sin(-2.5f * along) - 0.05f, 0.104f + 0.05f * along, 0.1f + 0.06f * along};
}

void AddFuse(MeshBuilder& boxes) {
    for (int i = 0; i < FuseSegments; ++i) {
        const Vector3 from = FusePoint(i), to = FusePoint(i + 1);
        // The box stays square to the axes and spans the step in y and z only, so the sideways
        // bend shows as small offsets. The added thickness makes neighbours overlap: a step of
        // 0.01 in z becomes 0.018.
        boxes.Box((from + to) * 0.5f, (to - from).Abs().WithX(0.0f) + Vector3::Uniform(FuseThickness), Cord);
    }
}

MaterialPtr ImportedMaterial(const Material& lit) {
    const TexturePtr albedo = Resources::Load<Texture>("Explosives/c4_albedo");
    const TexturePtr mask = Resources::Load<Texture>("Explosives/c4_mask");
    const bool bumpy = MobileQuality::Current != MobileQuality::Tier::Low;
    const TexturePtr normal = bumpy ? Resources::Load<Texture>("Explosives/c4_normal") : nullptr;

    const MaterialPtr material = lit.Clone("c4");
    // Plain takes the textures off, so it must run before they are set below. With a mask,
    // smoothness and metallic go to 1; without one they fall back to plain values, 0.35 and 0.
    ChargeArt::Plain(*material, Color::White, mask ? 1.0f : 0.35f);
    material->SetTexture("_BaseMap", albedo);
    material->SetTextureScale("_BaseMap", Vector2::One);
    material->SetTexture("_MaskMap", mask);
    material->SetFloat("_Metallic", mask ? 1.0f : 0.0f);
    material->SetFloat("_OcclusionStrength", 1.0f);
    material->SetTexture("_BumpMap", normal);
    material->SetFloat("_BumpScale", normal ? 1.0f : 0.0f);
    return material;
}

// On a tie the earlier axis wins: {0.2, 0.1, 0.2} gives 0.
int LongestAxis(Vector3 size) {
    if (size.X >= size.Y && size.X >= size.Z) return 0;
    return size.Y >= size.Z ? 1 : 2;
}

Vector3 UnitAxis(int axis) {
    Vector3 unit;
    unit[axis] = 1.0f;
    return unit;
}

// Lays the box flat round the origin, long side along z, with the face that is nearer to the light upwards.
void LayFlat(Model& model, const Bounds& box, Vector3 led) {
    const Vector3 size = box.Size();
    const int lengthAxis = LongestAxis(size);
    // A cube's longest side is its shortest too.
    const int thinnestAxis = LongestAxis(-size);
    // The two axes are the same only when all sides are equal; both are then 0, and 1 keeps them
    // apart. For a size of {0.2, 0.04, 0.1} the length axis is 0 and the height axis 1.
    const int heightAxis = thinnestAxis != lengthAxis ? thinnestAxis : 1;
    // The axis numbers add up to 3, so this is the one left over.
    const int widthAxis = 3 - lengthAxis - heightAxis;

    // The small bias sends a light at mid-height, or a hair below it through rounding, to the
    // positive side.
    const Vector3 up = UnitAxis(heightAxis) * SignOrOne(led[heightAxis] - box.Center[heightAxis] + 1e-6f);
    // LookRotation carries z to the length axis and y to `up`; the inverse brings the box's own
    // axes back to z and y.
    const Quaternion turn = Quaternion::LookRotation(UnitAxis(lengthAxis), up).Inverse();
    // Read from the right: the middle goes to the origin, the box is turned, then raised by half
    // its height so that its base rests on y = 0.
    const Matrix4 place = Matrix4::TRS(Vector3::Up * box.Extents[heightAxis], turn) * Matrix4::Translate(-box.Center);

    model.ToModel = place * model.ToModel;
    model.Size = {size[widthAxis], size[heightAxis], size[lengthAxis]};
    model.Led = place.MultiplyPoint(led);
    // A light sunk deeper than DeepestLed is raised: in a charge 0.04 high, one at 0.03 moves to
    // 0.037.
    model.Led.Y = Max(model.Led.Y, model.Size.Y - DeepestLed);
    model.FuseTip = model.Led;
}

}  // namespace

Model BuildSatchel(const Material& lit) {
    MeshBuilder boxes;
    boxes.Box({0, 0.05f, 0}, {0.16f, 0.1f, 0.24f}, Canvas);
    boxes.Box({0, 0.101f, -0.03f}, {0.164f, 0.006f, 0.17f}, Flap);
    boxes.Box({0, 0.08f, -0.118f}, {0.164f, 0.044f, 0.006f}, Flap);
    for (const float z : {-0.065f, 0.045f}) {
        // At 0.166 wide the strap stands out past the canvas (0.16) and the flap (0.164), so their
        // sides don't share a plane and flicker.
        boxes.Box({0, 0.05f, z}, {0.166f, 0.104f, 0.022f}, Strap);
        boxes.Box({0, 0.106f, z}, {0.03f, 0.006f, 0.03f}, Buckle);
    }
    boxes.Box({0.025f, 0.118f, 0.085f}, {0.06f, 0.03f, 0.05f}, Detonator);
    boxes.Box({0.025f, 0.118f, 0.085f}, {0.064f, 0.012f, 0.054f}, Tape);
    boxes.Box({-0.012f, 0.108f, 0.072f}, {0.022f, 0.006f, 0.006f}, RedMark);
    AddFuse(boxes);
    // The size leaves out the fuse, whose tip is higher and further along z.
    return Finish("satchel", boxes, lit, {0.166f, 0.13f, 0.24f}, {0.04f, 0.134f, 0.095f}, FusePoint(FuseSegments));
}

// No fuse is modelled here, so the light doubles as the fuse tip. It sits 0.001 above the
// detonator's top at 0.068.
Model BuildBlastCharge(const Material& lit) {
    MeshBuilder boxes;
    boxes.BoxPair({0.025f, 0.02f, 0}, {0.048f, 0.04f, 0.2f}, Putty);
    for (const float z : {-0.05f, 0.05f}) boxes.Box({0, 0.02f, z}, {0.102f, 0.042f, 0.02f}, Tape);
    boxes.Box({0, 0.054f, 0.04f}, {0.06f, 0.028f, 0.07f}, Detonator);
    constexpr Vector3 Led{0.015f, 0.069f, 0.06f};
    return Finish("c4 fallback", boxes, lit, {0.1f, 0.068f, 0.2f}, Led, Led);
}

std::optional<Model> ImportBlastCharge(const Material& lit) {
    Node* root = Resources::LoadModel("Explosives/c4");
    if (!root) {
        Log::Warning("ChargeArt: no Explosives/c4 model (the code-built charge is used)");
        return std::nullopt;
    }
    const Renderer* body = nullptr;
    const Node* anchor = nullptr;
    root->ForEachNode([&](const Node& node) {
        const Renderer* renderer = node.GetComponent<Renderer>();
        if (!body && renderer && renderer->GetMesh()) body = renderer;
        if (node.Name() == "Anchor_Led") anchor = &node;
    });
    if (!body) return std::nullopt;

    Model model;
    model.Mesh = body->GetMesh();
    model.Mats = OnEverySubmesh(*model.Mesh, ImportedMaterial(lit));
    // From the mesh's coordinates to the root's. The box and the light below are in the root's
    // too, as LayFlat needs them in one space.
    model.ToModel = root->WorldToLocal() * body->GetNode()->LocalToWorld();
    const Bounds box = model.Mesh->LocalBounds().Transformed(model.ToModel);
    LayFlat(model, box,
            anchor ? root->InverseTransformPoint(anchor->Position()) : box.Center + Vector3::Up * box.Extents.Y);
    return model;
}

}  // namespace OstrelKethra::Client::ChargeModels
