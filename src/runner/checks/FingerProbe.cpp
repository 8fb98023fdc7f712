/*
 * Builds a text report on how well the hands close on the held item, with FAIL lines where skin
 * sinks in, a gap opens or the trigger pad is off. FingerProbe makes a short-lived Probe whose
 * Text joins the sections. The body's hands are measured only in third person, and the view
 * model's arms only outside it and with a camera. Both go through One, which measures a rig
 * against its grip target and applies the limits; the remaining sections print positions,
 * materials and joint angles to help explain a bad result.
 */
#include "runner/checks/FingerProbe.h"

#include <algorithm>
#include <cmath>

#include "avatar/arms/AvatarGrip.h"
#include "avatar/driver/CharacterLibrary.h"
#include "avatar/driver/PlayerAvatar.h"
#include "base/Numbers.h"
#include "firstperson/ViewModel.h"
#include "firstperson/ViewSqueeze.h"
#include "firstperson/arms/ViewArms.h"
#include "hands/diagnostics/GripMetrics.h"
#include "hands/rig/HandJoints.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/PropertyBlock.h"
#include "platform/render/Shader.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "runner/checks/WatchedAvatar.h"
#include "runner/script/Report.h"
#include "runner/stage/Stage.h"
#include "worldview/WorldView.h"

namespace OstrelKethra::Client {
namespace {

constexpr float PenLimit = 0.003f;  // Metres of skin inside the item.
constexpr float GapLimit = 0.003f;
// Metres between the trigger pad and its point, looser than the other two limits.
constexpr float TriggerLimit = 0.005f;
constexpr float Mm = 1000.0f;
constexpr float PalmAlong = 0.7f, PalmOut = 0.3f;  // Of the palm's length, from the wrist to its middle.
// Above this dot product two rotations count as equal. It corresponds to about 0.16 degrees, where
// the arc cosine mostly magnifies float rounding.
constexpr float SameRotation = 0.999999f;
constexpr int BonesPerVertex = 4;  // The skin always blends four bones.

const PropertyId ViewModelId{"_ViewModel"};
const PropertyId SmoothnessId{"_Smoothness"};

std::string_view IndexName(IndexMode mode) {
    return mode == IndexMode::Wrap ? "Wrap" : mode == IndexMode::Trigger ? "Trigger" : "Rest";
}

std::string_view ThumbName(ThumbMode mode) {
    return mode == ThumbMode::Wrap ? "Wrap" : "Along";
}

std::string Three(Vector3 v) {
    return fmt::format("({}, {}, {})", Fixed(v.X, 3), Fixed(v.Y, 3), Fixed(v.Z, 3));
}

// A missing material reads "-/-", and one without a shader keeps its name before the slash.
std::string MaterialText(const Renderer& renderer) {
    const MaterialPtr material = renderer.GetMaterial();
    if (!material) return "-/-";
    return fmt::format("{}/{}", material->Name, material->GetShader() ? material->GetShader()->Name() : "-");
}

// Gives -1 when there is no material or it lacks the property, so that a real 0 can be told from
// an absent value.
float MaterialFloat(const Renderer& renderer, PropertyId id) {
    const MaterialPtr material = renderer.GetMaterial();
    return material && material->HasProperty(id) ? material->GetFloat(id) : -1.0f;
}

// Holds references to the stage and its view, so it must not outlive them; it is used as a
// temporary within one call. The squeeze ratio is read once, so all points in a report share it.
class Probe {
public:
    Probe(const Stage& stage, std::string name) : _stage(stage), _view(stage.View()), _name(std::move(name)) {
        _camera = _view.Cam();
        _scale = ViewSqueeze::Ratio();
    }

