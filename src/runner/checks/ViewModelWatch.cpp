#include "runner/checks/ViewModelWatch.h"

#include <cmath>

#include "firstperson/ViewSqueeze.h"
#include "platform/render/Camera.h"
#include "platform/render/Mesh.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/scene/Node.h"
#include "platform/scene/Time.h"
#include "runner/checks/ScreenBox.h"
#include "runner/script/Report.h"
#include "runner/stage/Stage.h"
#include "worldview/WorldView.h"

namespace OstrelKethra::Client {
namespace {

constexpr int MostFrameLines = 12;
// The view model is drawn right up to the eye: nearer than the world's near plane it is laid on that plane, not cut.
constexpr float NearestDrawn = 0.01f;

// Whether some part of the renderer's box shows, with the view model's own field of view. The box is the mesh's own,
// turned with the part, so that a long blade held across the view is not taken for the box round all of it.
bool OnScreen(const Camera& camera, const Renderer& renderer) {
    const auto* meshed = dynamic_cast<const MeshRenderer*>(&renderer);
    const bool ownBox = meshed && meshed->GetMesh();
    const Bounds box = ownBox ? meshed->GetMesh()->LocalBounds() : renderer.WorldBounds();
    const Matrix4 toEye = ownBox ? camera.GetNode()->WorldToLocal() * renderer.GetNode()->LocalToWorld()
                                 : camera.GetNode()->WorldToLocal();
    ScreenBox::Corners corners;
    for (int corner = 0; corner < 8; ++corner) corners[corner] = toEye.MultiplyPoint(box.Corner(corner));
    const ScreenBox::View view{.TanHalfHeight = TanDeg(camera.FieldOfView * 0.5f) / ViewSqueeze::Ratio(),
                               .Aspect = camera.Aspect(),
                               .Nearest = NearestDrawn};
    return ScreenBox::Shows(corners, view);
}

bool Finite(Vector3 v) {
    return std::isfinite(v.X) && std::isfinite(v.Y) && std::isfinite(v.Z);
}

std::string Where(const Camera& camera, const Renderer& renderer, Vector3 shown) {
    const Bounds bounds = renderer.WorldBounds();
    const Vector3 eye = camera.GetNode()->InverseTransformPoint(bounds.Center);
    return fmt::format("{} at ({}, {}, {}) size {}, viewport ({}, {}){}", renderer.GetNode()->Name(), Fixed(eye.X, 2),
                       Fixed(eye.Y, 2), Fixed(eye.Z, 2), Fixed(bounds.Size().Length(), 2), Fixed(shown.X, 2),
                       Fixed(shown.Y, 2), Finite(bounds.Center) && Finite(bounds.Extents) ? "" : " NOT FINITE");
}

}  // namespace

Routine ViewModelWatch::Run(const Stage& stage, std::string name, float seconds, int* unseen) {
    ViewModelWatch watch(stage, std::move(name));
    const float until = Time::Now() + seconds;
    while (Time::Now() < until) {
        co_await EndOfFrame();
        watch.Note();
        // A renderer's last drawn frame is read after the next frame's update and before it is drawn.
        co_await NextFrame();
        watch.Judge();
    }
    if (unseen) {
        *unseen = watch._itemMissed + watch._armsMissed;
    } else {
        stage.Log("{}", watch.Report());
    }
}

void ViewModelWatch::Note() {
    _parts.clear();
    const WorldView& view = _stage.View();
    const Camera* camera = view.Cam();
    _held = view.HeldShown();
    _meant = camera && !view.ThirdPerson() && _held != ItemId::None && _held != ItemId::Count;
    if (!_meant) return;
    camera->GetNode()->ForEachComponent<Renderer>(
        [&](Renderer& renderer) {
            if (!renderer.Enabled() || !renderer.GetNode()->ActiveInHierarchy()) return;
            const bool arm = dynamic_cast<const SkinnedMeshRenderer*>(&renderer) != nullptr;
            const Vector3 shown = ViewSqueeze::ShownAt(*camera, renderer.WorldBounds().Center);
            _parts.push_back({&renderer, arm, OnScreen(*camera, renderer), Where(*camera, renderer, shown)});
        },
        Inactive::Skip);
}

void ViewModelWatch::Judge() {
    // An item used up or put away in that frame was rightly not drawn.
    if (!_meant || _stage.View().HeldShown() != _held) return;
    ++_frames;
    bool itemSeen = false, armSeen = false, anyItem = false, anyArm = false;
    for (const Part& part : _parts) {
        const bool seen = (part.Arm || part.OnScreen) && part.Shown && part.Shown->IsVisible();
        (part.Arm ? anyArm : anyItem) = true;
        if (seen) (part.Arm ? armSeen : itemSeen) = true;
    }
    const bool itemMissed = !itemSeen, armsMissed = anyArm && !armSeen;
    _itemMissed += itemMissed;
    _armsMissed += armsMissed;
    if ((!itemMissed && !armsMissed) || _lines >= MostFrameLines) return;
    ++_lines;
    std::string text = fmt::format("  frame {}: {}{}{}", Time::FrameCount() - 1, itemMissed ? "item unseen " : "",
                                   armsMissed ? "arms unseen " : "", anyItem ? "" : "(no active item renderer)");
    for (const Part& part : _parts) {
        const bool seen = part.Shown && part.Shown->IsVisible();
        text += fmt::format("\n    {} {}{}{}", part.Arm ? "arm " : "item", part.Text, seen ? "" : " NOT DRAWN",
                            part.Arm || part.OnScreen ? "" : " OFF THE SCREEN");
    }
    _stage.Log("{}", text);
}

std::string ViewModelWatch::Report() const {
    const std::string text = fmt::format("vmwatch {}: {} frames with {} in hand, item unseen in {}, arms unseen in {}",
                                         _name, _frames, NameOf(_stage.View().HeldShown()), _itemMissed, _armsMissed);
    if (_itemMissed + _armsMissed == 0) return text;
    return text + fmt::format("\n  FAIL vmwatch {}: the view model went unseen", _name);
}

}  // namespace OstrelKethra::Client
