// The sub-views of one world, in the order in which they are built. For the world view's own source files.
#pragma once

#include "audio/GameAudio.h"
#include "creatures/animals/AnimalView.h"
#include "creatures/guards/GuardView.h"
#include "effects/WeaponFx.h"
#include "effects/charges/ChargeView.h"
#include "effects/projectiles/RangedView.h"
#include "firstperson/ViewModel.h"
#include "firstperson/gun/WeaponView.h"
#include "net/client/GameClient.h"
#include "settings/Settings.h"
#include "vehicles/VehicleView.h"
#include "worldview/CrashEffects.h"
#include "worldview/EffectDispatch.h"
#include "worldview/StepGuard.h"
#include "worldview/ViewContext.h"
#include "worldview/WorldView.h"
#include "worldview/airdrops/AirdropSky.h"
#include "worldview/bodies/PlayerBodies.h"
#include "worldview/camera/WorldCamera.h"
#include "worldview/held/HeldView.h"
#include "worldview/held/IdleGate.h"
#include "worldview/held/LaunchAids.h"
#include "worldview/interaction/InteractionView.h"
#include "worldview/landscape/Landscape.h"
#include "worldview/monuments/MonumentView.h"
#include "worldview/monuments/ShowcaseView.h"
#include "worldview/nodes/NodeView.h"
#include "worldview/structures/BuildGhost.h"
#include "worldview/structures/StructureVisuals.h"

namespace OstrelKethra::Client {

struct WorldView::Parts {
    Parts(const WorldView& view, GameClient& client);

    ViewContext Context;
    StepGuard Guard;
    WorldCamera Camera{Context};

    Client::Landscape Landscape{Context};

    MonumentView Monuments{Context.Root, Context.Game.Monuments, Context.Materials.Lit, Settings::IsMobile(),
                           Context.Quality.LowTier};
    WorldDebris Debris{Context};
    NodeView Nodes{Context, Debris};
    Subscription NodeImpacts;
    Subscription TreeLandings = Debris.TreeLanded.Subscribe(&GameAudio::TreeLanded);

    StructureVisuals Structures{Context, Landscape.Decor, Debris};
    BuildGhost Ghost{Context};
    AirdropSky Airdrops{Context};

    ShowcaseView Showcase{Context.Root, Context.Game, Context.Art, Context.Quality.LowTier};

    AnimalView Animals{Context.Root, Context.Game, Context.Materials.Lit, Context.Quality.High};
    GuardView Guards{Context.Root, Context.Game};

    Owned<Node> ViewModelNode{ViewModel::Create(Context.Cam)->GetNode()};
    ViewModel& Arms = *ViewModelNode->GetComponent<ViewModel>();
    WeaponView Gun{Context.Cam, Context.Game, *Context.Fx, Context.Materials.Lit, Context.Quality.High};

    RangedView Ranged{Context.Root, Context.Game, Context.Materials.Lit, Context.Quality.High, *Context.Fx};
    ChargeView Charges{Context.Root, Context.Game, Context.Materials.Lit, *Context.Fx};

    VehicleView Vehicles{Context.Game, Context.Root, Context.Art};
    bool VehicleSoundsWarm = [this] {
        Vehicles.WarmSound = [](std::string_view group) {
            if (GameAudio::I) GameAudio::I->Warm(group);
        };
        return true;
    }();
    PlayerBodies Bodies{Context, Vehicles, Guards};

    IdleGate Idle{Gun, Arms};
    HeldView Held{Context, Arms, Camera, Nodes};
    LaunchAids Launch{Context, Held.Draw(), Arms, Gun, Ranged};
    InteractionView Interaction{Context, Structures, Bodies, Arms};

    EffectDispatch Effects;
    CrashEffects Crashes{Context, Vehicles};
};

}  // namespace OstrelKethra::Client
