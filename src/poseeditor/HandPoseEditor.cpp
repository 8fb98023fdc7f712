/*
 * Runs the pose editor in a scene of its own, with ground, daylight, a camera and the first-person
 * view. Select shows an item and points `_work` at its stored pose, or at the copy `_loose` when
 * there is none; Mode and Hand give out references into it, and edits go there. Update then lays
 * out the screen, settles the defaults and poses the item, in that order. Default poses are not
 * looked up but measured, by posing the view model itself and reading its hands back.
 */
#include "poseeditor/HandPoseEditor.h"

#include <algorithm>

#include "firstperson/ViewModel.h"
#include "firstperson/gun/GunPoses.h"
#include "meshes/Models.h"
#include "meshes/art/ArtLibrary.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/Primitives.h"
#include "platform/render/PropertyBlock.h"
#include "platform/render/QualitySettings.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Node.h"
#include "platform/scene/Routine.h"
#include "platform/scene/Time.h"
#include "platform/system/Application.h"
#include "platform/system/CommandLine.h"
#include "platform/system/Screen.h"
#include "poseeditor/EditorItems.h"
#include "settings/ScriptHooks.h"
#include "settings/Settings.h"
#include "shared/combat/Weapons.h"
#include "weapons/WeaponModels.h"
#include "weapons/tools/ToolModels.h"
#include "worldview/ViewContext.h"
#include "worldview/landscape/DayNight.h"

