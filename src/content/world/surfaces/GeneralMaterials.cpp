// The materials that the views put on meshes of their own.
#include "content/world/ArtSections.h"

namespace OstrelKethra::Client::WorldArt {
namespace {

// Nothing here needs a baked surface: the lit ones get empty maps and take their look from the
// tint or the vertex colours.
void AddPlainMaterials(ArtLibrary& art) {
    art.VertexLit = LitMaterial("VertexLit", {}, {.Smoothness = 0.2f, .VertexColors = true});
    art.Skin = LitMaterial("Skin", {}, {.Smoothness = 0.3f, .VertexColors = true});
    art.Leaf = LitMaterial("Leaf", {}, {.Tint = {0.3f, 0.46f, 0.17f}, .Smoothness = 0.3f});
    art.Berry = LitMaterial("Berry", {}, {.Tint = {0.72f, 0.07f, 0.1f}, .Smoothness = 0.65f});
    art.Ember = GlowMaterial("Ember", {0.3f, 0.1f, 0.04f}, {2.6f, 0.42f, 0.04f});
    // Ghost and Fire are made straight from Material::Create, which is given no display name here,
    // so each gets its Name on the line after.
    art.Ghost = Material::Create("OstrelTransparent");
    art.Ghost->Name = "Ghost";
    art.Fire = Material::Create("OstrelFlame");
    art.Fire->Name = "Fire";
}

void AddTexturedMaterials(ArtLibrary& art, const Surfaces& surfaces) {
    art.Cloth = LitMaterial("Cloth", surfaces.Cloth, {.Smoothness = 0.08f, .VertexColors = true});
    art.Canvas = LitMaterial("Canvas", surfaces.Canvas, {.Smoothness = 0.08f});
    art.Wicker = LitMaterial("Wicker", surfaces.Wicker);
    art.Bark = LitMaterial("Bark", surfaces.Bark, {.Smoothness = 0.08f});
    // The same maps as Bark, but with vertex colours turned on, so that a mesh can shift the hue
    // without a second bake.
    art.PineBark = LitMaterial("Pine bark", surfaces.Bark, {.Smoothness = 0.08f, .VertexColors = true});
    art.Planks = LitMaterial("Planks", surfaces.Planks);
    art.Stone = LitMaterial("Stone", surfaces.Rock);
    // Rock again, darkened to about a third and made duller. It costs a material but no further
    // textures.
    art.Soot = LitMaterial("Soot", surfaces.Rock, {.Tint = Color::Shade(0.32f), .Smoothness = 0.05f});
    // Iron and Steel differ only in their finish. The pale Metal maps leave the tint to decide the
    // hue, and Steel is the lighter, smoother and more metallic.
    art.Iron =
        LitMaterial("Iron", surfaces.Metal, {.Tint = {0.6f, 0.58f, 0.57f}, .Smoothness = 0.35f, .Metallic = 0.45f});
    art.Steel =
        LitMaterial("Steel", surfaces.Metal, {.Tint = {0.8f, 0.84f, 0.88f}, .Smoothness = 0.48f, .Metallic = 0.6f});
}

void AddBuildingMaterials(ArtLibrary& art, const Surfaces& surfaces) {
    // Red and green go above 1 and blue stays below, which turns the brown planks and timber
    // lighter and yellower.
    constexpr Color Straw{1.15f, 1.12f, 0.95f};
    constexpr Finish Sheet{.Tint = {0.86f, 0.76f, 0.68f}, .Smoothness = 0.28f, .Metallic = 0.2f};
    // One material serves as the last entry of both GradeMain and GradeRoof, so a change made to
    // it later shows on walls and roofs together. Clone it first if only one should change.
    const MaterialPtr corrugated = LitMaterial("Corrugated", surfaces.Corrugated, Sheet);
    // The three grade lists run in the same order, straw, wood, stone and sheet metal, so that one
    // index picks matching walls, trim and roof. A new grade needs an entry at the same place in
    // each.
    art.GradeMain = {LitMaterial("Straw", surfaces.Planks, {.Tint = Straw}), LitMaterial("Wood", surfaces.Planks),
                     LitMaterial("Masonry", surfaces.Masonry), corrugated};
    art.GradeTrim = {LitMaterial("Straw trim", surfaces.Timber, {.Tint = Straw}),
                     LitMaterial("Wood trim", surfaces.Timber, {.Tint = Color::Shade(0.88f)}),
                     LitMaterial("Stone trim", surfaces.Rock, {.Tint = {1.14f, 1.12f, 1.08f}}),
                     LitMaterial("Rusty sheet", surfaces.RustySheet, Sheet)};
    art.GradeRoof = {LitMaterial("Thatch", surfaces.Wicker),
                     LitMaterial("Wood roof", surfaces.Planks, {.Tint = Color::Shade(0.8f)}),
                     LitMaterial("Slate roof", surfaces.Masonry, {.Tint = {0.66f, 0.68f, 0.74f}}), corrugated};
    art.FoundationBase = LitMaterial("Foundation base", surfaces.Masonry, {.Tint = Color::Shade(0.86f)});
    art.DoorWood = LitMaterial("Wooden door", surfaces.Planks, {.Tint = {0.92f, 0.84f, 0.76f}});
    art.DoorMetal = LitMaterial("Metal door", surfaces.RustySheet, Sheet);
}

}  // namespace

void AddGeneralMaterials(ArtLibrary& art, const Surfaces& surfaces) {
    // Each of the three writes its own fields of `art` and reads none that another has written, so
    // their order is free. `surfaces` must already be baked, for its maps are handed to the
    // materials here.
    AddPlainMaterials(art);
    AddTexturedMaterials(art, surfaces);
    AddBuildingMaterials(art, surfaces);
}

}  // namespace OstrelKethra::Client::WorldArt
