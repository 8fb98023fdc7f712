// The humanoid bones and renderers of one avatar's model, looked up once at set-up. Any bone may be missing.
#pragma once

#include <vector>

#include "platform/anim/Animator.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/scene/Node.h"
#include "settings/Namespaces.h"

namespace OstrelKethra::Client {

struct AvatarRig {
    Handle<Node> Hips, Spine, Chest, UpperChest, Neck, Head, RightHand;
    Handle<Node> ThighL, ThighR, ShinL, ShinR, FootL, FootR, ToeL, ToeR;
    std::vector<Handle<Platform::SkinnedMeshRenderer>> Renderers;  // Inactive ones too.

    void Find(const Platform::Animator& animator, Node& model);
    // The upper chest where the model has one, else the chest.
    Node* ChestTop() const { return UpperChest ? UpperChest.Get() : Chest.Get(); }
    bool HasLegs() const { return Hips && ThighL && ThighR && ShinL && ShinR && FootL && FootR; }
};

}  // namespace OstrelKethra::Client
