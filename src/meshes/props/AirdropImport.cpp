/*
 * Clones an imported template under a new root, gives it cached materials and scales it to a known
 * size. SpawnReal loads the template and hands it to an Importer, which either fits a single copy
 * to a width or stacks several copies into a strapped bundle. Both ways go through Prepare, which
 * picks the level of detail and swaps the materials, and both measure a copy in the root's space
 * before working out the scale. A copy that measures next to nothing makes the fit fail, and
 * SpawnReal then destroys the root.
 */
#include "meshes/props/AirdropImport.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "base/Numbers.h"
#include "base/Utf8.h"
#include "meshes/props/AirdropShapes.h"
#include "meshes/props/PropMaterials.h"
#include "platform/render/LodGroup.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/Renderer.h"
#include "platform/resources/Resources.h"
#include "platform/scene/Node.h"

namespace OstrelKethra::Client::AirdropModels {
namespace {

// Guards the divisions by a measured size. A model below this has nothing that could be scaled
// sensibly.
constexpr float MinFittedLength = 0.0001f;
constexpr float TailFinHeight = 0.85f;  // What lies above this fraction of a plane's height is its tail fin.
constexpr TextureSetLook ImportedLook{.VertexColor = 0, .Metallic = 0.2f, .Smoothness = 0.35f};
constexpr float GlassSmoothness = 0.9f;

// The supply crate is a pallet load of imported boxes.
constexpr Vector3 BundleSize{1.91f, 1.61f, 1.71f};
// Three layers of two boxes make a bundle of six.
constexpr int BundleLayers = 3;
constexpr int BundleRows = 2;
constexpr float BundleShift = 0.015f;  // How untidily they are stacked.
constexpr float BundleTwistDegrees = 1.2f;

// Width is read by FillFitted alone, so the crate leaves it at 0: Bundle fits its boxes to
// BundleSize instead.
struct Spec {
    AirdropModels::Kind Kind;
    std::string_view Resource;
    std::string_view TexBase;  // The texture set for materials that have none of their own in its folder.
    float Width = 0;           // Along x, once fitted.
    bool Centred = false;      // On the origin, instead of standing on it.
};

// A kind that is not listed here, such as CrateLid, has no template, so Spawn falls back to its
// placeholder.
constexpr Spec Specs[] = {
    {Kind::Crate, "Airdrop/supply_crate/supply_crate", "Airdrop/supply_crate/air_supplycrate"},
    {Kind::Chute, "Airdrop/parachute/parachute", "Airdrop/parachute/air_parachute", ChuteSpan, false},
    {Kind::Plane, "Airdrop/plane/transport_plane", "Airdrop/plane/air_plane_main", PlaneSpan, true},
};

// Keyed by the path of a material's own texture set and kept between spawns, so copies share their
// materials. The `lit` of the first request is the one that counts for a key.
std::map<std::string, MaterialPtr> RealMats;

const Spec* SpecOf(Kind kind) {
    const Spec* spec = std::ranges::find(Specs, kind, &Spec::Kind);
    return spec != std::end(Specs) ? spec : nullptr;
}

// The number after the last "_LOD" of a name, or -1.
int LodLevelOf(std::string_view name) {
    constexpr std::string_view Marker = "_LOD";
    const size_t at = name.rfind(Marker);
    return at == std::string_view::npos ? -1 : ParseInt(name.substr(at + Marker.size())).value_or(-1);
}

// The own set is the material's name in the folder of TexBase: a material "wing" of the plane
// looks for "Airdrop/plane/wing". The "(Instance)" suffix is dropped first, as it would spoil both
// the path and the cache key.
MaterialPtr RealMaterial(const MaterialPtr& imported, const Spec& spec, const MaterialPtr& lit) {
    const std::string name = imported ? Utf8::Replace(imported->Name, " (Instance)", "") : "";
    const std::string ownSet = std::string(spec.TexBase.substr(0, spec.TexBase.rfind('/') + 1)) + name;
    MaterialPtr& material = RealMats[ownSet];
    if (material) return material;

    // The material's own set goes first, and the shared one is tried only if that gave nothing.
    for (const std::string& textureSet : {ownSet, std::string(spec.TexBase)})
        if (!material) material = MaterialFromTextureSet(*lit, "airdrop " + name, textureSet, ImportedLook);
    // With no textures at all the imported material itself is used, or `lit` if there is none. The
    // glass setting is left out on this path, because it would alter a material that was not made
    // here.
    if (!material)
        material = imported ? imported : lit;
    else if (name.find("glass") != std::string::npos)
        SetIfPresent(*material, "_Smoothness", GlassSmoothness);
    return material;
}

// A copy of a template, with the renderers that stay switched on.
struct PreparedCopy {
    Node* Root;
    std::vector<Renderer*> Renderers;
};

Bounds BoundsIn(const Node& space, std::span<Renderer* const> renderers) {
    // Starts from the first mesh found, not from an empty box at the origin, which would stretch
    // the total towards the origin.
    std::optional<Bounds> total;
    for (const Renderer* renderer : renderers) {
        if (!renderer->GetMesh()) continue;
        // Going through world space and back into `space` keeps the result independent of where
        // the root stands in the scene.
        const Bounds bounds =
            renderer->GetMesh()->LocalBounds().Transformed(space.WorldToLocal() * renderer->GetNode()->LocalToWorld());
        if (total)
            total->Encapsulate(bounds);
        else
            total = bounds;
    }
    return total.value_or(Bounds{});
}

// Whether the model was made flying towards -z.
bool TailAhead(const Node& space, std::span<Renderer* const> renderers) {
    std::vector<Vector3> points;
    for (const Renderer* renderer : renderers) {
        if (!renderer->GetMesh()) continue;
        const Matrix4 toSpace = space.WorldToLocal() * renderer->GetNode()->LocalToWorld();
        for (const Vector3 position : renderer->GetMesh()->Data().Positions)
            points.push_back(toSpace.MultiplyPoint(position));
    }
    const Bounds bounds = Bounds::Around(points);
    // With a model from y = 0 to 10, the points from 8.5 upwards count as the fin.
    const float finBottom = bounds.Min().Y + TailFinHeight * bounds.Size().Y;
    float sumOfZ = 0;
    // The fin's points vote by their z: a positive sum puts the tail at +z and so the nose at -z.
    // z is measured from the origin of `space`, not from the middle of the model.
    for (const Vector3 point : points)
        if (point.Y >= finBottom) sumOfZ += point.Z;
    return sumOfZ > 0;
}

// Holds references to the template, the spec and the caller's material, so it must not outlive the
// SpawnReal call that makes it.
struct Importer {
    const Node& Template;
    const Spec& Fit;
    const MaterialPtr& Lit;
    bool Shadows;

