/*
 * Keeps one animated model for each vehicle the client knows, and drives it from that vehicle's
 * replicated state. Client events add and remove entries in a map keyed by vehicle id; a removed
 * entry moves, model and all, into a small pool from which the next vehicle of its kind is served.
 * Each frame Render collects the riders, poses the models, then advances the shared dust. Crashes
 * arrive separately and feed the pose, the dust and the camera.
 */
#include "vehicles/VehicleView.h"

#include <algorithm>

#include "effects/WeaponFx.h"
#include "net/client/GameClient.h"
#include "settings/Convert.h"
#include "shared/vehicles/VehicleDef.h"
#include "vehicles/VehicleModels.h"
#include "vehicles/rigs/BuggyRig.h"
#include "vehicles/rigs/CopterRig.h"
#include "vehicles/rigs/TruckRig.h"

namespace OstrelKethra::Client {
namespace {

constexpr float DetailDistance = 90;  // Beyond it a vehicle is placed but not animated.
constexpr float EffectDistance = 70;
constexpr float WreckedHealth = 0.5f;  // A vehicle that goes with less was destroyed, not taken away.
constexpr float WorstCrash = 10;       // m/s.

constexpr int WarmPuffsFrame = 46;
constexpr int WarmSoundsFrame = 48;

void PlaceAt(Node& root, const VehicleState& state) {
    root.SetPose(ToVector3(state.Pos), ToQuaternion(state.Rot));
}

}  // namespace

VehicleView::VehicleView(const GameClient& client, Node* parent, const ArtLibrary* art)
    : _client(client),
      _parent(parent),
      _lib(art),
      _art(VehicleArt::Get(art)),
      _prewarm(!WeaponFx::NoPrewarm()),
      _dust(client, parent, _art) {
    VehicleModels::MakeSharedMeshes();  // While the world is built, not in a frame of play.
    // With room for the full pool set aside, Spare's push_back never has to reallocate.
    _spares.reserve(MostSpares);
    // Vehicles that the client holds already are added by hand; the subscriptions below serve
    // later ones. Their handlers capture `this`, so the view must not move.
    for (const auto& [id, vehicle] : client.Vehicles) Add(vehicle);
    _subscriptions.push_back(client.VehicleAdded.Subscribe([this](const ClientVehiclePtr& vehicle) { Add(vehicle); }));
    _subscriptions.push_back(client.VehicleRemoved.Subscribe([this](int id) { Remove(id); }));
}

std::unique_ptr<VehicleRig> VehicleView::BuildRig(VehicleKind kind) const {
    switch (kind) {
        case VehicleKind::Truck: return std::make_unique<TruckRig>(_parent, _lib, _art.RustSheet);
        case VehicleKind::Minicopter: return std::make_unique<CopterRig>(_parent, _art);
        default: return std::make_unique<BuggyRig>(_parent, _art);
    }
}

void VehicleView::Add(const ClientVehiclePtr& vehicle) {
    // An id that is still shown is retired first. Otherwise the insert in TakeSpare would find the
    // key taken and leave the old entry in place. If its kind is the same, the model just retired
    // may come straight back.
    if (Visuals::node_type replaced = _vis.extract(vehicle->Id)) Spare(std::move(replaced));
    Vis* spare = TakeSpare(vehicle);
    Vis& vis = spare ? *spare : _vis[vehicle->Id] = {vehicle, vehicle->Kind, BuildRig(vehicle->Kind)};
    PlaceAt(*vis.Rig->Root, vehicle->State);
    if (_prewarm) vis.Crash.Rehearse();
}

VehicleView::Vis* VehicleView::TakeSpare(const ClientVehiclePtr& vehicle) {
    const auto fitting = std::ranges::find_if(
        _spares, [kind = vehicle->Kind](const Visuals::node_type& spare) { return spare.mapped().Kind == kind; });
    if (fitting == _spares.end()) return nullptr;
    // The map node itself is moved out, given a new key and put back, so the rig and its scene
    // nodes are reused as they are. A key may be changed only while its node is outside the map.
    Visuals::node_type entry = std::move(*fitting);
    _spares.erase(fitting);
    entry.key() = vehicle->Id;
    Vis& vis = entry.mapped();
    vis.Vehicle = vehicle;
    // What the previous vehicle left in the rig, the crash pose and the smoke must not show on the
    // new one.
    vis.Rig->Forget();
    vis.Crash = {};
    vis.SmokeDebt = {};
    return &_vis.insert(std::move(entry)).position->second;
}

// The record goes back to the client, so that it can serve the next vehicle too.
void VehicleView::Spare(Visuals::node_type entry) {
    Vis& vis = entry.mapped();
    vis.Vehicle = nullptr;
    // With a full pool the entry is destroyed on return, and its rig with it.
    if (_spares.size() == MostSpares) return;
    vis.Rig->Root->SetActive(false);
    // ShowSitters reaches only as many seats as the next vehicle lists, so a figure left on beyond
    // them would reappear with the root.
    for (const Handle<Node>& sitter : vis.Sitters) {
        if (sitter) sitter->SetActive(false);
    }
    _spares.push_back(std::move(entry));
}

void VehicleView::Remove(int vehicleId) {
    Visuals::node_type gone = _vis.extract(vehicleId);
    if (!gone) return;
    const Vis& vis = gone.mapped();
    // Both must hold: the client no longer knows the vehicle, and its health was low. Were MaxHp
    // 400, one that went with 150 would smoke and one with 250 would not.
    const bool wrecked = !_client.FindVehicle(vehicleId) && vis.Vehicle->Hp < WreckedHealth * vis.Vehicle->Def().MaxHp;
    // The position is read before Spare, which takes the entry over and may destroy the rig.
    if (wrecked) _dust.WreckSmoke(vis.Rig->Root->Position());
    Spare(std::move(gone));
}

void VehicleView::ShowSitters(Vis& vis) const {
    const std::vector<int>& riders = vis.Vehicle->Seats;
    // The three lists may differ in length, so the shortest sets the limit.
    for (std::size_t seat = 0; seat < Min(riders.size(), vis.Sitters.size(), vis.Rig->Seats.size()); ++seat) {
        // A rider of 0 is an empty seat. The own figure is hidden in first person, where it would
        // surround the camera.
        const bool shown = PlaceholderSitters && riders[seat] != 0 && !(FirstPerson && riders[seat] == _client.MyId);
        Handle<Node>& sitter = vis.Sitters[seat];
        // Made when a seat is first shown taken, and afterwards only switched on and off.
        if (shown && !sitter) sitter = VehicleModels::Sitter(vis.Rig->Seats[seat], _art, seat == 0);
        if (sitter) sitter->SetActive(shown);
    }
}

void VehicleView::Show(Vis& vis, float dt, Vector3 eye) {
    const ClientVehicle& vehicle = *vis.Vehicle;
    Node& root = *vis.Rig->Root;
    root.SetActive(vehicle.Visible);
    if (!vehicle.Visible) return;

    // Placed before the crash pose is applied, since SetPose would overwrite whatever that does to
    // the root.
    PlaceAt(root, vehicle.State);
    vis.Crash.Apply(root, static_cast<float>(vehicle.Id), dt);
    ShowSitters(vis);

    const float distance = Vector3::Distance(eye, root.Position());
    if (distance > DetailDistance) return;
    // At 80 m the rig still animates but raises no dust; at 100 m the line above has already
    // returned.
    VehicleDust* dust = distance < EffectDistance ? &_dust : nullptr;
    vis.Rig->Animate({vehicle, *_client.World, dt, dust, ScriptWheelLength, ScriptSteer});
    if (dust) dust->Smoke(vis.SmokeDebt, vehicle, dt);
}

// The set is made again only when the riders differ from those in it, so that a frame in which nobody gets in or out
// allocates nothing.
void VehicleView::HideRiders(std::set<int>& hidden) {
    _riders.clear();
    for (const auto& [id, vis] : _vis) {
        for (const int rider : vis.Vehicle->Seats)
            if (rider != 0) _riders.push_back(rider);
    }
    // Sorted and without repeats, the list has the order of a std::set and can be compared with it
    // element by element: 7, 3, 7 becomes 3, 7.
    std::ranges::sort(_riders);
    _riders.erase(std::unique(_riders.begin(), _riders.end()), _riders.end());
    if (std::ranges::equal(_riders, hidden)) return;
    hidden.clear();
    hidden.insert(_riders.begin(), _riders.end());
}

// Soon after the world is entered, so that the first real crash does not stall.
void VehicleView::PrewarmCrash(Vector3 eye) {
    // Frames count only in the world and with WarmSound set. Puffs are warmed on the 46th and
    // sounds on the 48th, so the two costs fall in different frames; after that this returns at
    // once.
    if (!_prewarm || _framesInWorld >= WarmSoundsFrame || !_client.InWorld() || !WarmSound) return;
    ++_framesInWorld;
    if (_framesInWorld == WarmPuffsFrame) _dust.Warm(eye + Vector3::Down * 0.5f);
    if (_framesInWorld < WarmSoundsFrame) return;
    for (const std::string_view group : CrashSounds) WarmSound(group);
}

void VehicleView::Render(float dt, Vector3 eye, std::set<int>& hiddenPlayers) {
    HideRiders(hiddenPlayers);
    for (auto& [id, vis] : _vis) Show(vis, dt, eye);
    // After the vehicles, which may have added to the dust in this frame.
    _dust.Update(dt);
    PrewarmCrash(eye);
}

bool VehicleView::UpdateCamera(Camera& camera, float dt) {
    const ClientVehicle* vehicle = _client.MyVehicle();
    if (!vehicle || !Controls) return false;
    _camera.Update(camera, *Controls,
                   {*vehicle, *_client.World, _client.MySeat, FirstPerson, ScriptYaw, ScriptPitch, ScriptDistance}, dt);
    return true;
}

void VehicleView::OnCrash(const VehicleCrash& crash) {
    // A crash of 4 m/s gives 0.4, and one of 10 or more gives 1.
    const float severity = Clamp01(crash.Strength / WorstCrash);
    const Vector3 normal = ToVector3(crash.Normal).Flat();
    if (const auto found = _vis.find(crash.VehicleId); found != _vis.end() && found->second.Vehicle->Visible) {
        Vis& vis = found->second;
        // The normal is turned into the vehicle's own space, so that the blow stays on the same
        // side of the body as it turns.
        vis.Crash.Hit(severity, ToQuaternion(vis.Vehicle->State.Rot).Inverse() * normal);
    }
    // Dust and jolt do not depend on the model: they follow even when the vehicle is out of sight
    // or unknown here.
    _dust.CrashDust(crash, severity);
    if (crash.Mine) _camera.Jolt(normal, severity);
}

std::optional<OccupiedSeat> VehicleView::TryGetSeat(int playerId) const {
    for (const auto& [id, vis] : _vis) {
        const int seat = vis.Vehicle->Visible ? vis.Vehicle->SeatOf(playerId) : -1;
        // The seat index comes from the replicated state, and the rig may have fewer anchors.
        if (seat >= 0 && seat < std::ssize(vis.Rig->Seats))
            return OccupiedSeat{vis.Rig->Seats[seat], seat, vis.Vehicle->Kind};
    }
    return {};
}

Node* VehicleView::RootOf(int vehicleId) const {
    const auto found = _vis.find(vehicleId);
    return found == _vis.end() ? nullptr : found->second.Rig->Root.Get();
}

}  // namespace OstrelKethra::Client
