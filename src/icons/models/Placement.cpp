/*
 * Adds nodes to an icon model, either from meshes built in code or by cloning entries of the art
 * library. Library models go through PlaceModel, which clones the template, poses it and strips it
 * to its finest level. FitArt, Hang and RockPile differ in how they work out scale and position
 * from the entry's bounds. They check that an entry is valid first, because PlaceModel does not.
 */
#include "icons/models/Placement.h"

#include <algorithm>
#include <span>

#include "meshes/art/ArtLibrary.h"
#include "meshes/props/PropMaterials.h"
#include "platform/render/LodGroup.h"
#include "platform/render/Renderer.h"

namespace OstrelKethra::Client::IconModels {
namespace {

// Position is where the rock's underside rests, Size its longest side in metres and Yaw its turn
// in degrees.
struct RockSlot {
    Vector3 Position;
    float Size;
    float Yaw;
};

constexpr RockSlot LoneRock{{}, 0.18f, 30};
// Filled in order: the first three rest on the ground and the fourth on top of them, so a smaller
// count leaves out the top rock.
constexpr RockSlot PiledRocks[] = {
    {{-0.05f, 0, 0.03f}, 0.16f, 20},
    {{0.08f, 0, -0.01f}, 0.13f, 140},
    {{0, 0, -0.09f}, 0.10f, 250},
    {{0.01f, 0.08f, 0.02f}, 0.09f, 75},
};

// A longest side of 2 and a size of 0.4 give a scale of 0.2. The floor avoids dividing by zero
// when the bounds are empty.
float ScaleToLongestSide(const ModelEntry& entry, float size) {
    return size / Max(entry.Bounds.Size().MaxComponent(), 0.001f);
}

Node* PlaceCentered(const ModelEntry& entry, Node* parent, Vector3 center, Quaternion rotation, float scale) {
    // The model turns about its own origin, so the middle of its bounds is scaled and turned
    // first, then taken off the wanted centre.
    return PlaceModel(entry, parent, center - rotation * (entry.Bounds.Center * scale), rotation,
                      Vector3::Uniform(scale));
}

std::vector<const ModelEntry*> RocksOf(const ArtLibrary& art, RockKind kind) {
    const ModelList& ores = kind == RockKind::Sulfur ? art.SulfurRocks : art.MetalRocks;
    std::vector<const ModelEntry*> rocks;
    // An ore without rocks of its own borrows the plain ones, which RockPile then gives ore
    // materials. The pointers lead into the library's own lists.
    for (const ModelEntry& entry : kind == RockKind::Plain || ores.empty() ? art.Rocks : ores) {
        if (entry.Valid()) rocks.push_back(&entry);
    }
    return rocks;
}

}  // namespace

Node* FromBuilder(Node* parent, const IconMesh& builder, const std::string& name) {
    return FromBuilt(parent, builder.ToMesh(name), name);
}

Node* FromBuilt(Node* parent, const IconMesh::Built& built, const std::string& name) {
    std::vector<MaterialPtr> materials;
    for (const IconMat mat : built.Mats) materials.push_back(Get(mat));
    return MeshRenderer::Create(name, parent, built.Mesh, std::move(materials))->GetNode();
}

void StripToLod0(Node* model) {
    model->ForEachComponent<LodGroup>([](LodGroup& group) {
        for (const LodLevel& level : group.Levels()) {
            const auto& kept = group.Levels().front().Renderers;
            for (const Handle<Renderer>& renderer : level.Renderers) {
                // A renderer may serve several levels, so one that the finest level also uses
                // stays on.
                if (renderer && std::ranges::find(kept, renderer.Get(), &Handle<Renderer>::Get) == kept.end())
                    renderer->SetEnabled(false);
            }
        }
        // Switched off as well, so that it no longer picks levels by distance.
        group.SetEnabled(false);
    });
}

Node* PlaceModel(const ModelEntry& entry, Node* parent, Vector3 position, Quaternion rotation, Vector3 scale) {
    Node* model = entry.Template->Clone(parent);
    model->SetLocalPose(position, rotation);
    model->SetLocalScale(scale);
    StripToLod0(model);
    return model;
}

bool FitArt(Node* parent, const ModelEntry& entry, float size) {
    if (entry.Valid()) PlaceModel(entry, parent, {}, {}, Vector3::Uniform(ScaleToLongestSide(entry, size)));
    return entry.Valid();
}

void Hang(const ModelEntry& entry, Node* parent, Vector3 center, float length, Quaternion rotation) {
    if (entry.Valid()) PlaceCentered(entry, parent, center, rotation, length / Max(entry.Bounds.Size().Y, 0.01f));
}

bool RockPile(Node* parent, RockKind kind, int count) {
    const ArtLibrary* art = ArtLibrary::Instance();
    const std::vector<const ModelEntry*> rocks = art ? RocksOf(*art, kind) : std::vector<const ModelEntry*>();
    if (rocks.empty()) return false;

    for (int i = 0; i < Min<int>(count, std::size(PiledRocks)); ++i) {
        const RockSlot& slot = count == 1 ? LoneRock : PiledRocks[i];
        // The kind shifts the start and each rock steps on by three, wrapping round: metal with
        // five rocks takes 1, 4 and 2.
        const ModelEntry& entry = *rocks[(static_cast<int>(kind) + 3 * i) % rocks.size()];
        const float scale = ScaleToLongestSide(entry, slot.Size);
        // Raised by half its scaled height, so the rock stands on the slot's position. The tilt
        // added below is ignored here.
        const Vector3 center = slot.Position + Vector3::Up * (scale * entry.Bounds.Extents.Y);
        Node* rock = PlaceCentered(entry, parent, center, Quaternion::Euler({7.0f * i, slot.Yaw, -5.0f * i}), scale);
        if (kind == RockKind::Plain) continue;
        rock->ForEachComponent<Renderer>([&](Renderer& renderer) {
            ReplaceMaterials(
                renderer, [&](const MaterialPtr& plain) { return art->OreVariant(plain, kind == RockKind::Sulfur); });
        });
    }
    return true;
}

}  // namespace OstrelKethra::Client::IconModels
