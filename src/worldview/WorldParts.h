// The sub-views of one world, in the order in which they are built. For the world view's own source files.
#pragma once

#include "net/client/GameClient.h"
#include "settings/Settings.h"
#include "vehicles/VehicleView.h"
#include "worldview/StepGuard.h"
#include "worldview/ViewContext.h"
#include "worldview/WorldView.h"
#include "worldview/camera/WorldCamera.h"
#include "worldview/landscape/Landscape.h"
#include "worldview/monuments/MonumentView.h"
#include "worldview/nodes/EconomyView.h"
#include "worldview/nodes/NodeView.h"

namespace OstrelKethra::Client {

struct WorldView::Parts {
    Parts(GameClient& client, Node* root) : Context(client, root) {
        EconomyView::Build(root, *client.Field, Context.Art, Context.Materials.Lit, Context.Materials.Sea,
                           &Landscape.Decor);
        Context.Ready = true;
    }

    ViewContext Context;
    StepGuard Guard;
    WorldCamera Camera{Context};

    Client::Landscape Landscape{Context};

    MonumentView Monuments{Context.Root, Context.Game.Monuments, Context.Materials.Lit, Settings::IsMobile()};
    WorldDebris Debris{Context};
    NodeView Nodes{Context, Debris};
    // TODO(firstperson): subscribe the weapon view's WeaponFx::Impact to Nodes.Impact().
    // TODO(audio): subscribe GameAudio::TreeLanded to Debris.TreeLanded.

    // TODO(worldview/showcase): the ShowcaseView.

    // TODO(creatures): the GuardView and the AnimalView, and the guards' half of GameClient::DrawnGait.

    // TODO(firstperson): the ViewModel and the WeaponView, with its ThirdPersonShot and its feedback's Locate.

    // TODO(effects): the RangedView with its OwnLaunchPoint, the ChargeView, and the ground map as WeaponFx::Cover.

    VehicleView Vehicles{Context.Game, Context.Root, Context.Art};
    // TODO(audio): set Vehicles.WarmSound to GameAudio::Warm.
    // TODO(avatar): keep Vehicles.PlaceholderSitters on only without the character library, and seat or hide the riders
    // that Vehicles.TryGetSeat finds.
};

}  // namespace OstrelKethra::Client
