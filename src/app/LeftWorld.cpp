#include "app/LeftWorld.h"

#include "net/client/GameClient.h"
#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"

namespace OstrelKethra::Client {

LeftWorld::~LeftWorld() {
    Finish();
}

// One world is left at a time: what is left of an earlier one goes first.
void LeftWorld::Leave(Node& views) {
    if (_views) Scene::FinishDestroying();
    _views = &views;
    views.DestroyOverFrames();
}

void LeftWorld::LetGo(std::unique_ptr<GameClient> client) {
    if (!client) return;
    if (_client) Finish();
    _client = std::move(client);
    Update();
}

void LeftWorld::Update() {
    if (!_views) _client.reset();
}

void LeftWorld::Finish() {
    if (_views) Scene::FinishDestroying();
    _client.reset();
}

}  // namespace OstrelKethra::Client
