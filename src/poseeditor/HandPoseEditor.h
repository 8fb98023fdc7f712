// The developer's hand-pose editor: the first-person arms holding one item in an empty lit scene, with handles to move
// the item, both hands and both elbows, sliders for the fingers, and the hip and aimed poses of every item written to
// the hand-pose store. Started by "-poseeditor" or from the main menu. At most one exists; main thread only.
#pragma once

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "hands/poses/HandPoses.h"
#include "platform/input/KeyCode.h"
#include "platform/math/Color.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Rect.h"
#include "platform/render/Fwd.h"
#include "platform/scene/Component.h"
#include "poseeditor/EditorPanels.h"
#include "poseeditor/EditorScreen.h"
#include "poseeditor/EditorStyles.h"
#include "poseeditor/PoseHistory.h"

namespace OstrelKethra::Client {

class ArtLibrary;
class DayNight;
class ViewModel;

class HandPoseEditor final : public Component {
public:
    enum class Sel : std::int32_t { Item, Right, Left, ElbowR, ElbowL };
    static constexpr std::array<std::string_view, 5> SelNames = {"Предмет", "Правая рука", "Левая рука",
                                                                 "Правый локоть", "Левый локоть"};

    static constexpr float HipFov = 68.0f;
    static constexpr float AimFov = 52.0f;
    static constexpr float ElbowProxy = 0.12f;  // Metres from the wrist to the elbow's handle.

    // Opens the editor when the command line asks for it.
    static void TryStartFromArgs();
    static HandPoseEditor* Open(ItemId startItem);
    static bool IsOpen() { return _inst != nullptr; }

    HandPoseEditor();
    ~HandPoseEditor() override;

    void Update() override;
    void OnGui() override;
    void OnDestroy() override;

    void Select(ItemId item);
    void Next();

    // Every change runs inside one; a drag keeps it open until the mouse button is released.
    void BeginEdit();
    void EndEdit() { _editing = false; }
    // One change, begun and ended at once.
    void ClosedEdit(const std::function<void()>& change);
    void Undo();

    // Delta in the camera's axes, metres.
    void Move(Sel sel, Vector3 delta);
    // Degrees about the camera's up, right and forward axes.
    void Rotate(Sel sel, float yaw, float pitch, float roll);

    void ResetPose();
    void CopyHandsToOtherMode();
    void CopyToClass();

    void Save();
    void Export();
    void Close(bool save);
    // Closes at once, or asks first when there are unsaved changes.
    void Leave();
    void StayOpen() { _askClose = false; }
    void Quit();
    void Say(std::string text);

    // For the interface and for tests.
    ItemId Current() const { return _cur; }
    bool Aiming() const { return _aim; }
    void SetAiming(bool aim);
    Sel Selected() const { return _sel; }
    void SetSelected(Sel sel);
    bool Unsaved() const { return _unsaved; }
    const std::string& Status() const { return _status; }
    // The last word said while it is fresh, else a reminder of unsaved changes, else nothing.
    std::string StatusLine() const;
    const std::vector<ItemId>& Items() const { return _items; }
    HandPoses::Entry& Work() { return *_work; }
    HandPoses::ModePose& Mode();
    HandPoses::HandShape& Hand(Sel sel);
    bool HasLeft() const;
    bool CanAimNow() const;
    ViewModel* View() const { return _vm; }
    Camera* EditorCamera() const { return _cam; }
    // The items the current item's changes reach.
    std::vector<ItemId> SameClass() const;

private:
    struct Handle {
        Sel S = Sel::Item;
        Vector2 P;  // Pixels.
        float Depth = 0.0f;
        bool Ok = false;   // On the picture.
        bool Off = false;  // Pinned to its border.
        Color C;
    };

    void Init(ItemId startItem);
    void MakeScene();
    void BuildItemList();
    void Show(ItemId item);
    Node* HeldModel(ItemId item);
    Node* GunModel(ItemId item);
    void PoseNow(ItemId item, bool aim, float dt);
    const HandPoses::Entry& Defaults(ItemId item);
    HandPoses::Entry DefaultsNow(ItemId item);
    // Takes the item's defaults again into an unedited working entry once the built-in hold has settled.
    void SettleDefaults();
    void KeepWorkStored();
    void TakeShotWhenDue();
    void UpdateTarget();
    void MoveElbow(bool left, Vector3 delta);
    Quaternion CameraToParent(const Node& grip) const;

    // Handles and keys
    void GatherHandles();
    void HandleGizmos();
    void DrawHandles() const;
    void HandleMouse();
    void HandleKeys();
    bool MoveKey(KeyCode key, bool shift);
    EditorScreen::Projection Projection() const;

    static inline HandPoseEditor* _inst = nullptr;

    Camera* _cam = nullptr;
    ViewModel* _vm = nullptr;
    std::unique_ptr<DayNight> _dayNight;
    Node* _gunParent = nullptr;
    const ArtLibrary* _art = nullptr;
    MaterialPtr _lit;
    MaterialPtr _groundMat;
    bool _hq = false;
    std::map<ItemId, Node*> _held;
    std::map<ItemId, Node*> _guns;
    std::map<ItemId, HandPoses::Entry> _defaults;
    HandPoses::Entry _unsettled;  // Defaults taken while the built-in hold was still moving.
    std::vector<ItemId> _items;
    Node* _shown = nullptr;
    ItemId _cur = ItemId::Count;
    bool _aim = false;
    Sel _sel = Sel::Right;
    HandPoses::Entry _loose;            // The working entry while the store holds none for the item,
    HandPoses::Entry* _work = &_loose;  // else the stored one.
    PoseHistory _undo;
    bool _editing = false;
    bool _unsaved = false;
    bool _full = false;
    bool _askClose = false;
    bool _dragMove = false;
    bool _dragRotate = false;
    std::string _status;
    float _statusUntil = 0.0f;
    std::string _shotPath;
    float _shotAt = -1.0f;
    float _quitAt = -1.0f;
    RenderTexturePtr _rt;

    // The screen's layout and look
    EditorScreen::Layout _layout;
    EditorStyles _styles;
    EditorPanels _panels{*this, _styles};
    std::array<Handle, 5> _handles;
    Vector2 _wristR, _wristL;
    bool _wristROk = false, _wristLOk = false;
};

}  // namespace OstrelKethra::Client
