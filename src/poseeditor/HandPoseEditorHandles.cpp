// The handles on the hand-pose editor's picture, dragged with the mouse, and its keys.
#include "firstperson/ViewModel.h"
#include "firstperson/arms/ViewArms.h"
#include "platform/gui/Gui.h"
#include "platform/render/Camera.h"
#include "platform/render/PropertyBlock.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Node.h"
#include "poseeditor/HandPoseEditor.h"

namespace OstrelKethra::Client {
namespace {

constexpr float Margin = 12.0f;  // Pixels per unit of scale, from the picture's border.
constexpr float PickRadius = 22.0f;
// Metres. Stands in for the handle's depth when the selected part has no handle on the picture.
constexpr float UnseenDepth = 0.4f;
constexpr float FineDrag = 0.25f;
constexpr float TurnPerPixel = 0.4f;  // Degrees.
constexpr float WheelStep = 0.003f;   // Metres per wheel unit,
constexpr float FineWheelStep = 0.0005f;
constexpr float KeyStep = 0.005f;
constexpr float FineKeyStep = 0.001f;
constexpr float ElbowKeyFactor = 4.0f;
// In squared pixels, as it is compared with DistanceSq.
constexpr float PinnedShift = 1e-10f;
constexpr float ItemMarkRaise = 0.06f;

constexpr Color ItemColor{1.0f, 0.85f, 0.2f};
constexpr Color RightColor{1.0f, 0.35f, 0.3f};
constexpr Color LeftColor{0.35f, 0.65f, 1.0f};

Color TowardsWhite(Color color) {
    return Color::Lerp(color, Color::White, 0.45f);
}

Vector2 ClampInto(Vector2 point, const Rect& area) {
    return {Clamp(point.X, area.X, area.XMax()), Clamp(point.Y, area.Y, area.YMax())};
}

bool IsElbow(HandPoseEditor::Sel sel) {
    return sel == HandPoseEditor::Sel::ElbowR || sel == HandPoseEditor::Sel::ElbowL;
}

// The centre of what the shown model draws, if it draws anything.
std::optional<Vector3> CentreOf(Node* shown) {
    if (!shown) return std::nullopt;
    std::optional<Bounds> bounds;
    shown->ForEachComponent<Renderer>([&](const Renderer& renderer) {
        // Renderers that are switched off would shift the centre towards parts nobody sees.
        if (!renderer.IsActiveAndEnabled()) return;
        if (bounds) {
            bounds->Encapsulate(renderer.WorldBounds());
        } else {
            // The box starts from the first renderer; starting from an empty box at the origin
            // would pull the centre towards it.
            bounds = renderer.WorldBounds();
        }
    });
    return bounds ? std::optional(bounds->Center) : std::nullopt;
}

}  // namespace

EditorScreen::Projection HandPoseEditor::Projection() const {
    return {EditorScreen::TanHalf(_cam->FieldOfView, ShaderGlobals::GetFloat(ViewModel::FovId)), _layout.PicRect()};
}

// Rebuilds all five handles for each GUI event, before drawing and picking, so both use the same
// positions. A handle gets Ok only when its part has a world position and that position projects
// onto the picture plane.
void HandPoseEditor::GatherHandles() {
    const EditorScreen::Projection projection = Projection();
    const Node& camera = *_cam->GetNode();
    const auto place = [&](Sel sel, std::optional<Vector3> world, Color color) {
        Handle& handle = _handles[static_cast<std::size_t>(sel)];
        // Clears what the last event left, so a part that has gone can't be picked at its old
        // place.
        handle = {.S = sel, .C = color};
        if (!world) return;
        const Vector3 local = camera.InverseTransformPoint(*world);
        const std::optional<Vector2> point = projection.ToGui(local);
        handle.Depth = local.Z;
        if (!point) return;
        handle.Ok = true;
        // Points outside are pinned inside the border, where they can still be grabbed. With a
        // picture from 100 to 1100 and scale 1, a point at X 1300 is pinned to 1088 and marked
        // Off.
        handle.P = ClampInto(*point, projection.Picture.Inset(Margin * _layout.Scale));
        handle.Off = Vector2::DistanceSq(handle.P, *point) >= PinnedShift;
    };

    const std::optional<Vector3> centre = CentreOf(_shown);
    // When the model draws nothing, the handle sits a little above the item's pivot instead.
    place(Sel::Item, centre ? centre : std::optional(_vm->ItemPivot() + camera.Up() * ItemMarkRaise), ItemColor);
    for (const bool left : {false, true}) {
        const Node* grip = _vm->GripOf(left);
        place(left ? Sel::Left : Sel::Right, grip ? std::optional(grip->Position()) : std::nullopt,
              left ? LeftColor : RightColor);

        std::optional<Vector3> elbow;
        bool& wristOk = left ? _wristLOk : _wristROk;
        // Cleared first, so that without arms or a grip no line is drawn from an old wrist
        // position.
        wristOk = false;
        if (const ViewArms* arms = _vm->RealArms(); arms && grip) {
            const ArmJoints joints = arms->Joints(left);
            const Node* frame = arms->GetNode()->Parent();
            // Joints come in the arms' parent frame and are brought into the world before
            // projecting; with no parent they are used as they are.
            const Vector3 wrist = frame ? frame->TransformPoint(joints.Wrist) : joints.Wrist;
            const Vector3 towards = frame ? frame->TransformPoint(joints.Elbow) : joints.Elbow;
            // The handle sits a fixed distance along the forearm, the same point MoveElbow applies
            // its delta to.
            elbow = wrist + (towards - wrist).Normalized() * ElbowProxy;
            if (const auto point = projection.ToGui(camera.InverseTransformPoint(wrist))) {
                (left ? _wristL : _wristR) = *point;
                wristOk = projection.Picture.Contains(*point);
            }
        }
        place(left ? Sel::ElbowL : Sel::ElbowR, elbow, TowardsWhite(left ? LeftColor : RightColor));
    }
}

void HandPoseEditor::HandleGizmos() {
    if (Gui::IsRepaint()) DrawHandles();
    // While the question is open the handles are still drawn but don't react.
    if (_askClose) return;
    HandleMouse();
}

void HandPoseEditor::DrawHandles() const {
    const auto line = [](Vector2 from, Vector2 to) {
        if (Vector2::Distance(from, to) >= 1.0f) Gui::DrawLine(from, to, 2.0f, {1.0f, 1.0f, 1.0f, 0.5f});
    };
    // Indices 3 and 4 are ElbowR and ElbowL, as handles are stored in the order of Sel.
    if (_wristROk && _handles[3].Ok) line(_wristR, _handles[3].P);
    if (_wristLOk && _handles[4].Ok) line(_wristL, _handles[4].P);

    const Rect picture = _layout.PicRect();
    for (const Handle& handle : _handles) {
        if (!handle.Ok) continue;
        const bool selected = handle.S == _sel;
        const float half = _layout.Scale * (selected ? 9.0f : 6.5f);
        const float alpha = handle.Off ? 0.5f : 1.0f;
        const Color frame = selected ? Color{1.0f, 1.0f, 1.0f, alpha} : Color{0.0f, 0.0f, 0.0f, 0.8f * alpha};
        // The frame shows two pixels on each side: at scale 1 a selected square is 18 pixels wide
        // and its frame 22.
        Gui::Fill(Rect::Centered(handle.P, 2.0f * half + 4.0f, 2.0f * half + 4.0f), frame);
        Gui::Fill(Rect::Centered(handle.P, 2.0f * half, 2.0f * half), handle.C.WithAlpha(alpha));
        if (!selected) continue;

        std::string name(SelNames[static_cast<std::size_t>(handle.S)]);
        if (handle.Off) name += " (за кадром)";
        const float width = 190.0f * _layout.Scale;
        const float top = handle.P.Y - 10.0f * _layout.Scale;
        Rect label{handle.P.X + half + 4.0f, top, width, 22.0f * _layout.Scale};
        // A copy, since the shared style must keep its size. The font is scaled by hand because no
        // GUI scale is set yet at this point.
        GuiStyle style = _styles._shadow;
        style.FontSize = static_cast<int>(std::round(static_cast<float>(style.FontSize) * _layout.Scale));
        // Near the right border the label moves to the handle's left. With the border at 1100, a
        // handle at 1088 would need space up to 1291, so its label runs from 885 to 1075, aligned
        // right.
        if (label.XMax() > picture.XMax()) {
            label.X = handle.P.X - half - 4.0f - width;
            style.Alignment = GuiAlign::UpperRight;
        }
        Gui::Label(label, name, style);
    }
}

// A press chooses what to drag and opens the edit, the drag events that follow move or turn the
// selection, and OnGui ends it all on release. Presses and wheel turns over the panels are left
// unused for the panels' own controls, which run later.
void HandPoseEditor::HandleMouse() {
    GuiEvent& event = Gui::Current();
    const Vector2 mouse = event.MousePosition;
    Handle& selected = _handles[static_cast<std::size_t>(_sel)];
    if (event.Type == GuiEventType::MouseDown && !_layout.OverPanels(mouse)) {
        if (event.Button == 1) {
            // The right button picks nothing; it turns whatever is selected, wherever the press
            // lands.
            _dragRotate = true;
        } else if (event.Button == 0) {
            const Handle* nearest = nullptr;
            // Shrinks to the nearest handle found so far. On an equal distance the later one in
            // Sel order wins.
            float best = PickRadius * _layout.Scale;
            for (const Handle& handle : _handles) {
                const float distance = Vector2::Distance(handle.P, mouse);
                if (handle.Ok && distance <= best) {
                    best = distance;
                    nearest = &handle;
                }
            }
            if (nearest) _sel = nearest->S;
            // A press on empty picture drags the current selection, provided its handle is on the
            // picture.
            if (nearest || _handles[static_cast<std::size_t>(_sel)].Ok) _dragMove = true;
        } else {
            return;
        }
        // Opened once per press, so the whole drag is one undo step.
        if (_dragMove || _dragRotate) BeginEdit();
        event.Use();
    } else if (event.Type == GuiEventType::MouseDrag && (_dragMove || _dragRotate)) {
        const float share = event.Shift ? FineDrag : 1.0f;
        if (_dragMove) {
            // The same pixels mean more metres farther away, so the handle's depth is needed to
            // keep it under the cursor.
            const float depth = selected.Ok ? selected.Depth : UnseenDepth;
            Move(_sel, Projection().GuiDeltaToCam(event.Delta * share, depth));
        } else {
            // Elbows have no rotation, so a turn goes to the hand on the same side.
            const Sel turned = _sel == Sel::ElbowR ? Sel::Right : _sel == Sel::ElbowL ? Sel::Left : _sel;
            // 50 pixels turn by 20 degrees, or by 5 with Shift.
            Rotate(turned, share * event.Delta.X * TurnPerPixel, share * event.Delta.Y * TurnPerPixel, 0.0f);
        }
        event.Use();
    } else if (event.Type == GuiEventType::ScrollWheel && !_layout.OverPanels(mouse)) {
        const float step = event.Shift ? FineWheelStep : WheelStep;
        // Positive wheel movement brings the part nearer: 3 units give -0.009 m along the camera's
        // forward axis.
        ClosedEdit([&] { Move(_sel, {0.0f, 0.0f, -event.Delta.Y * step}); });
        event.Use();
    }
}

void HandPoseEditor::HandleKeys() {
    GuiEvent& event = Gui::Current();
    if (event.Type != GuiEventType::KeyDown || event.Key == KeyCode::None) return;
    const KeyCode key = event.Key;
    // While the question is open only Escape works; other keys stay unused and reach none of the
    // shortcuts below.
    if (_askClose) {
        if (key == KeyCode::Escape) {
            _askClose = false;
            event.Use();
        }
        return;
    }

    // Relies on consecutive codes for the number keys: Alpha3 gives 2, which is Sel::Left.
    const int digit = static_cast<int>(key) - static_cast<int>(KeyCode::Alpha1);
    bool handled = true;
    if (key == KeyCode::Tab) {
        _full = !_full;
    } else if (key == KeyCode::Escape) {
        Leave();
    } else if (key == KeyCode::Space) {
        // Space counts as handled even when the item can't be aimed.
        if (CanAimNow()) _aim = !_aim;
    } else if (digit >= 0 && digit < 5) {
        SetSelected(static_cast<Sel>(digit));
    } else if (key == KeyCode::S && event.Control) {
        Save();
    } else if (key == KeyCode::N) {
        Next();
    } else if (key == KeyCode::Z && event.Control) {
        Undo();
    } else {
        handled = MoveKey(key, event.Shift);
    }
    // Keys that mean nothing here stay available to the controls drawn later.
    if (handled) event.Use();
}

// Moves the selection along the camera's axes and returns false for any other key, so that
// HandleKeys leaves the event unused.
bool HandPoseEditor::MoveKey(KeyCode key, bool shift) {
    Vector3 direction;
    switch (key) {
        case KeyCode::UpArrow: direction = Vector3::Up; break;
        case KeyCode::DownArrow: direction = -Vector3::Up; break;
        case KeyCode::RightArrow: direction = Vector3::Right; break;
        case KeyCode::LeftArrow: direction = -Vector3::Right; break;
        case KeyCode::PageUp: direction = Vector3::Forward; break;
        case KeyCode::PageDown: direction = -Vector3::Forward; break;
        default: return false;
    }
    // An elbow goes 0.02 m per press, or 0.004 m with Shift; the other parts go 0.005 m or 0.001
    // m.
    const float step = (shift ? FineKeyStep : KeyStep) * (IsElbow(_sel) ? ElbowKeyFactor : 1.0f);
    // Each key event is an undo step of its own.
    ClosedEdit([&] { Move(_sel, direction * step); });
    return true;
}

}  // namespace OstrelKethra::Client
