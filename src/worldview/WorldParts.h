// The sub-views of one world, in the order in which they are built. For the world view's own source files.
#pragma once

#include "worldview/StepGuard.h"
#include "worldview/ViewContext.h"
#include "worldview/WorldView.h"
#include "worldview/camera/WorldCamera.h"

namespace OstrelKethra::Client {

struct WorldView::Parts {
    Parts(GameClient& client, Node* root) : Context(client, root) { Context.Ready = true; }

    ViewContext Context;
    StepGuard Guard;
    WorldCamera Camera{Context};

    // TODO(worldview/landscape): the sky, the ground map and its terrain, the sea, the grass and the decor.

    // TODO(worldview/nodes): the marks, the tree kit, the monuments, ruins and ponds, the nodes, and the pools of
    // debris, blobs, fallers and tokens.

    // TODO(worldview/showcase): the ShowcaseView.

    // TODO(creatures): the GuardView and the AnimalView, and the guards' half of GameClient::DrawnGait.

    // TODO(firstperson): the ViewModel and the WeaponView, with its ThirdPersonShot and its feedback's Locate.

    // TODO(effects): the RangedView with its OwnLaunchPoint, the ChargeView, and the ground map as WeaponFx::Cover.

    // TODO(vehicles): the VehicleView.
};

}  // namespace OstrelKethra::Client
