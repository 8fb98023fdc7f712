/*
 * Answers each vehicle crash that the game announces with sparks, a reaction of the vehicle's
 * view, sound and a camera shake. All of it runs inside the callback that the constructor
 * subscribes. The strength of the crash becomes a severity from 0 to 1 that scales the sound and
 * the shake, while the sparks get the raw strength. Sparks, body and sound each have a switch in
 * WorldView; the shake has none.
 */
#include "worldview/CrashEffects.h"

#include "audio/GameAudio.h"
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

// The callback keeps this object's address, so the object must stay where it is for as long as it
// is subscribed.
CrashEffects::CrashEffects(ViewContext& context, VehicleView& vehicles)
    : _context(context),
      _vehicles(vehicles),
      _crashed(context.Game.VehicleCrashed.Subscribe([this](const VehicleCrash& crash) { OnVehicleCrash(crash); })) {}

void CrashEffects::PlayCrashSound(const VehicleCrash& crash, Vector3 point, float severity) {
    GameAudio* audio = GameAudio::I;
    if (!audio) return;
    // A harder crash ducks further: 0.85 at severity 0, 0.55 at severity 1.
    audio->Duck(0.85f - 0.3f * severity, 0.25f);
    // Harder crashes are louder and deeper. At severity 0.5 this plays "crash" at volume 0.725 and
    // pitch 0.975; the heavy sound starts above 0.6.
    audio->Play(severity > 0.6f ? "crash_heavy" : "crash", {.At = point,
                                                            .Volume = 0.45f + 0.55f * severity,
                                                            .Range = 110.0f,
                                                            .Mark = SoundCat::Vehicle,
                                                            .Pitch = 1.05f - 0.15f * severity,
                                                            .PitchJitter = 0.05f,
                                                            .Priority = 1.8f,
                                                            .Tag = "crash"});
    // Only a strength above 3.5 adds the second sound, which names what was hit and follows
    // slightly later.
    if (severity <= 0.35f) return;
    audio->Play(crash.IntoVehicle ? "melee_metal" : "melee_stone", {.At = point,
                                                                    .Volume = 0.4f + 0.4f * severity,
                                                                    .Range = 60.0f,
                                                                    .Pitch = 0.8f,
                                                                    .PitchJitter = 0.1f,
                                                                    .Delay = 0.03f,
                                                                    .Tag = "crash into"});
}

void CrashEffects::OnVehicleCrash(const VehicleCrash& crash) {
    const Vector3 point = ToVector3(crash.Point);
    // Strength 5 gives 0.5; 10 and more give 1.
    const float severity = Clamp01(crash.Strength / HardestCrash);
    if (WorldView::FxSparks && Vector3::Distance(point, _context.CameraPosition()) < SparkDistance) ThrowSparks(crash);
    if (WorldView::FxBody) _vehicles.OnCrash(crash);

    if (WorldView::FxSound) PlayCrashSound(crash, point, severity);

    // The own crash moves the vehicle's camera instead.
    if (!crash.Mine) _context.ShakeCamera(point, 0.25f + 0.5f * severity, ShakeRadius);
}

void CrashEffects::ThrowSparks(const VehicleCrash& crash) const {
    const Vector3 normal = ToVector3(crash.Normal).Flat();
    const ClientVehicle* vehicle = _context.Game.FindVehicle(crash.VehicleId);
    // A vehicle that is not found still throws sparks, only without any slide.
    const Vector3 velocity = vehicle ? ToVector3(vehicle->State.Vel).Flat() : Vector3::Zero;
    // Takes out the part of the velocity that goes into the surface. With velocity (6, 0, 8) and
    // normal (1, 0, 0), (0, 0, 8) is left, of which the sparks take 0.96.
    const Vector3 slide = velocity - normal * Vector3::Dot(velocity, normal);
    _context.Fx->CrashSparks(ToVector3(crash.Point), normal, slide * SparkDrag, crash.Strength);
}

}  // namespace OstrelKethra::Client
