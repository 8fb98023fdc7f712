/*
 * Answers the game sound's questions from a world view that may be null: without one there is no
 * ear node and no ground, and the ear is neither underwater nor in third person.
 */
#include "app/RootAudioScene.h"

#include "platform/render/Camera.h"
#include "worldview/WorldView.h"
#include "worldview/landscape/GroundMap.h"

namespace OstrelKethra::Client {

Node* RootAudioScene::EarNode() const {
    const Camera* camera = _view ? _view->Cam() : nullptr;
    return camera ? camera->GetNode() : nullptr;
}

bool RootAudioScene::Underwater() const {
    return _view && _view->Underwater();
}

bool RootAudioScene::ThirdPerson() const {
    return _view && _view->ThirdPerson();
}

const GroundCover* RootAudioScene::Ground() const {
    return _view ? _view->GroundCover() : nullptr;
}

}  // namespace OstrelKethra::Client
