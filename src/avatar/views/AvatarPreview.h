// The own character in the inventory's character panel: a full avatar, dressed in what the player wears and holding
// the chosen item, in a small scene of its own far below the world, rendered into a picture that the panel draws.
// The interface calls `Show` each frame while the panel is drawn and `Hide` otherwise, and turns it by `Yaw`.
#pragma once

#include <utility>

#include "avatar/views/PreviewLighting.h"
#include "net/client/remote/RemotePlayer.h"
#include "platform/render/Fwd.h"
#include "platform/scene/Handle.h"
#include "shared/core/ItemId.h"

namespace OstrelKethra::Shared {
class Inventory;
}

namespace OstrelKethra::Client {

class PlayerAvatar;

class AvatarPreview {
public:
    static constexpr int Layer = 29;  // The preview scene's own render layer.
    static constexpr Vector3 Origin{40.0f, -2600.0f, 0.0f};
    static constexpr int MaxTextureSide = 900;  // Pixels.
    static constexpr int MinTextureSide = 16;

    AvatarPreview() = default;
    AvatarPreview(const AvatarPreview&) = delete;
    AvatarPreview& operator=(const AvatarPreview&) = delete;
    ~AvatarPreview() { Dispose(); }

    // A usable character library exists.
    static bool Available();
    // The picture's size for a panel of this many pixels: at most `MaxTextureSide` on its longer side.
    static std::pair<int, int> TextureSize(int width, int height);
    // Null unless shown in this frame.
    RenderTexturePtr Texture() const;

    // Once a frame while the panel shows it; `width` and `height` are the panel's size in pixels.
    void Show(int playerId, const Inventory& wear, ItemId held, int width, int height, float dt);
    void Hide();
    void Dispose();

    float Yaw = -22.0f;  // Degrees; 0 faces the camera.
    float Shift = 0.0f;  // Sideways framing shift, as a share of the view's width.

    // For tests.
    const PlayerAvatar* Avatar() const { return _avatar.Get(); }
    const Camera* PreviewCamera() const { return _cam.Get(); }
    const PreviewLighting& Lighting() const { return _lighting; }

private:
    void Build();
    void MakeAvatar(int playerId);
    void EnsureTexture(int width, int height);
    int Dress(const Inventory& wear, ItemId held);
    void Relayer(int gearHash, ItemId held);
    void Frame();

    Handle<Node> _root;
    Handle<Node> _holder;
    Handle<PlayerAvatar> _avatar;
    Handle<Camera> _cam;
    RenderTexturePtr _rt;
    PreviewLighting _lighting;
    RemotePlayer _body;
    int _playerId = -1;
    int _look = -1;
    int _layerKey = -1;
    Handle<Node> _layeredHeld;  // The held model that the last layer pass saw.
    bool _visible = false;
};

}  // namespace OstrelKethra::Client