    // Keeps one level of detail: the second when `coarse` and there is one, else the first.
    PreparedCopy Prepare(Node* parent, bool coarse) const {
        PreparedCopy copy{Template.Clone(parent), {}};
        // The level is chosen once, below, so the groups that manage the levels are removed first.
        for (LodGroup* group : copy.Root->GetComponentsInChildren<LodGroup>()) group->DestroyNow();
        const std::vector<Renderer*> renderers = copy.Root->GetComponentsInChildren<Renderer>();
        const auto isLevelOne = [](const Renderer* renderer) { return renderer->GetNode()->Name().ends_with("_LOD1"); };
        // Falls back to level 0 when the model has no "_LOD1" node, since asking for a missing
        // level would switch off the numbered renderers and could leave nothing to see.
        const int wanted = coarse && std::ranges::any_of(renderers, isLevelOne) ? 1 : 0;
        for (Renderer* renderer : renderers) {
            const int level = LodLevelOf(renderer->GetNode()->Name());
            // A renderer without a level in its name gives -1 and stays on at either setting. The
            // ones switched off are also left out of the copy's list, so they don't count when the
            // model is measured.
            if (level >= 0 && level != wanted) {
                renderer->GetNode()->SetActive(false);
                continue;
            }
            ReplaceMaterials(*renderer, [&](const MaterialPtr& imported) { return RealMaterial(imported, Fit, Lit); });
            renderer->SetShadows(Shadows, true);
            copy.Renderers.push_back(renderer);
        }
        return copy;
    }

    bool FillFitted(Node* root) const {
        const PreparedCopy copy = Prepare(root, false);
        // The template's own rotation is cleared before the tail test, as that test is made in the
        // root's axes. A plane found to be backwards is then turned to face +z, and the bounds are
        // taken after the turn.
        copy.Root->SetLocalRotation(Quaternion::Identity);
        if (Fit.Kind == Kind::Plane && TailAhead(*root, copy.Renderers))
            copy.Root->SetLocalRotation(Quaternion::FromYaw(180));
        const Bounds bounds = BoundsIn(*root, copy.Renderers);
        if (bounds.Size().X < MinFittedLength) return false;
        const float scale = Fit.Width / bounds.Size().X;
        const Vector3 anchor = Fit.Centred ? bounds.Center : bounds.Center.WithY(bounds.Min().Y);
        copy.Root->SetLocalScale(copy.Root->LocalScale() * scale);
        // Scaling moves the anchor too, so the shift back is scaled as well: a plane measured 19
        // wide gets 38 / 19 = 2, and an anchor 1 above the origin needs a shift of -2.
        copy.Root->SetLocalPosition(-anchor * scale);
        return true;
    }

