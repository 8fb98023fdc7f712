/*
 * Helps touch players aim ranged weapons by slowing the look near a target and gently turning
 * towards it. Once a frame, Step searches the living, visible players and animals for the one
 * deepest inside its cone, with the player and teammates left out. AimAssistMath turns the angle
 * off that target into a look scale and a turning speed. The slowdown applies whenever a target is
 * found; the turn also needs signs that the player is aiming.
 */
#include "app/input/AimAssist.h"

#include "app/GameScreens.h"
#include "app/PlayState.h"
#include "net/client/GameClient.h"
#include "platform/render/Camera.h"
#include "platform/scene/Node.h"
#include "settings/Convert.h"
#include "settings/Settings.h"
#include "shared/world/collision/CollisionWorld.h"
#include "worldview/WorldView.h"

namespace OstrelKethra::Client {
namespace {

constexpr float NarrowestCone = 2.5f, WidestCone = 9.0f;
constexpr float ConeRadii = 2.2f;
constexpr float OnTargetDegrees = 0.05f;
constexpr float PullPerSecond = 6.0f;

constexpr float NearestTarget = 0.5f;
constexpr float TargetRadius = 0.6f;
constexpr float StandingChest = 1.25f, CrouchedChest = 0.9f, AnimalChest = 0.6f;
constexpr float PullAfterLookSeconds = 0.15f;

// Keeps the visible target that lies deepest inside its cone.
class TargetSearch {
public:
    struct Target {
        float OffDegrees = 0.0f;
        float Cone = 0.0f;
        Vector3 Direction;
    };

    TargetSearch(const CollisionWorld& world, const Node& camera)
        : _world(world), _eye(camera.Position()), _forward(camera.Forward()) {}

    void Consider(Vec3 feet, float height) {
        const Vector3 toTarget = ToVector3(feet + Vec3::Up * height) - _eye;
        const float distance = toTarget.Length();
        // The lower bound also keeps the division by distance below away from zero.
        if (distance < NearestTarget || distance > AimAssist::Range) return;
        const Target target{Vector3::Angle(toTarget, _forward), AimAssistMath::Cone(distance, TargetRadius),
                            toTarget / distance};
        // Compares shares of the cone, not degrees: 2 degrees off in a cone of 4 (0.5) beats 1.5
        // off in a cone of 2.5 (0.6). The starting value of 1 rejects anything on or outside its
        // cone.
        if (!(target.OffDegrees / target.Cone < (Best ? Best->OffDegrees / Best->Cone : 1.0f))) return;
        // The ray stops 0.6 short of the aim point, so a wall right behind the target does not
        // hide it. Cast last, it is spent only on a target that would win.
        if (_world.Raycast(ToVec3(_eye), ToVec3(target.Direction), distance - TargetRadius, RayFilter::BlockersOnly))
            return;
        Best = target;
    }

    std::optional<Target> Best;

private:
    const CollisionWorld& _world;
    Vector3 _eye, _forward;
};

std::optional<TargetSearch::Target> FindTarget(const GameClient& client, const Camera& camera) {
    TargetSearch search(*client.World, *camera.GetNode());
    for (const auto& [id, player] : client.Players) {
        if (!player->Visible || player->Dead || id == client.MyId || client.IsTeammate(id)) continue;
        search.Consider(player->Position(), player->Crouched ? CrouchedChest : StandingChest);
    }
    for (const auto& [id, animal] : client.Animals) {
        if (animal->Visible && animal->State != AnimalState::Dead) search.Consider(animal->Position(), AnimalChest);
    }
    return search.Best;
}

bool Assists(const PlayState& play) {
    const bool enabled = Settings::Hud.AimAssist && Settings::Hud.AssistStrength > 0.0f && Settings::TouchMode();
    // Step dereferences the client and the camera on the strength of these checks.
    return enabled && play.InGame() && !play.Client->InVehicle() && !play.Client->Dead && play.HoldingRanged() &&
           play.View->Cam();
}

}  // namespace

float AimAssistMath::Cone(float distance, float radius) {
    if (distance <= 0.01f) return WidestCone;
    // For a radius of 0.6, a distance of 10 gives atan(1.32 / 10), about 7.5 degrees. At 5 the
    // result is capped at 9, and at 40 it is raised to 2.5.
    return Clamp(Atan2Deg(ConeRadii * radius, distance), NarrowestCone, WidestCone);
}

float AimAssistMath::Slowdown(float offDegrees, float cone, float strength) {
    if (offDegrees >= cone || cone <= 0.0f || strength <= 0.0f) return 1.0f;
    // Runs evenly from 1 at the cone's edge to 1 - MaxSlow * strength at its centre, so the
    // slowdown does not set in with a jerk.
    return 1.0f - MaxSlow * strength * (1.0f - offDegrees / cone);
}

// In degrees per second, and 0 once within 0.05 degrees, where the aim counts as on target.
// Because it grows with the offset, the turn eases off as it closes in: 2 degrees off in a cone of
// 4 gives 2 * 6 * 0.75 = 9, times MaxPull and strength.
float AimAssistMath::PullRate(float offDegrees, float cone, float strength) {
    if (offDegrees < OnTargetDegrees || offDegrees >= cone || strength <= 0.0f) return 0.0f;
    return offDegrees * MaxPull * strength * PullPerSecond * (1.0f - 0.5f * offDegrees / cone);
}

void AimAssist::Step(PlayState& play, float dt) {
    Controls& controls = play.Controls;
    // Reset before any early return, or the look would stay slowed after the target is gone.
    controls.AssistScale = 1.0f;
    if (!Assists(play)) return;
    const auto target = FindTarget(*play.Client, *play.View->Cam());
    if (!target) return;

    const float strength = Settings::Hud.AssistStrength;
    controls.AssistScale = AimAssistMath::Slowdown(target->OffDegrees, target->Cone, strength);
    // Holding aim or fire, or having moved the look within the last 0.15 seconds, counts as
    // aiming. Without one of these the view is not turned on its own.
    const bool aiming = play.AimHeld || play.Screens->AttackHeld() || controls.LookIdle < PullAfterLookSeconds;
    const float pull = AimAssistMath::PullRate(target->OffDegrees, target->Cone, strength) * dt;
    if (!aiming || !(pull > 0.0f)) return;
    // Yaw and pitch each move by at most the pull and stop at the target, so a long frame cannot
    // overshoot. The minus sign is there because looking up is negative pitch.
    controls.LookAt(MoveTowardsAngle(controls.Yaw, Atan2Deg(target->Direction.X, target->Direction.Z), pull),
                    MoveTowards(controls.Pitch, -AsinDeg(target->Direction.Y), pull));
}

}  // namespace OstrelKethra::Client
