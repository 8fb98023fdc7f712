// The materials of the warehouse, its stock and its guards.
#include "content/world/ArtSections.h"
#include "shared/world/monuments/MonumentLayout.h"

namespace OstrelKethra::Client::WorldArt {
namespace {

// The width of one mesh of the fence, which is also one repeat of its texture.
constexpr float ChainLinkMetres = 0.14f;

// The shared finish of painted metal, so that painted parts differ in tint alone.
Finish Painted(Color tint) {
    return {.Tint = tint, .Smoothness = 0.32f, .Metallic = 0.1f};
}

MaterialPtr ChainLink() {
    constexpr Color Wire{0.56f, 0.57f, 0.56f};
    constexpr float WireRadius = 0.05f;
    // The empty part has the wire's colour with an alpha of 0. Filtering then blends wire with
    // wire at the edges, where another colour would leave a fringe.
    Easel easel(64, TextureWrap::Repeat, Wire.WithAlpha(0));
    // The two diagonals run from corner to corner, so the wires join up where the texture repeats.
    easel.Stroke({0, 0}, {1, 1}, WireRadius, WireRadius, Wire, Wire);
    easel.Stroke({0, 1}, {1, 0}, WireRadius, WireRadius, Wire, Wire);
    MaterialPtr material =
        CutOutMaterial("Fence", easel.ToTexture("Chain link"), {.Smoothness = 0.35f, .Metallic = 0.4f});
    // One unit of the mesh's texture coordinates holds 1 / 0.14, about 7.1, repeats. The links
    // come out at their true size only if those coordinates are in metres.
    material->SetTextureScale("_BaseMap", Vector2::One / ChainLinkMetres);
    // Texels with an alpha below this are cut away. Raising it thins the wires, lowering it
    // thickens them.
    material->SetFloat("_Cutoff", 0.42f);
    return material;
}

std::vector<MaterialPtr> SurfaceMaterials(const Surfaces& surfaces) {
    using enum MonMat;
    // Maps is a reference, to spare copying. Glass gives it an empty temporary, which lives as
    // long as `rows` because the braces bind it directly; building a Row through a function or a
    // constructor would lose that.
    struct Row {
        MonMat Kind;
        const SurfaceMaps& Maps;
        Finish Look;
    };
    // The order of the rows doesn't matter, since Kind picks the slot. Tints above 1 lighten maps
    // that are too dark for the job, as Paint does with 1.45 on grey concrete.
    const Row rows[] = {
        {Concrete, surfaces.Concrete, {.Tint = Color::Shade(0.94f)}},
        {Floor, surfaces.Concrete, {.Tint = {0.82f, 0.82f, 0.81f}, .Smoothness = 0.3f}},
        {Asphalt, surfaces.Asphalt, {}},
        {Cladding, surfaces.Corrugated, Painted({0.72f, 0.8f, 0.84f})},
        {Roof, surfaces.Corrugated, Painted({0.62f, 0.6f, 0.58f})},
        {Shutter, surfaces.Corrugated, Painted({0.8f, 0.78f, 0.68f})},
        {Steel, surfaces.Metal, {.Tint = {0.52f, 0.54f, 0.57f}, .Smoothness = 0.38f, .Metallic = 0.4f}},
        {Grate, surfaces.Tread, {.Tint = Color::Shade(0.68f), .Smoothness = 0.38f, .Metallic = 0.4f}},
        {Rail, surfaces.Metal, Painted({1.0f, 0.78f, 0.24f})},
        {ContainerRed, surfaces.Corrugated, Painted({0.78f, 0.35f, 0.27f})},
        {ContainerBlue, surfaces.Corrugated, Painted({0.34f, 0.5f, 0.68f})},
        {ContainerGreen, surfaces.Corrugated, Painted({0.36f, 0.54f, 0.38f})},
        {ContainerGrey, surfaces.Corrugated, Painted({0.66f, 0.67f, 0.68f})},
        {Wood, surfaces.Timber, {.Tint = Color::Shade(1.1f)}},
        {Cardboard, surfaces.Cloth, {.Tint = {0.66f, 0.52f, 0.36f}}},
        {Rubber, surfaces.Cloth, {.Tint = Color::Shade(0.16f), .Smoothness = 0.22f}},
        {Glass, {}, {.Tint = {0.16f, 0.21f, 0.24f}, .Smoothness = 0.88f, .Metallic = 0.3f}},
        {Plaster, surfaces.Concrete, {.Tint = {1.2f, 1.18f, 1.1f}}},
        {Sandbag, surfaces.Canvas, {.Tint = {1.35f, 1.28f, 1.12f}}},
        {Paint, surfaces.Concrete, {.Tint = Color::Shade(1.45f)}},
        {Barrier, surfaces.Concrete, {.Tint = {1.08f, 1.07f, 1.03f}}},
    };
    // The size rests on Barrier having the highest value of the kinds used here. A kind added
    // after it would be written past the end, and one without a row keeps a null material.
    std::vector<MaterialPtr> materials(static_cast<size_t>(Barrier) + 1);
    for (const Row& row : rows)
        materials[static_cast<size_t>(row.Kind)] = LitMaterial(std::string(NameOf(row.Kind)), row.Maps, row.Look);
    // The fence has no row because it needs a cut-out material with a texture of its own, not
    // baked maps.
    materials[static_cast<size_t>(Fence)] = ChainLink();
    return materials;
}

void AddGuardOutfit(MonumentArt& art, const Surfaces& surfaces) {
    art.Suit = LitMaterial("Suit", surfaces.Cloth, {.Tint = {0.36f, 0.4f, 0.32f}});
    art.Carrier = LitMaterial("Carrier", surfaces.Cloth, {.Tint = {0.25f, 0.27f, 0.22f}});
    art.Helmet = LitMaterial("Helmet", surfaces.Metal, Painted({0.36f, 0.41f, 0.32f}));
    // Rubber and visor pass empty maps, so their look is tint and finish alone.
    art.MaskRubber = LitMaterial("Mask rubber", {}, {.Tint = Color::Shade(0.12f), .Smoothness = 0.35f});
    art.Visor = LitMaterial("Visor", {}, {.Tint = {0.1f, 0.2f, 0.2f}, .Smoothness = 0.9f, .Metallic = 0.6f});
    art.Filter = LitMaterial("Filter", surfaces.Metal, Painted({0.48f, 0.5f, 0.42f}));
}

void AddStock(MonumentArt& art, const Surfaces& surfaces) {
    art.CratePaint = LitMaterial("Crate paint", surfaces.Planks, {.Tint = {0.56f, 0.78f, 0.68f}});
    art.Stencil = LitMaterial("Stencil", {}, {.Tint = {0.82f, 0.8f, 0.7f}});
    // Shares the material made for the building surfaces, so art.Surfaces must be filled before
    // this runs.
    art.Cardboard = art.Surface(static_cast<std::uint8_t>(MonMat::Cardboard));
    art.Wrap = LitMaterial("Wrap", surfaces.Cloth, {.Tint = {0.8f, 0.85f, 0.88f}, .Smoothness = 0.65f});
    art.RackBlue = LitMaterial("Rack blue", surfaces.Metal, Painted({0.2f, 0.38f, 0.74f}));
    art.RackOrange = LitMaterial("Rack orange", surfaces.Metal, Painted({1.1f, 0.52f, 0.14f}));
}

}  // namespace

MonumentArt MakeMonumentArt(const Surfaces& surfaces) {
    MonumentArt art;
    // This comes first: the window glass and AddStock both look materials up in this list.
    art.Surfaces = SurfaceMaterials(surfaces);
    art.LampGlow = GlowMaterial("Lamp glow", {1.0f, 0.9f, 0.7f}, {8.0f, 6.0f, 3.0f});
    // A clone, so that changing the windows later leaves the other glass as it is.
    art.WindowGlass = art.Surface(static_cast<std::uint8_t>(MonMat::Glass))->Clone("Window glass");
    AddGuardOutfit(art, surfaces);
    AddStock(art, surfaces);
    return art;
}

}  // namespace OstrelKethra::Client::WorldArt