    // The heading and the body section come before the checks on the first-person arms, so a
    // third-person report still gets them. Layout is printed even when the arms are inactive,
    // because it helps show why no hand was measured.
    std::string Text(const std::string& who) {
        std::string text = "fingers " + _name + ":\n";
        text += Body(who);
        const ViewModel* view = ViewModel::Main();
        ViewArms* arms = view ? view->RealArms() : nullptr;
        if (!arms || _view.ThirdPerson() || !_camera) return text;
        text += Layout(*view, *arms);
        if (!arms->GetNode()->ActiveInHierarchy()) return text;
        return text + Hand(*arms, false) + Hand(*arms, true);
    }

private:
    // The camera's viewport point, squeezed like the view model, and its depth.
    std::string Px(Vector3 world) const {
        // Squeezing the point the way the view model is squeezed makes the printed position match
        // where the hand or item appears on screen.
        const Vector3 point = ViewSqueeze::Squeezed(_camera->WorldToViewportPoint(world), _scale);
        return fmt::format("({},{},{})", Fixed(point.X, 3), Fixed(point.Y, 3), Fixed(point.Z, 2));
    }

    // Measures one hand against its target and returns a result line, followed by one FAIL line
    // for each limit exceeded. All text ends in a newline, so callers can simply append it.
    std::string One(std::string_view tag, const HandRig& rig, GripTarget& target, const GripRequest& request) const {
        // The trigger point is handed over only when the index finger is meant to be on the
        // trigger. In other modes it stays empty, and the pad check below is skipped.
        const std::optional<Vector3> trigger =
            request.Index == IndexMode::Trigger ? std::optional(request.Point) : std::nullopt;
        const GripMetrics::Result result = GripMetrics::Measure(&rig, &target, trigger);
        const GripMetrics::Worst gap = GripMetrics::WorstGap(result, request);
        std::string text = fmt::format("  {} ({}/{}): {}\n", tag, IndexName(request.Index), ThumbName(request.Thumb),
                                       result.ToString());
        // Lengths are compared in metres and printed in millimetres: 0.0042 exceeds the limit and
        // reads as 4.2 mm, while exactly 0.003 passes.
        if (result.Pen > PenLimit)
            text += fmt::format("  FAIL {} {}: {} mm into the item ({})\n", _name, tag, Fixed(result.Pen * Mm, 1),
                                result.PenAt);
        if (gap.Gap > GapLimit)
            text += fmt::format("  FAIL {} {}: {} mm gap ({})\n", _name, tag, Fixed(gap.Gap * Mm, 1), gap.Part);
        if (trigger && result.Trigger > TriggerLimit)
            text += fmt::format("  FAIL {} {}: trigger pad {} mm off\n", _name, tag, Fixed(result.Trigger * Mm, 1));
        return text;
    }

    // The second hand closes among the first one's fingers, which the grip laid on its target, in the world, when it
    // last ran. A body that has walked on since carries both hands with it but not that copy, which lies a frame's
    // stride behind them: measured against it, a walking hammer's second thumb sank 5-8 mm into fingers that had
    // moved on. They are laid again where they lie as the check looks.
    static GripTarget AmongTheFirstHandNow(const GripTarget& target, const HandRig& firstHand) {
        // Working on a copy leaves the avatar's own target as its grip last set it. The old
        // capsules have to go first, or the stale fingers would still block beside the current
        // ones.
        GripTarget now = target;
        now.Capsules.clear();
        now.BlockWith(firstHand);
        return now;
    }

    // Returns nothing when there is no avatar, it has no grip or the view is not third person.
    // With neither hand on the item, only the summary line remains.
    std::string Body(const std::string& who) const {
        PlayerAvatar* avatar = WatchedAvatar(_stage, who);
        AvatarGrip* grip = avatar ? avatar->Grip() : nullptr;
        if (!grip || !_view.ThirdPerson()) return "";
        // Picks which rig is the main hand; support takes the opposite one. Without gear it is
        // false.
        const bool leftMain = avatar->Gear() && avatar->Gear()->HeldSpec().LeftMain;
        std::string text = fmt::format("  body {} holding {} ({}), aim {}: main {}, support {}\n",
                                       avatar->Entry() ? avatar->Entry()->Name : "", NameOf(avatar->HeldItem()),
                                       NameOf(avatar->Hold()), Fixed(avatar->AimAmount(), 2),
                                       grip->MainOn ? "on" : "off", grip->SupportOn ? "on" : "off");
        if (grip->MainOn) text += One("body main", grip->Rig(leftMain), grip->MainTarget(), grip->MainReq);
        if (grip->SupportOn) {
            // A named local is needed because One takes the target by non-const reference. The
            // main hand's rig is passed as the first hand, so it must be chosen with the same
            // leftMain as above.
            GripTarget support = AmongTheFirstHandNow(grip->SupportTarget(), grip->Rig(leftMain));
            text += One("body support", grip->Rig(!leftMain), support, grip->SupportReq);
        }
        return text;
    }

