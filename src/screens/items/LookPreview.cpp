/*
 * Renders the avatar once a frame at the size the panel last wrote, and hides it when the panel's
 * frame stamp grows old. The panel and the tick meet only in the public fields and in the yaw,
 * which Turn changes at once and the coasting changes over time.
 */
#include "screens/items/LookPreview.h"

#include <cmath>

#include "app/GameRoot.h"
#include "avatar/views/AvatarPreview.h"
#include "net/client/GameClient.h"
#include "platform/render/RenderTexture.h"
#include "platform/scene/Time.h"

namespace OstrelKethra::Client {
namespace {

constexpr int LiveFrames = 3;        // The panel drew the picture within this many frames.
constexpr float LeastSpin = 0.5f;    // Degrees a second.
constexpr float SpinDamping = 4.0f;  // Per second.

}  // namespace

LookPreview::LookPreview(const HudContext& context) : HudPart(context) {}

// Defined here because the unique_ptr needs the full AvatarPreview type to delete it, and the
// header only declares it.
LookPreview::~LookPreview() = default;

void LookPreview::TickPreview(float dt) {
    const bool live = _root.Client && _root.InGame() && Time::FrameCount() - Frame < LiveFrames;
    if (!live) {
        if (_preview) _preview->Hide();
        return;
    }
    if (!_preview) _preview = std::make_unique<AvatarPreview>();
    if (!Dragging && std::abs(Spin) > LeastSpin) {
        _preview->Yaw += Spin * dt;
        // The decay follows time, not frames: 90 degrees a second falls to about 33 after a
        // quarter of a second.
        Spin *= std::exp(-SpinDamping * dt);
    }
    const GameClient& client = *_root.Client;
    _preview->Show(client.MyId, client.Wear, HeldForPreview(), RoundToInt(Area.Width), RoundToInt(Area.Height), dt);
}

ItemId LookPreview::HeldForPreview() const {
    const int slot = _root.HotbarSlot;
    if (_root.BuildMode() || slot < 0 || !_root.Client) return ItemId::None;
    const Inventory& pack = _root.Client->Inv;
    return pack.HasSlot(slot) ? pack.Slots[static_cast<std::size_t>(slot)].Item : ItemId::None;
}

const RenderTexture* LookPreview::Picture() const {
    return _preview ? _preview->Texture().get() : nullptr;
}

void LookPreview::Turn(float degrees) {
    if (_preview) _preview->Yaw += degrees;
}

}  // namespace OstrelKethra::Client
