// One avatar driven from a scripted body record, as the world view drives a remote player's, without a server.
#pragma once

#include "avatar/driver/PlayerAvatar.h"
#include "support/Characters.h"
#include "support/Rendering.h"
#include "support/SceneTest.h"

namespace OstrelKethra::Testing {

template <typename Scene>
class AvatarFixture : public Scene {
public:
    static constexpr float Frame = 1.0f / 60.0f;

protected:
    // Under `root` when given, as a vehicle's seat holds it.
    Client::PlayerAvatar& Spawn(int id = 1, std::string_view look = Client::CharacterLibrary::DefaultPlayerLook,
                                Platform::Node* root = nullptr) {
        const Client::CharacterLibrary& library = Characters();
        _parent = Platform::Node::Create("Player", root);
        _avatar = Client::PlayerAvatar::Create(*library.Find(look), library.Controller, _parent, id);
        Body = {};
        Body.Id = id;
        return *_avatar;
    }

    // Takes the body spawned last out of the scene, as the world view does once its player leaves.
    void Despawn() {
        if (_parent) _parent->DestroyNow();
        _parent = nullptr;
        _avatar = nullptr;
    }

    // Frames as the world view runs them: the parent at the feet, turned to the aim; the camera 3 m behind. With
    // `engine`, the engine's frame follows each drive, with its animation and late steps.
    void Drive(int frames = 1, float dt = Frame, bool engine = false) {
        for (int i = 0; i < frames; ++i) {
            const Platform::Vector3 feet{Body.X, Body.Y, Body.Z};
            _parent->SetPose(feet, Platform::Quaternion::FromYaw(Body.Yaw));
            _avatar->Drive(Body, feet, dt, Camera(feet), false);
            if (engine) StepFrame(dt);
        }
    }

    void DriveSeated(Platform::Node& seat, int index, int frames) {
        for (int i = 0; i < frames; ++i) {
            _avatar->DriveSeated(Body, seat, index, Frame, Camera(seat.Position()), false);
            StepFrame(Frame);
        }
    }

    static Platform::Vector3 Camera(Platform::Vector3 feet) { return feet + Platform::Vector3{0.0f, 1.6f, -3.0f}; }

    Shared::RemotePlayer Body;

private:
    Platform::Node* _parent = nullptr;
    Client::PlayerAvatar* _avatar = nullptr;
};

using AvatarTest = AvatarFixture<SceneTest>;

}  // namespace OstrelKethra::Testing