namespace OstrelKethra::Client {
namespace {

constexpr ItemId StartItem = ItemId::Pistol;
constexpr float ShotDelay = 4.0f;  // Real seconds after the start.
constexpr float QuitAfterShot = 1.5f;
constexpr float StatusSeconds = 6.0f;
constexpr float DayTime = 0.42f;
constexpr float FogDistance = 400.0f;
// After a long stall the animation moves on by this much at most: a frame of 0.5 seconds counts as
// 0.1.
constexpr float MostFrameTime = 0.1f;
constexpr int PlayerId = 1;
constexpr int LeastTarget = 16;
// Three frames of 0.05 seconds give the hands 0.15 seconds of animation in each mode before they
// are read.
constexpr int DefaultFrames = 3;
constexpr float DefaultFrameTime = 0.05f;
constexpr Vector3 EyeHeight{0.0f, 1.62f, 0.0f};
constexpr Vector3 CameraTilt{4.0f, 0.0f, 0.0f};
constexpr Vector3 GroundScale{60.0f, 1.0f, 60.0f};
constexpr Color GroundColor{0.33f, 0.36f, 0.24f, 1.0f};

// The item's name follows the switch. If the switch comes last, or the next word is no item, the
// start item is used.
ItemId StartItemOf(const std::vector<std::string>& arguments, std::size_t switchAt) {
    if (switchAt + 1 >= arguments.size()) return StartItem;
    return ParseEnum<ItemId>(arguments[switchAt + 1]).value_or(StartItem);
}

// Rounded to whole pixels, halves to even, and never below the least size.
int TargetSize(float pixels) {
    return std::max(LeastTarget, static_cast<int>(std::nearbyint(pixels)));
}

Vector3 EulerOfLook(Vector3 forward, Vector3 up) {
    return Quaternion::LookRotation(forward, up).EulerAngles();
}

}  // namespace

// Does nothing without the switch. The mode is set after Open has selected an item, because
// SetAiming checks whether the current item can aim. The other switches need a value after them,
// so the loop stops one word before the end.
void HandPoseEditor::TryStartFromArgs() {
    const std::vector<std::string>& arguments = CommandLine::Arguments();
    const auto found = std::ranges::find(arguments, "-poseeditor");
    if (found == arguments.end()) return;
    HandPoseEditor* editor = Open(StartItemOf(arguments, static_cast<std::size_t>(found - arguments.begin())));

    for (std::size_t i = 0; i + 1 < arguments.size(); ++i) {
        if (arguments[i] == "-posemode") editor->SetAiming(arguments[i + 1] == "aim");
        if (arguments[i] == "-poseshot") {
            editor->_shotPath = arguments[i + 1];
            editor->_shotAt = Time::Realtime() + ShotDelay;
        }
    }
}

// One editor at a time: while one is open, a second call returns it and ignores `startItem`. The
// constructor sets `_inst` when the component is added.
HandPoseEditor* HandPoseEditor::Open(ItemId startItem) {
    if (_inst) return _inst;
    Node* node = Node::Create("Hand pose editor");
    HandPoseEditor* editor = node->AddComponent<HandPoseEditor>();
    editor->Init(startItem);
    return editor;
}

HandPoseEditor::HandPoseEditor() {
    _inst = this;
    Script.PoseEditorOpen = true;
}

HandPoseEditor::~HandPoseEditor() {
    if (_inst == this) _inst = nullptr;
}

// The camera lets go of the render texture before the editor drops its own hold on it. Suppress
// goes back to Count, which stands for no item here as it does in `_cur`.
void HandPoseEditor::OnDestroy() {
    if (_inst == this) _inst = nullptr;
    Script.PoseEditorOpen = false;
    _groundMat.reset();
    if (_cam) _cam->Target.reset();
    _rt.reset();
    HandPoses::Suppress = ItemId::Count;
}

// The order matters: the art, the quality and the lit material go into the scene and the models,
// and the list must be there before the start item is looked up in it.
void HandPoseEditor::Init(ItemId startItem) {
    _art = ArtLibrary::Instance();
    _hq = !Settings::IsMobile() && QualitySettings::Level() > 0;
    ShaderGlobals::SetKeyword("OSTREL_HQ", _hq);
    _lit = _art && _art->VertexLit ? _art->VertexLit : Material::Create("OstrelLit");
    if (!_art) {
        _lit->SetFloat("_VertexColor", 1.0f);
        _lit->SetFloat("_Smoothness", 0.2f);
    }
    MakeScene();
    BuildItemList();
    // Select returns without a word for an item held without hands, which would leave nothing
    // selected at the start. Such an item, or one not in the list, gives way to the start item.
    const bool usable = std::ranges::find(_items, startItem) != _items.end() && !EditorItems::NoHands(startItem);
    Select(usable ? startItem : StartItem);
}

void HandPoseEditor::MakeScene() {
    Node* root = GetNode();
    Node* cameraNode = _art && _art->CameraRig ? _art->CameraRig->Clone(root) : Node::Create("Editor camera", root);
    cameraNode->SetName("Editor camera");
    cameraNode->SetLocalPosition(EyeHeight);
    cameraNode->SetLocalEulerAngles(CameraTilt);
    // A cloned rig may already carry a camera, which is then used in place of a second one.
    _cam = cameraNode->GetOrAddComponent<Camera>();
    _cam->FieldOfView = HipFov;
    _cam->NearPlane = 0.1f;
    _cam->FarPlane = 700.0f;
    _cam->AllowHdr = _hq;

    _dayNight = std::make_unique<DayNight>(root, _art, _hq);

    _groundMat = Material::Create("OstrelLit");
    _groundMat->SetColor("_BaseColor", GroundColor);
    _groundMat->SetFloat("_VertexColor", 0.0f);
    _groundMat->SetFloat("_Smoothness", 0.1f);
    MeshRenderer* ground = MeshRenderer::Create("Ground", root, Primitives::Plane(), _groundMat);
    ground->GetNode()->SetLocalScale(GroundScale);

    _vm = ViewModel::Create(_cam);
    _vm->BareHandsShown = true;
    _vm->UseCharacter(PlayerId);
    // A child of the camera, so guns placed under it are posed in the camera's axes.
    _gunParent = Node::Create("Weapon view", cameraNode);
}

void HandPoseEditor::BuildItemList() {
    _items = EditorItems::Listed();
}

// Undo steps and an open edit belong to the item being left and are dropped, also when the same
// item is chosen again.
void HandPoseEditor::Select(ItemId item) {
    if (EditorItems::NoHands(item)) return;
    _undo.Clear();
    _editing = false;
    // Taken before `_cur` and `_work` change, since measuring shows the item and poses it in both
    // modes; Show below then sets it up again.
    const HandPoses::Entry defaults = Defaults(item);
    _cur = item;
    if (HandPoses::Entry* stored = HandPoses::Get(item)) {
        // The stored entry itself and not a copy, so edits reach it at once. Without one, `_loose`
        // is edited and the cached defaults stay as they were.
        _work = stored;
    } else {
        _loose = defaults;
        _work = &_loose;
    }
    if (!EditorItems::CanAim(item)) _aim = false;
    Show(item);
    // Only after Show, because HasLeft asks the view model about the item it holds now.
    if ((_sel == Sel::Left || _sel == Sel::ElbowL) && !HasLeft()) _sel = Sel::Right;
}

// Starts one past the current item, wraps round and skips items held without hands. With five
// items and the fourth current, it tries the fifth, then the first to the fourth. If no other item
// will do, the current one is selected again.
void HandPoseEditor::Next() {
    const auto at = std::ranges::find(_items, _cur);
    const std::size_t start = at == _items.end() ? 0 : static_cast<std::size_t>(at - _items.begin()) + 1;
    for (std::size_t step = 0; step < _items.size(); ++step) {
        const ItemId item = _items[(start + step) % _items.size()];
        if (EditorItems::NoHands(item)) continue;
        Select(item);
        return;
    }
}

// A request to aim with an item that cannot aim leaves the hip mode on.
void HandPoseEditor::SetAiming(bool aim) {
    _aim = aim && EditorItems::CanAim(_cur);
}

void HandPoseEditor::SetSelected(Sel sel) {
    if ((sel == Sel::Left || sel == Sel::ElbowL) && !HasLeft()) return;
    _sel = sel;
}

bool HandPoseEditor::CanAimNow() const {
    return EditorItems::CanAim(_cur);
}

bool HandPoseEditor::HasLeft() const {
    return _vm && _vm->GripOf(true);
}

// The reference points into `_work`, so do not keep it past the next Select.
HandPoses::ModePose& HandPoseEditor::Mode() {
    return _work->Mode(_aim && CanAimNow());
}

HandPoses::HandShape& HandPoseEditor::Hand(Sel sel) {
    return Mode().Hand(sel == Sel::Left || sel == Sel::ElbowL);
}

std::vector<ItemId> HandPoseEditor::SameClass() const {
    return EditorItems::SameClass(_cur, _items);
}

// Models are cached, so the last one is only switched off. Guns go to the view model with their
// rig; for anything else the gun is cleared first, and bare hands have no model at all.
void HandPoseEditor::Show(ItemId item) {
    if (_shown) _shown->SetActive(false);
    _vm->SetItem(item);
    if (EditorItems::IsGun(item)) {
        _shown = GunModel(item);
        _shown->SetActive(true);
        _vm->SetGun(_shown, &WeaponModels::Get(item).Rig);
    } else {
        _vm->SetGun(nullptr, nullptr);
        _shown = HeldModel(item);
        if (_shown) _shown->SetActive(true);
    }
    _vm->SetVisible(true);
}

Node* HandPoseEditor::GunModel(ItemId item) {
    // A reference to the map's slot, so the assignment below fills the cache.
    Node*& gun = _guns[item];
    if (!gun) gun = WeaponModels::Spawn(item, _gunParent, _lit, _hq, false, true);
    return gun;
}

// Built once for each item, from the first source that has it: weapon models, then tool models,
// then the general held mesh.
Node* HandPoseEditor::HeldModel(ItemId item) {
    if (item == ItemId::None) return nullptr;
    if (const auto cached = _held.find(item); cached != _held.end()) return cached->second;

    Node* held = Node::Create("Held " + std::string(NameOf(item)), _vm->Holder());
    if (WeaponModels::Has(item)) {
        // Shifted by the negated grip, so that the grip point falls on the holder's origin. A grip
        // at (0, -0.05, 0.1) puts the model at (0, 0.05, -0.1).
        WeaponModels::Spawn(item, held, _lit, _hq, false, true)->SetLocalPosition(-WeaponModels::Get(item).Rig.Grip);
    } else if (ToolModels::Has(item)) {
        MeshRenderer::Create({}, held, ToolModels::Get(item), ToolModels::MaterialsFor(item))->SetShadows(false, false);
    } else {
        const MeshPtr mesh = Models::Held(item);
        const std::vector<MaterialPtr> materials =
            _art ? std::vector{_art->Bark, _art->Steel, _lit, _art->Stone} : std::vector{_lit};
        MeshRenderer::Create({}, held, mesh, Fill(*mesh, materials))->SetShadows(false, false);
    }
    _vm->Adopt(*held);
    _held[item] = held;
    return held;
}

// There is no blend between the modes: the weight is 0 or 1 and sets the gun's rest pose, the
// trigger pull and the aim alike. In aim, a gun with stats uses its own field of view, and other
// items use AimFov.
void HandPoseEditor::PoseNow(ItemId item, bool aim, float dt) {
    const bool aiming = aim && EditorItems::CanAim(item);
    const bool gun = EditorItems::IsGun(item);
    const WeaponStats* stats = gun ? Weapons::Get(item) : nullptr;
    _cam->FieldOfView = aiming ? (stats ? stats->AdsFov : AimFov) : HipFov;
    const float weight = aiming ? 1.0f : 0.0f;

    if (gun && _shown) {
        const WeaponRig& rig = WeaponModels::Get(item).Rig;
        const Pose pose = GunPoses::RestPose(rig, HandPoses::Get(item), weight);
        _shown->SetLocalPose(GunPoses::RootOf(rig, pose), pose.Rotation);
    }
    _vm->SetGunHands(HandTarget::None, HandTarget::None);
    _vm->TriggerPull = weight;
    ViewModel::Motion motion;
    motion.SwingT = -1.0f;
    motion.Aim = weight;
    _vm->AnimateFrame(dt, motion);
}

// Measuring shows the item and changes the view, so the result is cached, but only once the hold
// has settled. Until then the reference is to `_unsettled`, which the next measurement overwrites;
// callers copy it.
const HandPoses::Entry& HandPoseEditor::Defaults(ItemId item) {
    if (const auto cached = _defaults.find(item); cached != _defaults.end()) return cached->second;
    _unsettled = DefaultsNow(item);
    // A long gun's support hand takes its place on the fore-end only once the search along it is done.
    if (!_vm->HoldSettled()) return _unsettled;
    return _defaults[item] = _unsettled;
}

// Replaces the provisional pose of an item without a stored one. It waits while an edit is open,
// so as not to overwrite it, and stops for good once the item's defaults are cached. If the hold
// is again unsettled after measuring, nothing is cached and a later Update tries again.
void HandPoseEditor::SettleDefaults() {
    if (_cur == ItemId::Count || _work != &_loose || _editing || _defaults.contains(_cur) || !_vm->HoldSettled())
        return;
    _loose = Defaults(_cur);
    Show(_cur);
}

HandPoses::Entry HandPoseEditor::DefaultsNow(ItemId item) {
    // Suppress names the item while it is measured, so that its defaults do not come from its own
    // saved pose. The old value is put back before the return, and a new early exit would have to
    // do the same.
    const ItemId suppressed = std::exchange(HandPoses::Suppress, item);
    Show(item);
    HandPoses::Entry entry;
    for (const bool aiming : {false, true}) {
        HandPoses::ModePose& mode = entry.Mode(aiming);
        if (EditorItems::IsGun(item)) {
            const WeaponRig& rig = WeaponModels::Get(item).Rig;
            const GunPoses::EulerPose pose = aiming ? GunPoses::AdsOf(rig) : GunPoses::HipOf(rig);
            mode.ItemPos = pose.Position;
            mode.ItemEuler = pose.Euler;
        } else {
            const ViewPoses::HoldPose& hold = ViewPoses::For(item);
            // An item that cannot aim gets its ordinary hold in both modes, so the entry is always
            // complete.
            const bool aimed = aiming && hold.CanAim;
            mode.ItemPos = aimed ? hold.AimGrip : hold.Grip;
            mode.ItemEuler = aimed ? EulerOfLook(hold.AimFwd, hold.AimUp) : EulerOfLook(hold.Fwd, hold.Up);
        }
        for (int frame = 0; frame < DefaultFrames; ++frame) PoseNow(item, aiming, DefaultFrameTime);
        // Read only after the frames above have moved the hands. A hand that gives no shape gets a
        // default one.
        mode.Right = _vm->CaptureHand(false).value_or(HandPoses::HandShape{});
        mode.Left = _vm->CaptureHand(true).value_or(HandPoses::HandShape{});
    }
    HandPoses::Suppress = suppressed;
    return entry;
}

void HandPoseEditor::Say(std::string text) {
    _status = std::move(text);
    _statusUntil = Time::Realtime() + StatusSeconds;
}

// A message shows for six seconds, and after that the reminder of unsaved changes takes its place
// for as long as there are any.
std::string HandPoseEditor::StatusLine() const {
    if (Time::Realtime() < _statusUntil) return _status;
    return _unsaved ? "Есть несохранённые изменения." : "";
}

void HandPoseEditor::Quit() {
    Application::Quit();
}

void HandPoseEditor::Update() {
    _dayNight->Apply(DayTime, _cam, FogDistance);
    _layout =
        EditorScreen::LayoutFor({static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())}, _full);
    UpdateTarget();
    // Before PoseNow, because measuring can leave the item in its aim pose, and PoseNow brings
    // back the chosen mode in the same frame.
    SettleDefaults();
    if (_cur != ItemId::Count) PoseNow(_cur, _aim, std::min(Time::DeltaTime(), MostFrameTime));
    TakeShotWhenDue();
}

