// What the voice chat reads of the root of the game: its connection, its world view and whether it is paused.
#pragma once

#include "audio/voice/VoiceHost.h"

namespace OstrelKethra::Client {

class GameRoot;

class RootVoiceHost final : public VoiceHost {
public:
    explicit RootVoiceHost(const GameRoot& root) : _root(root) {}

    GameClient* Client() const override;
    bool InGame() const override;
    bool Paused() const override;
    std::optional<Vector3> Listener() const override;
    std::optional<Vector3> LabelPoint(const RemotePlayer& player) const override;

private:
    const GameRoot& _root;
};

}  // namespace OstrelKethra::Client
