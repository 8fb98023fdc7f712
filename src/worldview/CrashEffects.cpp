#include "worldview/CrashEffects.h"

#include "effects/WeaponFx.h"
#include "net/client/GameClient.h"
#include "settings/Convert.h"
#include "vehicles/VehicleView.h"
#include "worldview/ViewContext.h"
#include "worldview/WorldView.h"

namespace OstrelKethra::Client {
namespace {

constexpr float HardestCrash = 10.0f;  // m/s.
constexpr float SparkDistance = 90.0f;
constexpr float SparkDrag = 0.12f;  // The share of the vehicle's slide that the sparks take along.
constexpr float ShakeRadius = 14.0f;

}  // namespace

CrashEffects::CrashEffects(ViewContext& context, VehicleView& vehicles)
    : _context(context),
      _vehicles(vehicles),
      _crashed(context.Game.VehicleCrashed.Subscribe([this](const VehicleCrash& crash) { OnVehicleCrash(crash); })) {}

void CrashEffects::OnVehicleCrash(const VehicleCrash& crash) {
    const Vector3 point = ToVector3(crash.Point);
    const float severity = Clamp01(crash.Strength / HardestCrash);
    if (WorldView::FxSparks && Vector3::Distance(point, _context.CameraPosition()) < SparkDistance) ThrowSparks(crash);
    if (WorldView::FxBody) _vehicles.OnCrash(crash);

    // TODO(audio): with WorldView::FxSound: duck to 0.85 - 0.3 * severity for 0.25 s. Play "crash_heavy" above severity
    // 0.6, else "crash", at the point: volume 0.45 + 0.55 * severity, range 110, category Vehicle, pitch 1.05 - 0.15 *
    // severity, jitter 0.05, priority 1.8, tag "crash". Above 0.35 also "melee_metal" (IntoVehicle) or "melee_stone":
    // volume 0.4 + 0.4 * severity, range 60, no category, pitch 0.8, jitter 0.1, delay 0.03, priority 1, tag "crash
    // into".

    // The own crash moves the vehicle's camera instead.
    if (!crash.Mine) _context.ShakeCamera(point, 0.25f + 0.5f * severity, ShakeRadius);
}

void CrashEffects::ThrowSparks(const VehicleCrash& crash) const {
    const Vector3 normal = ToVector3(crash.Normal).Flat();
    const ClientVehicle* vehicle = _context.Game.FindVehicle(crash.VehicleId);
    const Vector3 velocity = vehicle ? ToVector3(vehicle->State.Vel).Flat() : Vector3::Zero;
    const Vector3 slide = velocity - normal * Vector3::Dot(velocity, normal);
    _context.Fx->CrashSparks(ToVector3(crash.Point), normal, slide * SparkDrag, crash.Strength);
}

}  // namespace OstrelKethra::Client
