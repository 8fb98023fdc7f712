// Every replicated vehicle in the scene, with its riders, its dust and its crashes, and the camera that rides along.
// Main thread only.
#pragma once

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string_view>

#include "base/Event.h"
#include "net/client/vehicles/ClientVehicle.h"
#include "vehicles/CrashPose.h"
#include "vehicles/VehicleCamera.h"
#include "vehicles/VehicleDust.h"
#include "vehicles/rigs/VehicleRig.h"

namespace OstrelKethra::Client {

class ArtLibrary;

struct OccupiedSeat {
    Node* Anchor;
    int Index;
    VehicleKind Kind;
};

class VehicleView {
public:
    static constexpr std::array<std::string_view, 5> CrashSounds{"crash", "crash_heavy", "melee_metal", "melee_stone",
                                                                 "melee_flesh"};

    // `parent` must sit at the world's origin; `art` may be null.
    VehicleView(const GameClient& client, Node* parent, const ArtLibrary* art);
    VehicleView(const VehicleView&) = delete;

    // False, with the camera untouched, while the own player is in no vehicle or `Controls` is not set.
    bool UpdateCamera(Camera& camera, float dt);
    // Once a frame, after the players. Refills `hiddenPlayers` with everyone seated in a vehicle, in sight or not,
    // so that no rider is drawn on foot; the players are drawn before this, from the last frame's set.
    void Render(float dt, Vector3 eye, std::set<int>& hiddenPlayers);
    void OnCrash(const VehicleCrash& crash);

    // The player's seat in a vehicle that is in sight. Such a rider is not to be drawn on foot.
    std::optional<OccupiedSeat> TryGetSeat(int playerId) const;
    // Null for an unknown id.
    Node* RootOf(int vehicleId) const;

    LookAngles* Controls = nullptr;
    bool FirstPerson = false;
    bool PlaceholderSitters = true;  // Off when real bodies are seated instead.
    // Readies a group of sounds for playing. Crashes are not rehearsed until it is set.
    std::function<void(std::string_view)> WarmSound;

    // For scripts; NaN is off. The first two pose every buggy's wheels, the second in radians.
    static inline float ScriptWheelLength = NaN;
    static inline float ScriptSteer = NaN;
    static inline float ScriptYaw = NaN;  // From the vehicle's heading.
    static inline float ScriptPitch = 15;
    static inline float ScriptDistance = -1;  // Counts when above 0.

private:
    // Models of vehicles gone, kept hidden for the next of their kind: a vehicle that arrives then builds nothing.
    static constexpr std::size_t MostSpares = 6;

    struct Vis {
        ClientVehiclePtr Vehicle;  // None while spare.
        VehicleKind Kind = VehicleKind::Buggy;
        std::unique_ptr<VehicleRig> Rig;
        std::array<Handle<Node>, 4> Sitters{};
        CrashPose Crash{};
        PuffDebt SmokeDebt{};
    };

    using Visuals = std::map<int, Vis>;

    std::unique_ptr<VehicleRig> BuildRig(VehicleKind kind) const;
    void Add(const ClientVehiclePtr& vehicle);
    // A spare of the vehicle's kind made its; null when there is none.
    Vis* TakeSpare(const ClientVehiclePtr& vehicle);
    void Spare(Visuals::node_type entry);
    void Remove(int vehicleId);
    void Show(Vis& vis, float dt, Vector3 eye);
    void ShowSitters(Vis& vis) const;
    void HideRiders(std::set<int>& hidden);
    void PrewarmCrash(Vector3 eye);

    const GameClient& _client;
    Handle<Node> _parent;
    const ArtLibrary* _lib;
    const VehicleArt& _art;
    const bool _prewarm;
    VehicleDust _dust;
    VehicleCamera _camera;
    Visuals _vis;
    std::vector<Visuals::node_type> _spares;
    std::vector<int> _riders;  // Scratch of HideRiders, sorted.
    int _framesInWorld = 0;    // Counted only until the crash is rehearsed.
    Subscriptions _subscriptions;
};

}  // namespace OstrelKethra::Client
