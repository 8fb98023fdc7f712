// One avatar driven from a scripted body record, as the world view drives a remote player's, without a server.
#pragma once

#include "avatar/driver/PlayerAvatar.h"
#include "support/Characters.h"
#include "support/SceneTest.h"

namespace OstrelKethra::Testing {

class AvatarTest : public SceneTest {
public:
    static constexpr float Frame = 1.0f / 60.0f;

protected:
    Client::PlayerAvatar& Spawn(int id = 1, std::string_view look = Client::CharacterLibrary::DefaultPlayerLook) {
        const Client::CharacterLibrary& library = Characters();
        _parent = Platform::Node::Create("Player");
        _avatar = Client::PlayerAvatar::Create(*library.Find(look), library.Controller, _parent, id);
        Body.Id = id;
        return *_avatar;
    }

    // Frames as the world view runs them: the parent at the feet, turned to the aim; the camera 3 m behind.
    void Drive(int frames = 1, float dt = Frame) {
        for (int i = 0; i < frames; ++i) {
            const Platform::Vector3 feet{Body.X, Body.Y, Body.Z};
            _parent->SetPose(feet, Platform::Quaternion::FromYaw(Body.Yaw));
            _avatar->Drive(Body, feet, dt, feet + Platform::Vector3{0.0f, 1.6f, -3.0f}, false);
        }
    }

    Shared::RemotePlayer Body;

private:
    Platform::Node* _parent = nullptr;
    Client::PlayerAvatar* _avatar = nullptr;
};

}  // namespace OstrelKethra::Testing
