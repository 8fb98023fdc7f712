// A near avatar holding a rifle, settled and posed a frame at a time as the engine poses a body in sight, for the
// avatar's benchmarks.
#pragma once

#include <chrono>
#include <thread>

#include "avatar/driver/PlayerAvatar.h"
#include "avatar/gear/AvatarEquipment.h"
#include "content/weapons/WeaponContent.h"
#include "platform/anim/Animator.h"
#include "platform/render/Material.h"
#include "support/Characters.h"
#include "support/Rendering.h"
#include "weapons/WeaponModels.h"

namespace OstrelKethra::Client {

struct ArmedAvatar {
    static constexpr float FrameTime = 1.0f / 60.0f;
    static constexpr int SettleFrames = 240;

    // Degrees of the body's turn and of its aim.
    explicit ArmedAvatar(float yaw = 0.0f, float pitch = 0.0f) {
        Testing::ResetScene();
        RegisterWeaponContent();
        // The worn gear builds the held model as the world view does.
        AvatarEquipment::HeldFactory = [lit = Material::Create("OstrelLit")](ItemId item, Node* parent) {
            WeaponModels::Spawn(item, parent, lit, true, true)->SetLocalPosition(-WeaponModels::Get(item).Rig.Grip);
        };
        const CharacterLibrary& library = Testing::Characters();
        Parent = Node::Create("Player");
        Avatar =
            PlayerAvatar::Create(*library.Find(CharacterLibrary::DefaultPlayerLook), library.Controller, Parent, 1);
        Body.Id = 1;
        Body.Held = ItemId::AssaultRifle;
        Body.Yaw = yaw;
        Body.Pitch = pitch;
        // The draw, the palm seats and the finger solves settle first, the workers given time to answer.
        for (int frame = 0; frame < SettleFrames; ++frame) {
            Frame();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

    void Frame() {
        const Vector3 feet{Body.X, Body.Y, Body.Z};
        Parent->SetPose(feet, Quaternion::FromYaw(Body.Yaw));
        Avatar->Drive(Body, feet, FrameTime, feet + Vector3{0.0f, 1.6f, -3.0f}, false);
        // The engine's step of a near body's animation, so that each pass corrects a fresh pose. Nothing draws here,
        // so the body is never seen, and an animator that skips the bones of a body out of sight would leave the pass
        // correcting its own last pose: it is told to animate, as it does for a body in sight.
        Avatar->Animator()->Culling = Platform::AnimatorCulling::AlwaysAnimate;
        Avatar->Animator()->Evaluate(FrameTime);
        Avatar->PostPose(FrameTime);
    }

    Node* Parent = nullptr;
    PlayerAvatar* Avatar = nullptr;
    RemotePlayer Body;
};

}  // namespace OstrelKethra::Client
