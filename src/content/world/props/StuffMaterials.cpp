/*
 * Gives the shapes built in a Workshop their materials and a cheap far level. The constructor
 * fills one material and one average colour for each Stuff, Painted copies that list with a coat
 * of its own, and Dress joins the detailed mesh and the flat one into a model. Both levels share
 * one material list, in which the slot after the last Stuff belongs to the far level.
 */
#include "content/world/props/StuffMaterials.h"

#include "content/world/ModelKit.h"
#include "meshes/builders/FinishMesh.h"
#include "platform/render/Shader.h"

namespace OstrelKethra::Client::WorldArt {
namespace {

constexpr int PaintSlot = static_cast<int>(Stuff::Paint);

}  // namespace

// The list starts filled with VertexLit, and the rows then replace all but the last slot, which
// the far level draws with. A new Stuff needs a row here, or it would keep VertexLit and have no
// average of its own.
StuffMaterials::StuffMaterials(const ArtLibrary& art, const Surfaces& surfaces)
    : _materials(FarSlot + 1, art.VertexLit) {
    using enum Stuff;
    const auto enamel = [&](std::string name, Color tint) {
        return LitMaterial(std::move(name), surfaces.Metal, {.Tint = tint, .Smoothness = 0.3f});
    };
    struct Row {
        Stuff Kind;
        int Average;  // What it looks like from far away.
        MaterialPtr Look;
    };
    const Row rows[] = {
        {Paint, 0xA09A90, LitMaterial("paint", surfaces.RustySheet, {.Smoothness = 0.32f})},
        {Planks, 0x88704F, art.Planks},
        {Timber, 0x6E5439, art.GradeTrim.at(1)},
        {Iron, 0x5C5A58, art.Iron},
        {Steel, 0x80868C, art.Steel},
        {Rust, 0x523C2E, LitMaterial("rust", surfaces.RustySheet, {.Tint = {0.5f, 0.39f, 0.32f}})},
        {Dark, 0x2E2926, LitMaterial("dark", surfaces.Metal, {.Tint = {0.27f, 0.24f, 0.22f}})},
        {Rubber, 0x222222, LitMaterial("rubber", surfaces.Cloth, {.Tint = Color::Shade(0.16f), .Smoothness = 0.2f})},
        {Glass, 0x2A3438,
         LitMaterial("dirty glass", surfaces.Concrete,
                     {.Tint = {0.26f, 0.33f, 0.35f}, .Smoothness = 0.8f, .Metallic = 0.2f})},
        {Masonry, 0x6E6B64, art.FoundationBase},
        {Canvas, 0x6E6756, art.Canvas},
        {White, 0xC4C0B4, enamel("white enamel", {1.1f, 1.08f, 1.0f})},
        {Red, 0x9A211A, enamel("red enamel", {0.85f, 0.18f, 0.14f})},
        {Yellow, 0xBC901E, enamel("yellow enamel", {1.05f, 0.8f, 0.16f})},
        {BlueGlow, 0x3C78D8, GlowMaterial("blue glow", {0.05f, 0.1f, 0.2f}, {0.05f, 0.25f, 0.9f})},
    };
    for (const Row& row : rows) {
        _materials[static_cast<size_t>(row.Kind)] = row.Look;
        _averages[static_cast<size_t>(row.Kind)] = Color::FromRgb(row.Average);
    }
}

// It differs only in its colours and its one submesh.
MeshData StuffMaterials::FarLevel(MeshData& detailed, const std::vector<MaterialPtr>& materials) const {
    MeshData flat{.Positions = detailed.Positions.ShareOf(),
                  .Normals = detailed.Normals.ShareOf(),
                  .Uv0 = detailed.Uv0.ShareOf(),
                  .SrgbColors = true};
    // Colours go by vertex, so a vertex should belong to one submesh; if two used it, the later
    // slot's colour would win.
    flat.Colors32.resize(flat.Positions.size());
    for (int slot = 0; slot < detailed.SubMeshCount(); ++slot) {
        // Only the paint slot has a coat colour to read back. White leaves the other averages as
        // they are.
        const Color coat = slot == PaintSlot ? materials[slot]->GetColor("_PaintColor") : Color::White;
        for (const int vertex : detailed.SubMeshes[slot].Indices) flat.Colors32[vertex] = _averages[slot] * coat;
    }
    // All triangles go into the one far slot, so the earlier submeshes stay empty and the whole
    // model takes a single material.
    IndicesOfSlot(flat, FarSlot) = detailed.Triangles();
    return flat;
}

std::vector<MaterialPtr> StuffMaterials::Painted(const std::string& name, Color paint) const {
    std::vector<MaterialPtr> materials = _materials;
    MaterialPtr& coat = materials[PaintSlot];
    // The list holds shared pointers to materials, so the coat is cloned first; setting the colour
    // on the original would repaint other models.
    coat = coat->Clone(name + " paint");
    coat->SetShader(Shader::Find("OstrelPainted"));
    coat->SetColor("_PaintColor", paint);
    return materials;
}

ModelEntry StuffMaterials::Dress(const std::string& name, const Workshop& shop,
                                 const std::vector<MaterialPtr>& materials) const {
    MeshData detailed = shop.Data();
    // Must come before detailed is moved into the levels, as it reads that mesh and shares its
    // arrays.
    MeshData flat = FarLevel(detailed, materials);
    Levels levels;
    levels.push_back(std::move(detailed));
    levels.push_back(std::move(flat));
    return MakeModel(name, std::move(levels), materials);
}

}  // namespace OstrelKethra::Client::WorldArt