    // Prints where things lie on screen, all on the same scale, so that a hand drawn away from its
    // item shows up in the numbers. Only the right hand's target is described, and its space may
    // be null.
    std::string Layout(const ViewModel& view, ViewArms& arms) const {
        std::string text = fmt::format("  screen k {}: right hand {} left hand {}", Fixed(_scale, 3),
                                       Px(arms.RigOf(false).Hand->Position()), Px(arms.RigOf(true).Hand->Position()));
        const GripTarget& target = arms.TargetOf(false);
        if (const Node* space = target.Space)
            text += fmt::format(" right target space {} at {} active {}", space->Name(), Px(space->Position()),
                                FormatBool(space->ActiveInHierarchy())) +
                    SpaceLines(view, arms, target, *space);
        // Searches below the camera for what is really drawn: inactive nodes are skipped, as are
        // disabled renderers and nodes without "Body" in their name.
        _camera->GetNode()->ForEachComponent<MeshRenderer>(
            [&](MeshRenderer& renderer) {
                const Node& node = *renderer.GetNode();
                if (!renderer.Enabled() || node.Name().find("Body") == std::string::npos) return;
                text += fmt::format(" | drawn {}/{} at {} mat {}", node.Parent() ? node.Parent()->Name() : "",
                                    node.Name(), Px(node.Position()), MaterialText(renderer));
            },
            Inactive::Skip);
        arms.GetNode()->ForEachComponent<SkinnedMeshRenderer>(
            [&](SkinnedMeshRenderer& renderer) {
                if (!renderer.Enabled()) return;
                // The view-model value is printed twice, from the material and from the renderer's
                // property block, because the two are set separately and can differ.
                text += fmt::format(" | arms {} mat {} vm {} mpb vm {} smooth {}", renderer.GetNode()->Name(),
                                    MaterialText(renderer), MaterialFloat(renderer, ViewModelId),
                                    renderer.Properties.GetFloat(ViewModelId),
                                    Fixed(MaterialFloat(renderer, SmoothnessId), 2));
            },
            Inactive::Skip);
        return text + "\n";
    }

    // Expresses the grip surface, the centres of the drawn meshes and the palm in the target's own
    // space, so they can be compared directly. If the drawn mesh's centre lies far from the
    // surface's, the hand is closing on something other than what is seen.
    std::string SpaceLines(const ViewModel& view, ViewArms& arms, const GripTarget& target, const Node& space) const {
        std::string text;
        if (target.Surface)
            text += fmt::format("\n    surface bounds (space) c {} size {} tris {}; space scale {}",
                                Three(target.Surface->Bounds().Center), Three(target.Surface->Bounds().Size()),
                                target.Surface->Triangles(), Three(space.LossyScale()));
        if (const Node* holder = view.Holder()) {
            // Unlike the search in Layout, disabled renderers are listed too, with their flag;
            // only inactive nodes are left out.
            holder->ForEachComponent<MeshRenderer>(
                [&](MeshRenderer& renderer) {
                    const MeshPtr& mesh = renderer.GetMesh();
                    const Bounds bounds = renderer.WorldBounds();
                    text += fmt::format(
                        "\n    drawn {} enabled {} mesh {} centre (space) {} size(world) {} same-as-space {}",
                        renderer.GetNode()->Name(), FormatBool(renderer.Enabled()),
                        mesh ? fmt::format("{} v{}", mesh->Name, mesh->Data().VertexCount()) : "-",
                        Three(space.InverseTransformPoint(bounds.Center)), Three(bounds.Size()),
                        FormatBool(renderer.GetNode() == &space));
                },
                Inactive::Skip);
        }
        const HandRig& rig = arms.RigOf(false);
        // Starts at the hand joint and goes along the palm, then out along its normal. For a palm
        // 0.1 m long that is 7 cm along and 3 cm out.
        const Vector3 palm = rig.Hand->Position() + rig.AlongW() * (rig.PalmLengthW() * PalmAlong) +
                             rig.PalmNormalW() * (rig.PalmLengthW() * PalmOut);
        return text + "\n    right palm centre (space) " + Three(space.InverseTransformPoint(palm));
    }

