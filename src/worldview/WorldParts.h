// The sub-views of one world, each declared after those that it takes. For the world view's own source files.
#pragma once

#include <optional>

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
#include "worldview/landscape/GroundAhead.h"
#include "worldview/landscape/Landscape.h"
#include "worldview/monuments/MonumentView.h"
#include "worldview/monuments/ShowcaseView.h"
#include "worldview/nodes/NodeView.h"
#include "worldview/structures/BuildGhost.h"
#include "worldview/structures/StructureVisuals.h"

namespace OstrelKethra::Client {

// Each is built in turn, a few of them in each frame, so that a loading screen moves meanwhile; each takes only those
// built before it. None is used before all are built.
struct WorldView::Parts {
    Parts(const WorldView& view, GameClient& client) : _view(view), _client(client) {}

    // One step of the building; true once all is built.
    bool BuildSome();

    // A slice, in each frame after the first, of what the steps left for later; true once nothing is left.
    bool BuildLater();
    bool LeftForLater() const { return _showcaseLater; }
    // The last step waited for the worker pool, and is taken again in a later frame.
    bool AwaitingPool() const { return _awaitingPool; }

    // Set, the steps wait for the worker pool rather than for frames.
    bool WaitForPool = false;
    // Set, what stands out of the first frame's sight is left for BuildLater.
    bool UnseenLater = false;
    // Taken by the landscape's step; made there when it is null or was made for another tier.
    std::unique_ptr<GroundAhead> GroundMadeAhead;

    std::optional<ViewContext> Context;
    StepGuard Guard;
    std::optional<WorldCamera> Camera;

    std::optional<Client::Landscape> Landscape;

    std::optional<MonumentsAhead> MonumentsMadeAhead;  // Until the monuments' step.
    std::optional<MonumentView> Monuments;
    std::optional<WorldDebris> Debris;
    std::optional<NodeView> Nodes;
    Subscription NodeImpacts;
    Subscription TreeLandings;

    std::optional<StructureVisuals> Structures;
    std::optional<BuildGhost> Ghost;
    std::optional<AirdropSky> Airdrops;

    std::optional<ShowcaseView> Showcase;

    std::optional<AnimalView> Animals;
    std::optional<GuardView> Guards;

    Owned<Node> ViewModelNode;
    ViewModel* Arms = nullptr;
    std::optional<WeaponView> Gun;

    std::optional<RangedView> Ranged;
    std::optional<ChargeView> Charges;

    std::optional<VehicleView> Vehicles;
    std::optional<PlayerBodies> Bodies;

    std::optional<IdleGate> Idle;
    std::optional<HeldView> Held;
    std::optional<LaunchAids> Launch;
    std::optional<InteractionView> Interaction;

    std::optional<EffectDispatch> Effects;
    std::optional<CrashEffects> Crashes;

private:
    using Step = bool (Parts::*)();
    static const Step Steps[];

    bool BeginMonuments();
    bool WarmWeaponArt();
    bool BuildContext();
    bool BuildLandscape();
    bool BuildMonuments();
    bool BuildNodes();
    bool TakeSurfaces();
    bool BuildStructures();
    bool BuildShowcase();
    bool BuildCreatures();
    bool BuildFirstPerson();
    bool BuildVehicles();
    bool BuildBodies();
    bool BuildGuardBodies();
    bool BuildEconomy();

    const WorldView& _view;
    GameClient& _client;
    std::size_t _built = 0;
    float _surfacesAwaited = -1.0f;  // By the frames' clock.
    bool _showcaseLater = false;
    bool _calledLater = false;          // BuildLater was called before, in the world's first frame or since.
    bool _showcaseUnseenLater = false;  // What its first frame would not draw, and the labels, are left for later.
    bool _awaitingPool = false;
};

}  // namespace OstrelKethra::Client
