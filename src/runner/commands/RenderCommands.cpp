/*
 * Changes render options by script and reports what the scene holds for drawing. Opt matches the
 * first word against the option names, applies the value to the camera, quality or settings it
 * belongs to, and logs the line. Census walks the renderers in the scene, sorts each into a group
 * with GroupOf, sums them in a Tally and writes one table, costliest group first. Hide and GroupOf
 * both work from the direct children of the world view's node, so the census's group names are a
 * guide to the prefixes that Hide takes.
 */
#include "runner/commands/RenderCommands.h"

#include <algorithm>

#include "app/GameRoot.h"
#include "platform/render/Camera.h"
#include "platform/render/Mesh.h"
#include "platform/render/QualitySettings.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/render/pipeline/GroundOcclusion.h"
#include "platform/scene/Scene.h"
#include "platform/system/Preferences.h"
#include "runner/stage/Stage.h"
#include "settings/MobileQuality.h"
#include "settings/ServerList.h"
#include "settings/Settings.h"
#include "worldview/WorldView.h"

namespace OstrelKethra::Client {
namespace {

// Sums for one group. Enabled counts each renderer added, while the other figures count just the
// visible ones, so the two sides can differ widely.
struct Tally {
    int Enabled = 0, Visible = 0, Draws = 0, Casters = 0;
    std::size_t Triangles = 0;

    void Add(const Renderer& renderer) {
        ++Enabled;
        if (!renderer.IsVisible()) return;
        ++Visible;
        // Counts one draw for each material, so a visible renderer with three materials adds 3.
        Draws += static_cast<int>(renderer.Materials().size());
        if (renderer.Shadows != ShadowMode::Off) ++Casters;
        const Mesh* mesh = renderer.GetMesh().get();
        // A renderer without a mesh keeps its place in the counts above but adds no triangles.
        if (!mesh) return;
        for (int subMesh = 0; subMesh < mesh->SubMeshCount(); ++subMesh) Triangles += mesh->IndexCount(subMesh) / 3;
    }
};

// The name of the renderer's ancestor just under the world, without its number.
std::string GroupOf(const Renderer& renderer, const Node* world) {
    const Node* top = renderer.GetNode();
    while (top->Parent() && top->Parent() != world) top = top->Parent();
    // A climb that ends at a node with no parent did not pass under the world, and its group is
    // marked as other.
    std::string group = top->Parent() ? top->Name() : "(other) " + top->Name();
    // The name is cut at the first space or bracket after its first character, so "Rock (12)" and
    // "Rock (13)" both become "Rock". Names that start with a bracket, such as the "(other)" ones,
    // stay whole.
    if (!group.starts_with('(')) group = group.substr(0, group.find_first_of(" (", 1));
    return dynamic_cast<const SkinnedMeshRenderer*>(&renderer) ? group + " [skinned]" : group;
}

void ResetConnectionPreferences() {
    ServerList::Custom.clear();
    // The selection goes back to 0 together with the emptied list, so that the saved index does
    // not point at a removed entry.
    ServerList::Selected = 0;
    ServerList::Save();
    Preferences::SetString(GameRoot::AddressKey, "");
    Preferences::SetString(GameRoot::NameKey, "");
    // Comes last so that it covers both strings set above.
    Preferences::Flush();
}

}  // namespace

RenderCommands::RenderCommands(Stage& stage, CommandTable& table) : CommandFamily(stage) {
    table.Add("opt", this, &RenderCommands::Opt);
    table.Add("census", this, &RenderCommands::Census);
}

void RenderCommands::Opt(const ScriptLine& line) {
    const std::string& option = line.Word(1);
    if (option == "lod") QualitySettings::Current().LodBias = line.Number(2);
    if (option == "far") _stage.View().Cam()->FarPlane = line.Number(2);
    if (option == "shadows") MobileQuality::SetShadowDistance(line.Number(2));
    if (option == "scale") MobileQuality::ForceScale(line.Number(2));
    if (option == "post") MobileQuality::SetPostProcessing(*_stage.View().Cam(), line.Flag(2));
    if (option == "low") ShaderGlobals::SetKeyword("OSTREL_LOW", line.Flag(2));
    if (option == "grass") Settings::Grass = line.Flag(2);
    // Just the exact word "1" hides; anything else, or nothing, shows the group again.
    if (option == "hide") Hide(line.Word(2), line.Is(3, "1"));
    if (option == "groundhides") {
        if (GroundOcclusion* ground = _stage.View().Cam()->Ground) ground->Enabled = line.Flag(2);
    }
    if (option == "resetprefs") ResetConnectionPreferences();
    _stage.Log("opt {}", line.Rest(1));
}

void RenderCommands::Hide(std::string_view prefix, bool hidden) {
    for (const Node* group : _stage.View().GetNode()->Children()) {
        // Matches by prefix, so "Rock" also takes a group called "Rocks", and an empty prefix
        // takes every group.
        if (!group->Name().starts_with(prefix)) continue;
        for (Renderer* renderer : group->GetComponentsInChildren<Renderer>()) renderer->ForceRenderingOff = hidden;
    }
}

void RenderCommands::Census(const ScriptLine& line) {
    std::map<std::string, Tally> groups;
    for (const Renderer* renderer : Scene::FindAll<Renderer>()) {
        if (renderer->IsActiveAndEnabled()) groups[GroupOf(*renderer, _stage.View().GetNode())].Add(*renderer);
    }
    std::vector<std::pair<std::string, Tally>> rows(groups.begin(), groups.end());
    // The map gives the rows in name order and the sort is stable, so groups with equal draws stay
    // in that order and two reports are easy to compare.
    std::ranges::stable_sort(rows, std::greater(), [](const auto& row) { return row.second.Draws; });

    std::string text = fmt::format("census {} (renderers enabled/visible, draws, shadow casters, tris):", line.Name(1));
    for (const auto& [group, tally] : rows) {
        // Triangles are cut to whole thousands: 1999 shows as 1k and 999 as 0k.
        text += fmt::format("\n    {}: {}/{}, draws {}, casters {}, tris {}k", group, tally.Enabled, tally.Visible,
                            tally.Draws, tally.Casters, tally.Triangles / 1000);
    }
    _stage.Output.Write(text);
}

}  // namespace OstrelKethra::Client
