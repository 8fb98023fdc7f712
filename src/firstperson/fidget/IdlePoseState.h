// What the view model keeps while an idle fidget turns the held item: how far the hands are pushed out of it, the
// held blade's edge that a thumb runs along, and the thumb's correction from where it last landed.
#pragma once

#include "hands/rig/HandJoints.h"
#include "platform/math/Vector3.h"
#include "platform/render/Fwd.h"
#include "settings/Namespaces.h"
#include "shared/core/ItemId.h"

namespace OstrelKethra::Client {

struct IdlePoseState {
    Vector3 ClearL, ClearR;    // Of each grip node, in the gun's space.
    bool HolderMoved = false;  // A toss moved the held model off its place.
    // The blade's edge, measured once per item and mesh.
    ItemId EdgeItem = ItemId::Count;
    const Mesh* EdgeMesh = nullptr;
    bool EdgeOk = false;
    Vector3 EdgeA, EdgeB, EdgeN;
    FingerValues CurlR{}, CurlL{}, Scratch{};
    Vector3 ThumbFix;  // Corrects where the thumb is put, for the fidget started as `ThumbFixFor`.
    int ThumbFixFor = -1;
    Vector3 ThumbWant;
    bool ThumbOn = false;
};

}  // namespace OstrelKethra::Client
