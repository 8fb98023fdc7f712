// An animal view over made-up terrain, with animals that the test moves by hand.
#pragma once

#include "creatures/animals/AnimalView.h"
#include "platform/render/Camera.h"
#include "platform/scene/Time.h"
#include "support/Rendering.h"
#include "support/StagedClient.h"

namespace OstrelKethra::Client {

struct AnimalStage : StagedClient {
    static constexpr float FrameTime = 1.0f / 60.0f;

    // Updates the view inside the frame, before clips are played, as the game does.
    struct Driver : Component {
        explicit Driver(AnimalStage& stage) : Stage(stage) {}
        void Update() override { Stage.View.Update(Time::DeltaTime(), Stage.Cam->GetNode()->Position()); }

        AnimalStage& Stage;
    };

    AnimalStage() { Root->AddComponent<Driver>(*this); }

    // Every animal runs the way it faces, with the camera alongside the first.
    void Play(float seconds, float speed = 0.0f) {
        for (int frames = RoundToInt(seconds / FrameTime); frames > 0; --frames) {
            for (const auto& [id, animal] : Game.Animals) {
                const Vector3 next =
                    ToVector3(animal->Position()) + Vector3::FromYaw(animal->Yaw) * (speed * FrameTime);
                Move(*animal, next.X, next.Z);
            }
            if (!Game.Animals.empty()) Watch(*Game.Animals.begin()->second);
            Testing::StepFrame(FrameTime);
        }
    }

    void Watch(const RemoteAnimal& animal) const {
        const Vector3 middle = ToVector3(animal.Position()) + Vector3::Up * 0.7f;
        Cam->GetNode()->SetPose(middle + CameraOffset, Quaternion::LookRotation(-CameraOffset));
    }

    Node& Part(int animalId, std::string_view name) const { return *View.RootOf(animalId)->FindDeep(name); }
    float HeightOverGround(Vector3 point) const { return point.Y - Ground(point.X, point.Z).Y; }

    Vector3 CameraOffset{2.6f, 0.5f, 0.9f};
    Camera* Cam = Testing::AddCamera({}, Vector3::Forward);
    AnimalView View{Root, Game, Lit, true};
};

}  // namespace OstrelKethra::Client
