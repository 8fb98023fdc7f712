/*
 * Keeps a rig per turret, entered by BuildModel under the structure's id, and turns it each Update
 * to the aim in the client's turret status. Shots arrive by effect source, from which the id is
 * recovered by taking off FxSourceBase. Where no rig is drawn, the muzzle is worked out from the
 * record instead.
 */
#include "worldview/structures/TurretViews.h"

#include "net/client/GameClient.h"
#include "platform/scene/Time.h"
#include "shared/world/collision/Aim.h"
#include "worldview/ViewContext.h"

namespace OstrelKethra::Client {
namespace {

constexpr float FlashSize = 1.1f;
constexpr float BlinksPerSecond = 8.0f;

// The first rule that fits wins: a turret that is not open is dark, whatever its status. While
// warning, the lamp is off for the first half of each eighth of a second, and shows its usual
// colour for the other half.
TurretModel::LampColor LampOf(const Structure& turret, const RemoteTurret* status) {
    using enum TurretModel::LampColor;
    if (!turret.Open) return LampOff;
    if (!status) return LampIdle;
    if (status->Warning() && Frac(Time::Now() * BlinksPerSecond) < 0.5f) return LampOff;
    if (status->HasTarget()) return LampTarget;
    return status->NoAmmo() ? LampNoAmmo : LampIdle;
}

RemoteTurret* StatusOf(GameClient& client, int id) {
    const auto found = client.Turrets.find(id);
    return found == client.Turrets.end() ? nullptr : &found->second;
}

}  // namespace

void TurretViews::BuildModel(StructVis& vis) {
    _rigs[vis.Piece->Id] = TurretModel::Build(vis.Holder(), _context.Materials.Lit, _context.Quality.High, true);
}

void TurretViews::Update(float dt) {
    // Comes before the loop, which uses the result of FindStructure without a check.
    std::erase_if(_rigs,
                  [this](const auto& rig) { return !rig.second.Root || !_context.Game.FindStructure(rig.first); });
    for (auto& [id, rig] : _rigs) Follow(rig, *_context.Game.FindStructure(id), dt);
}

void TurretViews::Follow(TurretModel::Rig& rig, const Structure& turret, float dt) {
    GameClient& client = _context.Game;
    RemoteTurret* status = StatusOf(client, turret.Id);
    if (status && client.TurretFresh(*status)) {
        client.TurretAim(*status);
        // The rig turns relative to the way the turret faces, so the facing is taken off the yaw
        // of the status.
        rig.Apply(TurretRules::DeltaAngle(TurretRules::FacingYaw(turret.Edge), status->Yaw), status->Pitch, dt);
        rig.SetLamp(LampOf(turret, status));
    } else {
        // Without a fresh status the rig is sent back to straight ahead, and an open turret shows
        // the idle lamp.
        rig.Apply(0.0f, 0.0f, dt);
        rig.SetLamp(LampOf(turret, nullptr));
    }
}

void TurretViews::OnShot(int source) {
    const auto found = _rigs.find(source - TurretRules::FxSourceBase);
    if (found != _rigs.end()) found->second.Kick = 1.0f;
}

std::optional<DrawnMuzzle> TurretViews::MuzzleOf(int source) const {
    const int id = source - TurretRules::FxSourceBase;
    if (const auto rig = _rigs.find(id); rig != _rigs.end() && rig->second.Root)
        return DrawnMuzzle{rig->second.MuzzlePoint(), rig->second.Forward(), FlashSize};

    // With no status either, the muzzle points level along the turret's facing. An id without a
    // record gives nothing.
    const Structure* turret = _context.Game.FindStructure(id);
    if (!turret) return std::nullopt;
    const RemoteTurret* status = StatusOf(_context.Game, id);
    const float yaw = status ? status->Yaw : TurretRules::FacingYaw(turret->Edge);
    const float pitch = status ? status->Pitch : 0.0f;
    return DrawnMuzzle{ToVector3(TurretRules::Muzzle(*turret, yaw, pitch)), ToVector3(Aim::Direction(yaw, pitch)),
                       FlashSize};
}

}  // namespace OstrelKethra::Client