    // Reports one view-model hand. If its mesh is not fitted to the item, the measurement is
    // skipped and a short line says so, since gaps would mean nothing for a free hand.
    std::string Hand(ViewArms& arms, bool left) const {
        const std::string_view side = left ? "left" : "right";
        if (!arms.MeshFitted(left)) return fmt::format("  view {}: not on the item\n", side);
        const HandRig& rig = arms.RigOf(left);
        std::string text = One(fmt::format("view {} (blend {})", side, Fixed(arms.BlendOf(left), 2)), rig,
                               arms.TargetOf(left), arms.RequestOf(left));
        std::string joints;
        for (int finger = 0; finger < Finger::Count; ++finger) {
            // Only the first two joints of each finger are shown, as pairs: "40/55" means 40
            // degrees at the first and 55 at the second.
            for (int phalanx = 0; phalanx < 2; ++phalanx) {
                const int joint = HandJoints::Id(finger, phalanx);
                // A quaternion and its negative are the same rotation, hence the absolute value.
                // Rounding can push the dot just past 1, where the arc cosine is undefined, hence
                // the cap.
                const float dot =
                    std::min(std::abs(Quaternion::Dot(rig.Bone[joint]->LocalRotation(), rig.Bind[joint])), 1.0f);
                // The dot is the cosine of half the angle between the two rotations, so the arc
                // cosine is doubled: 0.966 gives about 15 degrees, printed as 30.
                joints += (phalanx == 0 ? " " : "/") + Fixed(dot > SameRotation ? 0.0f : 2.0f * AcosDeg(dot), 0);
            }
        }
        return text + fmt::format("    joints from bind:{}; skin {}\n", joints, SkinText(rig));
    }

    // Describes the skin found for this rig, or "none" if there is none.
    static std::string SkinText(const HandRig& rig) {
        const SkinnedMeshRenderer* skin = GripMetrics::SkinOf(rig);
        if (!skin) return "none";
        const Node* first = rig.Bone[0];
        // Checks that the rig's first joint is among the bones the skin follows. If it is not,
        // turning that joint would not move the drawn finger, however good the measured pose.
        const bool hasIndex = std::ranges::any_of(skin->Bones, [&](const Handle<Node>& bone) { return bone == first; });
        return fmt::format("{} vis {} bones {} has index {} quality {} global {}", skin->GetNode()->Name(),
                           FormatBool(skin->IsVisible()), skin->Bones.size(), FormatBool(hasIndex), BonesPerVertex,
                           BonesPerVertex);
    }

    const Stage& _stage;
    const WorldView& _view;
    std::string _name;
    const Camera* _camera = nullptr;
    float _scale = 1.0f;
};

}  // namespace

// The sections end in newlines, so the last one is removed here. When nothing could be measured,
// the heading alone is returned.
std::string FingerProbe(const Stage& stage, const std::string& name, const std::string& who) {
    std::string text = Probe(stage, name).Text(who);
    if (!text.empty() && text.back() == '\n') text.pop_back();
    return text;
}

}  // namespace OstrelKethra::Client
