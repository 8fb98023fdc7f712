// What the game sound reads of the world view and of the root's play state.
#pragma once

#include "app/PlayState.h"
#include "audio/AudioScene.h"

namespace OstrelKethra::Client {

class RootAudioScene final : public AudioScene {
public:
    RootAudioScene(const PlayState& play, Handle<WorldView> view) : _play(play), _view(view) {}

    Node* EarNode() const override;
    bool Underwater() const override;
    bool ThirdPerson() const override;
    const GroundCover* Ground() const override;
    StructureKind BuildKind() const override { return _play.BuildKind(); }
    int HotbarSlot() const override { return _play.HotbarSlot; }
    bool InventoryOpen() const override { return _play.InventoryOpen; }

private:
    const PlayState& _play;
    Handle<WorldView> _view;
};

}  // namespace OstrelKethra::Client
