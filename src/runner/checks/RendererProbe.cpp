/*
 * Walks the renderers below a node and writes one line of text for each, with its place on the
 * viewport, its size and the flags that decide whether it is drawn, then ends with an ok or FAIL
 * verdict. The first-person probe starts at the camera's node and the third-person one at the
 * object in the avatar's hand. Both take the held item from the world view's `HeldShown()` and
 * share the tests for layer, viewport and empty hands. They only read the scene, so the verdict
 * holds for the moment of the call.
 */
#include "runner/checks/RendererProbe.h"

#include "avatar/driver/PlayerAvatar.h"
#include "base/Numbers.h"
#include "firstperson/ViewSqueeze.h"
#include "net/client/GameClient.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/render/Shader.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "runner/script/Report.h"
#include "runner/stage/Stage.h"
#include "worldview/WorldView.h"

namespace OstrelKethra::Client {
namespace {

constexpr float Margin = 0.05f;  // Of the viewport a renderer's middle may lie beyond and still count as on it.
// Compared with the Z of the viewport point, so a renderer behind the eye or almost on it does not
// count as seen.
constexpr float InFront = 0.01f;
// Least diagonal of the world bounds; a renderer with collapsed bounds or scaled to nothing falls
// below it.
constexpr float SeenSize = 0.01f;
constexpr float HeldInFront = 0.05f, HeldSize = 0.02f;

// The layer number picks one bit of the mask: layer 3 tests the bit worth 8. The shift needs a
// layer from 0 to 31.
bool Culled(const Camera& camera, const Node& node) {
    return (camera.CullingMask & (1u << static_cast<unsigned>(node.Layer()))) == 0;
}

// Judges one point, the middle of the bounds, not the whole box. With the margin, X = 1.04 still
// passes and X = 1.06 does not.
bool OnViewport(Vector3 point, float depth) {
    return point.Z > depth && point.X > -Margin && point.X < 1.0f + Margin && point.Y > -Margin &&
           point.Y < 1.0f + Margin;
}

// Its parents' names from under the camera down, each with "/", then its own.
std::string PathUnder(const Node& node, const Node& top) {
    std::string path = node.Name();
    // Stops below `top`, whose own name is left out: for top/A/B the path is "A/B". For a node
    // that is not under `top` the walk ends at the scene root instead.
    for (const Node* parent = node.Parent(); parent && parent != &top; parent = parent->Parent())
        path = parent->Name() + "/" + path;
    return path;
}

std::string ShaderText(const Renderer& renderer) {
    const MaterialPtr material = renderer.GetMaterial();
    return material && material->GetShader() ? material->GetShader()->Name() : "none";
}

std::string_view AvatarShown(const PlayerAvatar* avatar) {
    return !avatar ? "none" : avatar->Model()->ActiveInHierarchy() ? "shown" : "hidden";
}

std::string_view ShadowName(ShadowMode mode) {
    return mode == ShadowMode::Off ? "Off" : mode == ShadowMode::On ? "On" : "ShadowsOnly";
}

// `Count` is treated like `None`, as empty hands, so neither can lead to a FAIL.
bool Holding(ItemId item) {
    return item != ItemId::None && item != ItemId::Count;
}

}  // namespace

// Without a camera nothing is counted, and a first-person held item then ends in FAIL with 0 item
// renderers.
std::string ProbeFirstPerson(const Stage& stage, const std::string& name) {
    const WorldView& view = stage.View();
    std::string text = fmt::format("probe {}: held {}\n", name, NameOf(view.HeldShown()));
    const Camera* camera = view.Cam();
    int items = 0, seen = 0;
    if (camera) {
        const Node& eye = *camera->GetNode();
        eye.ForEachComponent<Renderer>(
            [&](Renderer& renderer) {
                const Node& node = *renderer.GetNode();
                // Disabled or inactive renderers get no line and are not in the item count, unlike
                // in the third-person probe, which lists them with their flags.
                if (!renderer.Enabled() || !node.ActiveInHierarchy()) return;
                const Bounds bounds = renderer.WorldBounds();
                // Goes through `ViewSqueeze` rather than the plain camera projection that the
                // third-person probe uses, so the two sets of vp figures come from different
                // mappings.
                const Vector3 point = ViewSqueeze::ShownAt(*camera, bounds.Center);
                const std::string path = PathUnder(node, eye);
                // Either sign is enough: "Arm" anywhere in the path, case-sensitive, or a skinned
                // mesh. Arms are listed but not counted, so visible arms cannot hide a missing
                // item. An item drawn with a skinned mesh would count as an arm.
                const bool arm =
                    path.find("Arm") != std::string::npos || dynamic_cast<const SkinnedMeshRenderer*>(&renderer);
                const bool culled = Culled(*camera, node);
                const float size = bounds.Size().Length();
                if (!arm) {
                    ++items;
                    if (OnViewport(point, InFront) && !culled && renderer.IsVisible() && size > SeenSize) ++seen;
                }
                text += fmt::format("  {} {} vis={} layer={}{} vp=({},{},{}) size={} scale={} shader={}\n",
                                    arm ? "arm " : "item", path, FormatBool(renderer.IsVisible()), node.Layer(),
                                    culled ? " CULLED" : "", Fixed(point.X, 2), Fixed(point.Y, 2), Fixed(point.Z, 2),
                                    Fixed(size, 3), Fixed(node.LossyScale().X, 3), ShaderText(renderer));
            },
            Inactive::Skip);
    }
    // One seen item renderer is enough for ok. Empty hands and third person pass whatever was
    // counted, so "ok 0/0" is a normal result there.
    if (!Holding(view.HeldShown()) || view.ThirdPerson() || seen > 0)
        return text + fmt::format("  ok {}: {}/{} item renderers on the screen", name, seen, items);
    return text + fmt::format("  FAIL {}: the held {} has no visible renderer on the screen ({} item renderers)", name,
                              NameOf(view.HeldShown()), items);
}

std::string ProbeThirdPersonHeld(const Stage& stage, const std::string& name) {
    const WorldView& view = stage.View();
    const PlayerAvatar* avatar = view.AvatarOf(stage.Player().MyId);
    std::string text = fmt::format("tpheld {}: third person {}, first-person item {}, avatar {}", name,
                                   FormatBool(view.ThirdPerson()), NameOf(view.HeldShown()), AvatarShown(avatar));
    // Without an avatar the text ends here, with neither ok nor FAIL.
    if (!avatar) return text;
    const Node* held = avatar->Gear() ? avatar->Gear()->HeldObject() : nullptr;
    text += fmt::format("\n  avatar holds {} object {}", NameOf(avatar->HeldItem()),
                        !held                       ? "none"
                        : held->ActiveInHierarchy() ? "active"
                                                    : "inactive");
    const Camera* camera = view.Cam();
    int renderers = 0, drawn = 0;
    if (held && camera) {
        held->ForEachComponent<Renderer>([&](Renderer& renderer) {
            const Node& node = *renderer.GetNode();
            const Bounds bounds = renderer.WorldBounds();
            const Vector3 point = camera->WorldToViewportPoint(bounds.Center);
            const bool culled = Culled(*camera, node);
            const float size = bounds.Size().Length();
            ++renderers;
            // `IsVisible()` is printed below but is no part of this test, which rests on the
            // renderer's own switches, its layer, place and size. A renderer in `ShadowsOnly` mode
            // still counts as drawn; its mode shows only in the text.
            if (renderer.Enabled() && node.ActiveInHierarchy() && !renderer.ForceRenderingOff &&
                OnViewport(point, HeldInFront) && !culled && size > HeldSize)
                ++drawn;
            text += fmt::format(
                "\n  {} en={} act={} off={} layer={}{} vis={} vp=({},{},{}) size={} fromGrip={} shadow={} lossy={}",
                node.Name(), FormatBool(renderer.Enabled()), FormatBool(node.ActiveInHierarchy()),
                FormatBool(renderer.ForceRenderingOff), node.Layer(), culled ? " CULLED" : "",
                FormatBool(renderer.IsVisible()), Fixed(point.X, 2), Fixed(point.Y, 2), Fixed(point.Z, 2),
                Fixed(size, 2), Fixed((bounds.Center - held->Position()).Length(), 2), ShadowName(renderer.Shadows),
                Fixed(node.LossyScale().X, 3));
        });
    }
    // A missing held object or camera leaves `drawn` at 0, so it fails here as well when the view
    // is third person and an item is held.
    if (view.ThirdPerson() && Holding(view.HeldShown()) && drawn == 0)
        return text + fmt::format("\n  FAIL {}: own third-person {} not drawn ({} renderers)", name,
                                  NameOf(view.HeldShown()), renderers);
    return text + fmt::format("\n  ok {}: {}/{} renderers drawn", name, drawn, renderers);
}

}  // namespace OstrelKethra::Client
