// The bones of a body that its head look, torso probes and held item are measured against, with the model's forward
// and up in the head's and the torso's own spaces as they were at set-up.
#pragma once

#include "platform/scene/Handle.h"
#include "platform/scene/Node.h"
#include "settings/Namespaces.h"

namespace OstrelKethra::Platform {
class Animator;
}

namespace OstrelKethra::Client {

struct HoldBones {
    Handle<Node> Root;
    Handle<Node> Head;
    Handle<Node> Neck;
    Handle<Node> Hips;
    Handle<Node> Torso;  // The upper chest, else the chest, else the spine.
    Vector3 FaceLocal;   // Zero without the bone.
    Vector3 HeadUpLocal;
    Vector3 TorsoFwdLocal;
    Vector3 TorsoUpLocal;

    static HoldBones Of(const Animator& skeleton);
};

}  // namespace OstrelKethra::Client
