/*
 * Answers the voice chat by reading the root anew on each call, keeping no copy of its state. Both
 * points are empty without a world view, and the listener's also without a camera, so callers must
 * handle nullopt.
 */
#include "screens/RootVoiceHost.h"

#include "app/GameRoot.h"
#include "platform/render/Camera.h"
#include "platform/scene/Node.h"
#include "worldview/WorldView.h"

namespace OstrelKethra::Client {

GameClient* RootVoiceHost::Client() const {
    return _root.Client.get();
}

bool RootVoiceHost::InGame() const {
    return _root.InGame();
}

bool RootVoiceHost::Paused() const {
    return _root.Paused;
}

std::optional<Vector3> RootVoiceHost::Listener() const {
    const Camera* camera = _root.View ? _root.View->Cam() : nullptr;
    if (!camera) return std::nullopt;
    return camera->GetNode()->Position();
}

std::optional<Vector3> RootVoiceHost::LabelPoint(const RemotePlayer& player) const {
    if (!_root.View) return std::nullopt;
    return _root.View->LabelPoint(player);
}

}  // namespace OstrelKethra::Client
