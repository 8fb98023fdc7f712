// What the voice chat needs of the game around it. The root of the game supplies it.
#pragma once

#include <optional>

#include "platform/math/Vector3.h"
#include "settings/Namespaces.h"

namespace OstrelKethra::Shared {
class GameClient;
struct RemotePlayer;
}  // namespace OstrelKethra::Shared

namespace OstrelKethra::Client {

class VoiceHost {
public:
    virtual ~VoiceHost() = default;

    // The current connection; null in the menu.
    virtual GameClient* Client() const = 0;
    // There is a world view.
    virtual bool InGame() const = 0;
    virtual bool Paused() const = 0;
    // The ear: where the world camera stands. None without a world view.
    virtual std::optional<Vector3> Listener() const = 0;
    // Where the player's name tag is drawn. None without a world view.
    virtual std::optional<Vector3> LabelPoint(const RemotePlayer& player) const = 0;
};

}  // namespace OstrelKethra::Client
