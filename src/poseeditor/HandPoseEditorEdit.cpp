// The edits of the hand-pose editor: each change to the working pose, undo, and writing the store.
#include <fmt/format.h>

#include "firstperson/ViewModel.h"
#include "firstperson/arms/ViewArms.h"
#include "platform/render/Camera.h"
#include "platform/scene/Node.h"
#include "poseeditor/EditorItems.h"
#include "poseeditor/HandPoseEditor.h"

namespace OstrelKethra::Client {
namespace {

using HandPoses::Entry;
using HandPoses::HandShape;
using HandPoses::ModePose;

// Metres. The floor for the wrist-to-elbow length in MoveElbow, so joints that nearly coincide
// still give a usable elbow target.
constexpr float ShortestForearm = 0.15f;

// Sel::Item also gives false, so callers deal with the item before they ask for a side.
bool IsLeft(HandPoseEditor::Sel sel) {
    return sel == HandPoseEditor::Sel::Left || sel == HandPoseEditor::Sel::ElbowL;
}

Quaternion RotationOf(Vector3 euler) {
    return Quaternion::Euler(euler);
}

// The change from `was` to `now`, carried over onto `onto`.
void CarryHand(HandShape& hand, const HandShape& now, const HandShape& was, const HandShape& onto) {
    // Only the difference is added: with was 0.10, now 0.13 and onto 0.20 the result is 0.23.
    hand.Pos = onto.Pos + (now.Pos - was.Pos);
    // Angles don't subtract per axis, so the change is taken as a quaternion, was⁻¹ · now, and
    // applied on the right, in the hand's own axes. With now equal to was it cancels out and
    // leaves onto.
    hand.Euler = (RotationOf(onto.Euler) * RotationOf(was.Euler).Inverse() * RotationOf(now.Euler)).EulerAngles();
    hand.Elbow = onto.Elbow + (now.Elbow - was.Elbow);
    // Fingers, trigger and offsets are taken over whole, not as a difference.
    hand.Fingers = now.Fingers;
    hand.Trigger = now.Trigger;
    hand.Offsets = now.Offsets;
}

void CarryMode(ModePose& mode, const ModePose& now, const ModePose& was, const ModePose& onto) {
    mode.ItemPos = onto.ItemPos + (now.ItemPos - was.ItemPos);
    // Here the change, now · was⁻¹, stands on the left, in the axes of the item's parent, the same
    // side on which Rotate applies an item's turn. Swapping the order would turn the other items
    // about different axes.
    mode.ItemEuler =
        (RotationOf(now.ItemEuler) * RotationOf(was.ItemEuler).Inverse() * RotationOf(onto.ItemEuler)).EulerAngles();
    CarryHand(mode.Right, now.Right, was.Right, onto.Right);
    CarryHand(mode.Left, now.Left, was.Left, onto.Left);
}

}  // namespace

// Only the first call of an open edit takes a snapshot, so all the moves of one drag undo as one
// step. The snapshot has to come before the change. KeepWorkStored may point _work at another
// entry, so references into the working pose must be taken after this call.
void HandPoseEditor::BeginEdit() {
    if (_editing) return;
    _editing = true;
    _undo.Push(*_work);
    KeepWorkStored();
    _unsaved = true;
}

void HandPoseEditor::ClosedEdit(const std::function<void()>& change) {
    BeginEdit();
    change();
    EndEdit();
}

// Edits go to the store's own entry, so that the view model shows them at once.
void HandPoseEditor::KeepWorkStored() {
    // Nothing to do when _work already is the store's entry.
    if (HandPoses::Has(_cur) && HandPoses::Get(_cur) == _work) return;
    // Suppress holds Count only while the entry is written and fetched back; its earlier value
    // returns below.
    const ItemId suppressed = std::exchange(HandPoses::Suppress, ItemId::Count);
    HandPoses::Set(_cur, *_work);
    _work = HandPoses::Get(_cur);
    HandPoses::Suppress = suppressed;
}

// Closing the edit first makes the next change push its own snapshot. The old pose is written into
// the entry _work already points to, so the pointer stays valid, and the popped step is gone:
// there is no redo.
void HandPoseEditor::Undo() {
    _editing = false;
    const std::optional<Entry> last = _undo.Pop();
    if (!last) return Say("Отменять нечего");
    *_work = *last;
    Say(fmt::format("Отменено (осталось шагов: {})", _undo.Size()));
}

// Changes the pose without opening an edit, so callers need BeginEdit or ClosedEdit around it.
void HandPoseEditor::Move(Sel sel, Vector3 delta) {
    if (sel == Sel::Item) {
        Mode().ItemPos += delta;
        return;
    }
    if (sel == Sel::ElbowR || sel == Sel::ElbowL) return MoveElbow(IsLeft(sel), delta);
    const Node* grip = _vm->GripOf(IsLeft(sel));
    if (!grip) return;
    // A hand's position is kept in its grip's parent frame, so the camera-axis delta is turned
    // into that frame first; the item's position above takes the delta as it is.
    Hand(sel).Pos += CameraToParent(*grip).Inverse() * delta;
}

// The rotation from the grip's parent to the camera.
Quaternion HandPoseEditor::CameraToParent(const Node& grip) const {
    // A grip without a parent counts as lying in world axes.
    const Quaternion parent = grip.Parent() ? grip.Parent()->Rotation() : Quaternion::Identity;
    return _cam->GetNode()->Rotation().Inverse() * parent;
}

// Swings the forearm about the wrist: the delta changes its direction, while its length stays, or
// rises to the shortest allowed.
void HandPoseEditor::MoveElbow(bool left, Vector3 delta) {
    HandShape& hand = Mode().Hand(left);
    const ViewArms* arms = _vm->RealArms();
    if (!arms) {
        hand.Elbow += delta;
        return;
    }
    // The joints are in the arms' parent frame; the delta turns into it from the camera's axes.
    const Node* parent = arms->GetNode()->Parent();
    const Quaternion toParent =
        parent ? parent->Rotation().Inverse() * _cam->GetNode()->Rotation() : _cam->GetNode()->Rotation();
    const ArmJoints joints = arms->Joints(left);
    const float length = Max(Vector3::Distance(joints.Elbow, joints.Wrist), ShortestForearm);
    // The delta is applied at the handle, not at the elbow, so the picture follows the mouse. With
    // a 0.25 m forearm, 0.12 m sideways at the 0.12 m handle turns it by 45 degrees, and the elbow
    // lands 0.25 m out along the new direction.
    const Vector3 proxy = joints.Wrist + (joints.Elbow - joints.Wrist).Normalized() * ElbowProxy;
    hand.Elbow = joints.Wrist + (proxy + toParent * delta - joints.Wrist).Normalized() * length;
}

void HandPoseEditor::Rotate(Sel sel, float yaw, float pitch, float roll) {
    const Quaternion turn = Quaternion::AngleAxis(yaw, Vector3::Up) * Quaternion::AngleAxis(pitch, Vector3::Right) *
                            Quaternion::AngleAxis(roll, Vector3::Forward);
    // The item's angles take the camera-axis turn directly, on the left.
    if (sel == Sel::Item) {
        Mode().ItemEuler = (turn * RotationOf(Mode().ItemEuler)).EulerAngles();
        return;
    }
    // An elbow is only a point and has no angles to turn.
    if (sel == Sel::ElbowR || sel == Sel::ElbowL) return;
    const Node* grip = _vm->GripOf(IsLeft(sel));
    if (!grip) return;
    const Quaternion toCamera = CameraToParent(*grip);
    HandShape& hand = Hand(sel);
    // Wrapping the turn in toCamera expresses it in the grip's parent axes, where the hand's
    // angles are kept. Without that, yaw would turn about the parent's up axis instead of the
    // camera's.
    hand.Euler = (toCamera.Inverse() * turn * toCamera * RotationOf(hand.Euler)).EulerAngles();
}

void HandPoseEditor::ResetPose() {
    if (_cur == ItemId::Count) return;
    BeginEdit();
    // BeginEdit has already put the pose before the reset into the history.
    const Entry defaults = Defaults(_cur);
    Show(_cur);
    *_work = defaults;
    EndEdit();
    Say("Поза сброшена к исходной (Ctrl+Z — вернуть)");
}

void HandPoseEditor::CopyHandsToOtherMode() {
    if (!CanAimNow()) return;
    BeginEdit();
    // Taken after BeginEdit, which can move _work to the store's entry. Only the hands are copied;
    // the other mode keeps its item position and angles.
    const ModePose& from = _work->Mode(_aim);
    ModePose& to = _work->Mode(!_aim);
    to.Right = from.Right;
    to.Left = from.Left;
    EndEdit();
    Say(_aim ? "Руки скопированы в «От бедра»" : "Руки скопированы в «В прицеле»");
}

// Carries over how far this item has moved from its own defaults, not the pose itself, so the
// other items keep what sets them apart. Each result starts from the other item's defaults, so
// copying twice doesn't add the change twice, but edits already stored for that item are replaced.
void HandPoseEditor::CopyToClass() {
    const std::vector<ItemId> similar = SameClass();
    if (similar.empty()) return;
    const Entry now = *_work;
    const Entry was = Defaults(_cur);
    for (const ItemId other : similar) {
        const Entry onto = Defaults(other);
        Entry carried = onto;
        for (const bool aiming : {false, true})
            CarryMode(carried.Mode(aiming), now.Mode(aiming), was.Mode(aiming), onto.Mode(aiming));
        HandPoses::Set(other, carried);
    }
    Show(_cur);
    _unsaved = true;
    Say(fmt::format("Скопировано на {} предм. — нажмите «Сохранить»", similar.size()));
}

void HandPoseEditor::Save() {
    // An item that was only looked at isn't added to the store.
    if (_unsaved) KeepWorkStored();
    const HandPoses::WriteResult result = HandPoses::Save();
    Say(result.Status);
    // What could not be written is still unsaved.
    if (result.Written) _unsaved = false;
}

void HandPoseEditor::Export() {
    if (_unsaved) {
        // A failed save leaves _unsaved set; the export then stops and Save's message stays on
        // screen.
        Save();
        if (_unsaved) return;
    }
    const HandPoses::WriteResult result = HandPoses::Export();
    Say(result.Status);
}

void HandPoseEditor::Close(bool save) {
    if (save) {
        Save();
        // A failed write keeps the editor open with its changes.
        if (_unsaved) return;
    } else if (_unsaved) {
        // The store's entries go with the reload, and the screen may still be drawn this frame.
        _loose = *_work;
        _work = &_loose;
        HandPoses::Load();
    }
    GetNode()->Destroy();
}

void HandPoseEditor::Leave() {
    if (_unsaved) {
        _askClose = true;
    } else {
        Close(false);
    }
}

}  // namespace OstrelKethra::Client
