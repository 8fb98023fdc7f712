// A character holding one item, posed by the held-item solver over one frame of its idle animation, without a driver.
#pragma once

#include <cmath>
#include <memory>
#include <utility>

#include "avatar/arms/AvatarHold.h"
#include "avatar/arms/HeadLook.h"
#include "avatar/pose/SpineShares.h"
#include "content/weapons/WeaponContent.h"
#include "effects/charges/ChargeArt.h"
#include "meshes/Models.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/Renderer.h"
#include "support/Characters.h"
#include "weapons/WeaponModels.h"
#include "weapons/tools/ToolModels.h"

namespace OstrelKethra::Testing {

class HoldStage {
public:
    HoldStage() : Figure(SpawnCharacter()) {
        Client::RegisterWeaponContent();
        Arms.RightHand = Client::HandFrame::Make(Figure, false);
        Arms.LeftHand = Client::HandFrame::Make(Figure, true);
        Hold = std::make_unique<Client::AvatarHold>(Figure, nullptr, Arms);
    }

    // The item's model hangs from the main hand's grip frame, its grip point on the frame's origin.
    void Give(Client::ItemId item) {
        using namespace Client;
        if (Node* old = Arms.HeldObject) old->DestroyNow();
        Arms.HeldItem = item;
        Arms.HeldSpec = HoldSpec::ForBody(item);
        Node* holder = Node::Create("Held", Arms.Main()->Frame);
        if (WeaponModels::Has(item)) {
            Node* model = WeaponModels::Spawn(item, holder, Lit, true, true);
            model->SetLocalPosition(-WeaponModels::Get(item).Rig.Grip);
        } else if (ToolModels::Has(item)) {
            MeshRenderer::Create("Tool", holder, ToolModels::Get(item), ToolModels::MaterialsFor(item));
        } else if (ChargeArt::Has(item)) {
            ChargeArt::Spawn(item, holder, Lit, true, true);
        } else if (item != ItemId::None) {
            const MeshPtr mesh = Models::Held(item);
            MeshRenderer::Create("Held", holder, mesh,
                                 std::vector(static_cast<std::size_t>(Max(mesh->SubMeshCount(), 1)), Lit));
        }
        Arms.HeldObject = holder;
    }

    // Snaps every smoother: one frame as the pose pass runs it with no time, over the same moment of the idle.
    void Pose(Client::HoldState state) {
        Client::HandFrame::Dt = Client::HandFrame::SnappingDt;
        Figure.Evaluate(_idled ? 0.0f : 0.4f);
        _idled = true;
        PoseTrunk(state);
        Hold->Solve(state, false);
    }

    // One frame `dt` long as the pose pass runs it, every smoother easing by that much, over the same moment of the
    // idle.
    void PoseOver(Client::HoldState state, float dt) {
        Client::HandFrame::Dt = state.Dt = dt;
        Figure.Evaluate(_idled ? 0.0f : 0.4f);
        _idled = true;
        PoseTrunk(state);
        Hold->Solve(state, false);
    }

    // Degrees the pose pass turns the trunk to the right before the solve, shared over the spine as it shares them.
    float Blade = 0.0f;
    // Degrees the look lies to the right of the hips, as a body's does that walks or runs aside of where it looks. The
    // pose pass turns the trunk back towards the look before the solve, by its own share of that turn in each spine
    // bone, so that the chest stays where it lies with the hips under it.
    float LookOffHips = 0.0f;
    // Degrees the look lies further to the right than the trunk is turned towards. A body in the game aims its item
    // along the same eased look that turns its trunk, so the two keep together however fast the view turns; set apart,
    // they show how the hold fares with the trunk off the look.
    float LookAheadOfTrunk = 0.0f;

    Client::HoldState Standing(float aim = 0.0f) const {
        Client::HoldState state;
        state.Yaw = Platform::Quaternion::AngleAxis(LookOffHips + LookAheadOfTrunk, Platform::Vector3::Up) *
                    Figure.GetNode()->Rotation();
        state.Aim = aim;
        state.Dt = 1.0f / 60.0f;
        return state;
    }

    Platform::Animator& Figure;
    Client::HeldArms Arms;
    std::unique_ptr<Client::AvatarHold> Hold;
    Platform::MaterialPtr Lit = Platform::Material::Create("OstrelLit");

private:
    // What the pose pass does to the trunk before it solves the held item: the blade, turn and pitch shared over the
    // spine, and the head's look, which takes the chest a little further towards the look's pitch.
    void PoseTrunk(const Client::HoldState& state) {
        const Platform::Vector3 right = Figure.GetNode()->Right();
        BendTrunk(right, state);
        ChestTowardLookPitch(right, state.Pitch);
    }

    void BendTrunk(Platform::Vector3 right, const Client::HoldState& state) {
        using Platform::HumanBone;
        using namespace Client::SpineShares;
        const Client::HoldClass hold = Arms.HeldSpec.Class;
        const float turn = LookOffHips * TurnShare(hold);
        const float stiffness = Stiffness(hold, state.Aim, Client::AvatarHold::LowReady);
        for (const auto& [bone, share] : {std::pair{HumanBone::Spine, Spine}, std::pair{HumanBone::Chest, Chest},
                                          std::pair{HumanBone::UpperChest, UpperChest}}) {
            const float yaw = YawOf(share, turn, Blade);
            const float pitch = PitchOf(share, state.Pitch, stiffness);
            if (Platform::Node* node = Figure.Bone(bone); node && (yaw != 0.0f || pitch != 0.0f))
                node->Rotate(Platform::Quaternion::AngleAxis(yaw, Platform::Vector3::Up) *
                             Platform::Quaternion::AngleAxis(pitch, right));
        }
    }

    // The head's look takes the chest part of the way from where the face points to where the player looks. Only its
    // pitch is taken here: the stage's turn already stands where the chest lies beside the look.
    void ChestTowardLookPitch(Platform::Vector3 right, float lookPitch) {
        using Platform::HumanBone;
        Platform::Node* chest = Figure.Bone(HumanBone::UpperChest);
        if (!chest) chest = Figure.Bone(HumanBone::Chest);
        if (!chest || !Figure.Bone(HumanBone::Head)) return;
        const Platform::Vector3 face = Hold->Face();
        const float facePitch =
            -std::asin(Clamp(Platform::Vector3::Dot(face, Platform::Vector3::Up), -1.0f, 1.0f)) * Platform::RadToDeg;
        chest->Rotate(Platform::Quaternion::AngleAxis(Client::HeadLook::ChestShare * (lookPitch - facePitch), right));
    }

    bool _idled = false;
};

}  // namespace OstrelKethra::Testing