    bool Bundle(Node* root) const {
        // This copy is there to be measured and is destroyed before the real boxes are added.
        const PreparedCopy sample = Prepare(root, false);
        const Bounds bounds = BoundsIn(*root, sample.Renderers);
        sample.Root->DestroyNow();
        const Vector3 size = bounds.Size();
        if (size.MaxComponent() < MinFittedLength) return false;
        // The tightest direction decides, so the stack keeps its proportions and fits in all
        // three. A box of 1 x 0.5 x 0.8 allows 1.91 along x, 1.61 / 1.5 = 1.07 in height and 1.71
        // / 1.6 = 1.069 along z, so it gets 1.069.
        const float scale =
            Min(BundleSize.X / size.X, BundleSize.Z / (BundleRows * size.Z), BundleSize.Y / (BundleLayers * size.Y));
        for (int layer = 0; layer < BundleLayers; ++layer)
            for (int row = 0; row < BundleRows; ++row) AddBundleBox(root, bounds, scale, layer, row);
        AddPalletAndStraps(root);
        return true;
    }

    void AddPalletAndStraps(Node* root) const {
        // Built for the first bundle and shared by later ones.
        static const MeshPtr pallet = BuildMesh("airdrop pallet", Pallet);
        static const MeshPtr straps = BuildMesh("airdrop straps", Straps);
        MeshRenderer::Create("Pallet", root, pallet, PlaceholderMat(Lit, PaintSlot))->SetShadows(Shadows, true);
        MeshRenderer::Create("Straps", root, straps, PlaceholderMat(Lit, PaintSlot))->SetShadows(Shadows, true);
    }

    void AddBundleBox(Node* root, const Bounds& bounds, float scale, int layer, int row) const {
        // The top layer covers the ones below, so those make do with the coarser level where the
        // model has one.
        const bool isMostlyHidden = layer < BundleLayers - 1;
        Node* box = Prepare(root, isMostlyHidden).Root;
        const Vector3 size = bounds.Size() * scale;
        // The remainder gives -1, 0 or 1 steps of twist, and the middle layer is also turned round
        // so that the stack looks less repeated. Layer 1, row 1 gets (3 % 3 - 1) * 1.2 + 180 =
        // 178.8 degrees.
        const Quaternion turn =
            Quaternion::FromYaw(((layer + 2 * row) % 3 - 1) * BundleTwistDegrees + (layer == 1 ? 180 : 0));
        // The lowest layer rests on the pallet's deck, and the two rows lie half a box either side
        // of z = 0.
        const Vector3 center{((row + 2 * layer) % 3 - 1) * BundleShift, PalletDeckHeight + size.Y * (layer + 0.5f),
                             size.Z * (row - 0.5f)};
        box->SetName(fmt::format("Box {}{}", layer, row));
        box->SetLocalScale(box->LocalScale() * scale);
        // The box turns about its own origin, so the scaled and turned offset of its middle is
        // taken off to bring that middle to `center`.
        box->SetLocalPose(center - turn * (bounds.Center * scale), turn);
    }
};

}  // namespace

Node* LoadTemplate(Kind kind) {
    const Spec* spec = SpecOf(kind);
    return spec ? Resources::LoadModel(spec->Resource) : nullptr;
}

Node* SpawnReal(Kind kind, Node* parent, const MaterialPtr& lit, bool shadows) {
    const Node* model = LoadTemplate(kind);
    if (!model) return nullptr;
    // SpecOf cannot be null here, because LoadTemplate returns a model only for a kind that has a
    // spec.
    const Importer importer{*model, *SpecOf(kind), lit, shadows};
    const bool isBundle = kind == Kind::Crate;
    Node* root = Node::Create(model->Name() + (isBundle ? " bundle (model)" : " (model)"), parent);
    if (isBundle ? importer.Bundle(root) : importer.FillFitted(root)) return root;
    root->DestroyNow();
    return nullptr;
}

}  // namespace OstrelKethra::Client::AirdropModels