void HandPoseEditor::UpdateTarget() {
    if (_full) {
        // Without a target the camera draws straight to the screen. The texture is kept for the
        // return to the panels.
        _cam->Target.reset();
        return;
    }
    const Rect picture = _layout.PicRect();
    const int width = TargetSize(picture.Width);
    const int height = TargetSize(picture.Height);
    // Made anew only when the size in whole pixels changes, not on each frame.
    if (!_rt || _rt->Width() != width || _rt->Height() != height)
        _rt = RenderTexture::Create("Hand pose editor view", width, height, _hq ? 4 : 1);
    _cam->Target = _rt;
}

void HandPoseEditor::TakeShotWhenDue() {
    if (_shotAt <= 0.0f || Time::Realtime() < _shotAt) return;
    // Cleared before the routine starts, so the next Update does not start a second one. Zero or
    // less means that no shot is due.
    _shotAt = -1.0f;
    // The editor is passed as a parameter and not captured: the lambda object is gone after this
    // statement, while the coroutine keeps its parameters across each wait.
    StartRoutine([](HandPoseEditor& editor) -> Routine {
        co_await EndOfFrame();
        Application::SaveScreen(editor._shotPath);
        co_await WaitRealSeconds(QuitAfterShot);
        editor.Quit();
    }(*this));
}

}  // namespace OstrelKethra::Client
