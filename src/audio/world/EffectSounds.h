// The sounds of the effects that the server announces: shots, impacts, explosions, blows, reloads, heals.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "platform/math/Vector3.h"
#include "settings/Namespaces.h"
#include "shared/audio/ShotSounds.h"
#include "shared/combat/FxKind.h"
#include "shared/combat/ImpactLooks.h"
#include "shared/combat/animals/AnimalKind.h"
#include "shared/core/Vec3.h"
#include "shared/world/nodes/NodeSpawn.h"

namespace OstrelKethra::Shared {
struct Structure;
}

namespace OstrelKethra::Client {

class GameAudio;

class EffectSounds {
public:
    explicit EffectSounds(GameAudio& audio) : _audio(audio) { _cues.reserve(6); }

    void OnFx(FxKind kind, Vec3 point, int source);
    void BulletFx(FxKind kind, Vector3 at, float volume, float range, std::string_view tag);
    void Impact(SurfaceKind surface, Vector3 at, float volume, float range, bool bullet, std::string_view tag);
    // An animal's call; at the origin it is heard from the animal.
    void AnimalVoice(int id, Vector3 at, bool angry, bool idle);
    // Has every call of the kind made in the background, so that the first one heard does not stall the frame.
    void PrepareAnimalVoice(AnimalKind kind) const;
    // The nearest piece within r across and 4 m up or down, or null.
    const Structure* StructureNear(Vector3 at, float r) const;
    std::optional<NodeKind> NodeNear(Vector3 at, float r) const;

    // The last structure hit, for the demolition sounds.
    float LastStructHit() const { return _lastStructHit; }
    Vector3 LastStructHitAt() const { return _lastStructHitAt; }

private:
    bool Mine(int source) const;
    void Remedy(FxKind kind, Vector3 at, bool mine);
    void TurretAlert(Vector3 at);
    void RemoteShot(Vector3 at, int source);
    void StringShot(Vector3 at, int source);
    void Explosion(Vector3 at);
    void HeavyExplosion(Vector3 at);
    void Upgrade(Vector3 at, bool mine);
    void MeleeHit(FxKind kind, Vector3 at, bool mine);
    void RemoteReload(Vector3 at, int source);
    float DistanceTo(Vector3 at) const;

    GameAudio& _audio;
    std::vector<ShotCue> _cues;
    float _lastStructHit = -10.0f;
    Vector3 _lastStructHitAt;
};

}  // namespace OstrelKethra::Client
