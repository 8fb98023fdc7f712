/*
 * Keeps one avatar in a scene of its own and renders it into a texture. `Show` drives the work
 * each frame: it builds the scene once, remakes the avatar when the player or the look version
 * changes, and fits the texture to the panel. It then dresses, poses, relayers and frames the
 * body, in that order, since each step uses what the one before has set. The camera renders while
 * it is enabled; `Hide` switches it off but keeps what was built, and `Dispose` lets go of it.
 */
#include "avatar/views/AvatarPreview.h"

#include <algorithm>

#include "avatar/driver/CharacterLibrary.h"
#include "avatar/driver/PlayerAvatar.h"
#include "base/Math.h"
#include "platform/render/Camera.h"
#include "platform/render/LodGroup.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/scene/Node.h"
#include "settings/Convert.h"
#include "settings/Settings.h"
#include "shared/core/Inventory.h"

namespace OstrelKethra::Client {
namespace {

constexpr int MinPanelSide = 8;  // Pixels; a smaller panel shows nothing.
constexpr int WornSlots = 5;

constexpr Color Background{0.075f, 0.085f, 0.1f, 1.0f};
constexpr float FieldOfView = 24.0f;
constexpr float NearPlane = 0.1f;
constexpr float FarPlane = 20.0f;
constexpr float CameraDepth = -50.0f;  // Before the world's cameras.
constexpr int MobileSamples = 2;
constexpr int DesktopSamples = 4;

// The framing: the whole body fills this share of the view's height, and this share of its width at the least.
constexpr float HeightShare = 0.58f;
constexpr float WidthShare = 0.36f;
// Stops the distance from growing without end in a very narrow view: a body 1.8 high is seen from
// at most about 15.2, still inside the far plane.
constexpr float MinAspect = 0.2f;
constexpr float CameraRise = 6.0f;  // Degrees above the body's middle.

int Scaled(float scale, int side) {
    return Max(AvatarPreview::MinTextureSide, RoundToInt(scale * static_cast<float>(side)));
}

}  // namespace

// One scale for both sides keeps the panel's shape, and it never enlarges: 1200 by 1800 gives 600
// by 900. Only the lower limit can bend the shape: 20 by 1800 gives 16 by 900, not 10 by 900.
std::pair<int, int> AvatarPreview::TextureSize(int width, int height) {
    const float scale = Min(1.0f, static_cast<float>(MaxTextureSide) / static_cast<float>(Max(width, height)));
    return {Scaled(scale, width), Scaled(scale, height)};
}

bool AvatarPreview::Available() {
    return CharacterLibrary::ValidInstance() != nullptr;
}

RenderTexturePtr AvatarPreview::Texture() const {
    return _visible ? _rt : nullptr;
}

void AvatarPreview::Show(int playerId, const Inventory& wear, ItemId held, int width, int height, float dt) {
    if (width < MinPanelSide || height < MinPanelSide || !Available()) return Hide();
    if (!_root) Build();
    // A failed attempt leaves `_avatar` null, so the next frame tries again.
    if (!_avatar || playerId != _playerId || CharacterLibrary::LookVersion != _look) MakeAvatar(playerId);
    if (!_avatar) return;
    // Must come before `Frame`, which works out the distance from the camera's aspect.
    EnsureTexture(width, height);

    if (!_root->ActiveSelf()) _root->SetActive(true);
    _visible = true;
    _cam->SetEnabled(true);

    const int gearHash = Dress(wear, held);
    // The camera stands on the negative Z side, so the half turn makes the body face it at a `Yaw`
    // of 0.
    _holder->SetLocalRotation(Quaternion::FromYaw(Yaw + 180.0f));
    const Vector3 feet = _holder->Position();
    _body.X = feet.X;
    _body.Y = feet.Y;
    _body.Z = feet.Z;
    // The step stays above zero even when `dt` is 0. The camera's position is still that of the
    // previous frame, as `Frame` runs later.
    _avatar->Drive(_body, feet, Max(dt, 0.001f), _cam->GetNode()->Position(), false);
    // After `Drive`, so that whatever it attaches is on the preview layer before the camera
    // renders.
    Relayer(gearHash, held);
    Frame();
}

// The record wears the first worn slots and holds the item; the gear version is a hash of what is worn, so that a
// change of clothes shows in the same frame.
int AvatarPreview::Dress(const Inventory& wear, ItemId held) {
    int hash = 17;
    const int count = Min(WornSlots, wear.Size());
    for (int slot = 0; slot < count; ++slot) {
        const ItemStack& stack = wear.Slots[slot];
        const ItemId item = stack.IsEmpty() ? ItemId::None : stack.Item;
        _body.Wear[static_cast<std::size_t>(slot)] = item;
        // The order counts: items 2 and 3 in two slots give 16402, but 3 and 2 give 16432.
        hash = WrapAdd(WrapMul(hash, 31), static_cast<int>(item));
    }
    // The holder does the turning, so the record itself looks straight ahead.
    _body.Yaw = 0.0f;
    _body.Pitch = 0.0f;
    _body.GearVersion = hash;
    _body.Held = held;
    return hash;
}

// New gear parts and held models arrive on layer 0; the pass runs again whenever what is worn or held may have
// changed, and when the held model itself has, since it is built a while after the item changes.
void AvatarPreview::Relayer(int gearHash, ItemId held) {
    const AvatarEquipment* gear = _avatar->Gear();
    Node* heldObject = gear ? gear->HeldObject() : nullptr;
    // The child count makes the key change when a part is attached later, though the clothes are
    // the same.
    const int key = WrapAdd(WrapAdd(WrapMul(gearHash, 7), static_cast<int>(static_cast<std::uint8_t>(held))),
                            _avatar->Model()->ChildCount());
    if (key == _layerKey && heldObject == _layeredHeld.Get()) return;
    _layerKey = key;
    _layeredHeld = heldObject;
    _root->SetLayerRecursively(Layer);
}

void AvatarPreview::Build() {
    Node* root = Node::Create("Avatar preview", nullptr, Origin);
    _root = root;
    _holder = Node::Create("Holder", root);

    Camera* cam = Node::Create("Preview camera", root)->AddComponent<Camera>();
    cam->CullingMask = 1u << Layer;
    cam->Clear = CameraClear::SolidColor;
    cam->Background = Background;
    cam->FieldOfView = FieldOfView;
    cam->NearPlane = NearPlane;
    cam->FarPlane = FarPlane;
    cam->AllowHdr = false;
    cam->Depth = CameraDepth;
    // Off until `Show` has given it a texture to render into.
    cam->SetEnabled(false);
    _cam = cam;

    _lighting.Build(*root, Layer, *cam);
    // Runs after the lights are built, so that they too get this layer: `PreviewLighting` tells
    // its own lights from the world's by it.
    root->SetLayerRecursively(Layer);
}

void AvatarPreview::MakeAvatar(int playerId) {
    if (PlayerAvatar* old = _avatar.Get()) old->GetNode()->Destroy();
    _avatar = nullptr;
    const CharacterLibrary* library = CharacterLibrary::ValidInstance();
    const CharacterEntry* entry = library ? library->ForPlayer(playerId) : nullptr;
    if (!entry) return;
    _playerId = playerId;
    _look = CharacterLibrary::LookVersion;
    PlayerAvatar* avatar = PlayerAvatar::Create(*entry, library->Controller, _holder.Get(), playerId);
    _avatar = avatar;
    if (!avatar) return;

    // Nobody else looks at this body: it must animate and skin as if seen, at its finest detail.
    if (Animator* animator = avatar->Animator()) animator->Culling = AnimatorCulling::AlwaysAnimate;
    avatar->Model()->ForEachComponent<SkinnedMeshRenderer>(
        [](SkinnedMeshRenderer& renderer) { renderer.UpdateWhenOffscreen = true; }, Inactive::Include);
    if (LodGroup* lod = avatar->Model()->GetComponentInChildren<LodGroup>()) lod->ForceLevel(0);
    // A new avatar in the same clothes could give the old one's key, and its parts would then miss
    // the layer pass.
    _layerKey = -1;
}

void AvatarPreview::EnsureTexture(int width, int height) {
    const auto [w, h] = TextureSize(width, height);
    if (_rt && _rt->Width() == w && _rt->Height() == h) return;
    _cam->Target = nullptr;
    _rt = RenderTexture::Create("Avatar preview", w, h, Settings::IsMobile() ? MobileSamples : DesktopSamples);
    _cam->Target = _rt;
    _cam->FixedAspect = static_cast<float>(w) / static_cast<float>(h);
}

void AvatarPreview::Frame() {
    const float height = _avatar->Height();
    const float halfView = TanDeg(FieldOfView / 2.0f);
    const float aspect = _cam->Aspect();
    const Vector3 target = _holder->Position() + Vector3::Up * (height / 2.0f);
    // At distance d the view is 2 * d * `halfView` high, so the first term makes half of it 0.58
    // of the body's height. For a height of 1.8 that is a distance of about 4.9. The second term
    // wins below an aspect of about 0.62: at 0.5 it asks for about 6.1.
    const float distance =
        Max(HeightShare * height / halfView, WidthShare * height / (halfView * Max(aspect, MinAspect)));

    Node& cam = *_cam->GetNode();
    const Vector3 position = target + Vector3{0.0f, distance * SinDeg(CameraRise), -distance * CosDeg(CameraRise)};
    const Quaternion look = Quaternion::LookRotation(target - position, Vector3::Up);
    const Vector3 right = look * Vector3::Right;
    // The camera slides sideways without turning, since `look` was taken before the shift. A
    // `Shift` of 0.25 moves it left by a quarter of the view's width, so the body appears that
    // much to the right.
    cam.SetPose(position - right * (halfView * 2.0f * distance * aspect * Shift), look);
    _lighting.Aim();
}

void AvatarPreview::Hide() {
    if (!_visible) return;
    _visible = false;
    if (_cam) _cam->SetEnabled(false);
    if (_root) _root->SetActive(false);
}

// The subscriptions end first, because the lighting holds a plain pointer to the camera that goes
// with the root. With the handles null, a later `Show` builds everything anew.
void AvatarPreview::Dispose() {
    _lighting.Unsubscribe();
    if (Node* root = _root.Get()) root->Destroy();
    _root = nullptr;
    _holder = nullptr;
    _cam = nullptr;
    _avatar = nullptr;
    _rt = nullptr;
    _visible = false;
}

}  // namespace OstrelKethra::Client
