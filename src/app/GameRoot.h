// The root of the game. It lives as long as the program, makes a client for every connection and a view for every
// world, and keeps the order of a frame.
//
// Each base class is one concern, with its own state and operations: look there for what the root offers.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "app/ArrivalDetail.h"
#include "app/LastingArt.h"
#include "app/LeftWorld.h"
#include "app/Notices.h"
#include "app/PlayState.h"
#include "app/WorldArrival.h"
#include "app/actions/AimTargets.h"
#include "app/actions/AttackActions.h"
#include "app/actions/AttackClock.h"
#include "app/actions/DoorHolds.h"
#include "app/actions/GunActions.h"
#include "app/actions/HammerActions.h"
#include "app/actions/RangedActions.h"
#include "app/actions/UseActions.h"
#include "base/Event.h"
#include "platform/render/Fwd.h"
#include "platform/scene/Component.h"

namespace OstrelKethra::Client {

class GameRoot final : public Component,
                       public PlayState,
                       public Notices,
                       public AimTargets,
                       public HammerActions,
                       public UseActions,
                       public DoorHolds,
                       private AttackClock,
                       public GunActions,
                       public RangedActions,
                       public AttackActions {
public:
    static constexpr std::string_view AddressKey = "ostrel.address";
    static constexpr std::string_view NameKey = "ostrel.name";
    static constexpr std::string_view TokenKey = "ostrel.token";

    GameRoot();

    // To `Address` as `PlayerName`, after ending any connection that there is.
    void Connect();
    void Disconnect();

    // What the server knows this player by; made on first use. It is a secret: never log or show it.
    static std::string LoadToken();

    std::string Address;  // A host, or host:port.
    std::string PlayerName;
    std::string MenuMessage;   // Progress, or the last failure.
    float DamageFlash = 0.0f;  // 0..1.

    // Replace it to connect over something other than UDP.
    std::function<std::unique_ptr<GameClient>()> MakeClient;
    // Called in the frame after a world is first drawn, for what is better begun once the player sees it.
    std::function<void()> WorldShown;
    // From the frame after a world is first drawn until it is left.
    bool WorldDrawn() const { return InGame() && !_worldShownNext; }

    void Awake() override;
    void Update() override;
    void OnQuit() override;
    void OnDestroy() override;

private:
    void OnWorldReady();
    void Arrive(float dt);
    void EnterWorld();
    void LeaveWorld();
    void ShutDownClient();
    void SetCursorLocked(bool locked);

    void ReadInput(float dt);
    bool IsModal() const;
    void Play(float dt);
    void ActOnFoot();
    void UpdateAimHeld();
    void SendHeldSlot();
    void HandOverMovement();
    void UpdateDamageFlash(float dt);
    void ShowWorld(float dt);
    ItemId ShownHeld() const;

    Handle<Camera> _menuCamera;
    Subscriptions _clientEvents;
    LastingArt _lastingArt;                // Begun at the first connection, made once.
    std::optional<WorldArrival> _arrival;  // Between the world's welcome and its view.
    ArrivalDetail _arrivalDetail;          // From asking to join until the world is first drawn, and a while after.
    LeftWorld _leftWorld;
    int _sentSlot = -1;
    float _lastHp = 0.0f;
    float _lockedAt = 0.0f;
    bool _wasLocked = false;
    bool _worldShownNext = false;  // Set as a world is entered, and drawn that frame.
};

}  // namespace OstrelKethra::Client
