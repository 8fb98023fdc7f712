/*
 * Turns hits and effects into two fading cues, the hit marker and the arcs toward incoming damage.
 * OnMyHit lights the marker and guesses which player or animal was struck; Update then watches
 * that target briefly and turns the marker into a kill if it dies. Effects reach OnFx through the
 * subscription, and those close enough to have hurt the player fill a ring of slots that Dir reads
 * out. Update has to run every frame, since it alone ages both cues.
 */
#include "screens/overlay/CombatFeedback.h"

#include "net/client/GameClient.h"
#include "screens/overlay/ThreatMarks.h"

namespace OstrelKethra::Client {
namespace {

constexpr float WatchSeconds = 1.0f;
constexpr float TargetReachSq = 3.24f;  // 1.8 m.
constexpr float ChestHeight = 0.9f;
constexpr float MergeDistanceSq = 4.0f;           // Damage within 2 m of a live arc refreshes it.
constexpr float HitFade = 3.5f, KillFade = 1.4f;  // Per second.
constexpr float BiteRise = 0.6f;                  // An animal's bite comes from about its shoulder.
constexpr float HeavyBlastReach = 12.0f, BlastReach = 9.0f, HitReach = 1.4f;

// A negative reach marks an effect that does no damage, which OnFx drops.
float ReachOf(FxKind kind) {
    switch (kind) {
        case FxKind::HeavyExplosion: return HeavyBlastReach;
        case FxKind::Explosion: return BlastReach;
        case FxKind::HitPlayer:
        case FxKind::BulletBody:
        case FxKind::BulletHead: return HitReach;
        default: return -1.0f;
    }
}

}  // namespace

// The callback holds `this`, so the object must stay at its address while the subscription lives.
CombatFeedback::CombatFeedback(GameClient& client)
    : _c(client), _fx(client.Fx.Subscribe([this](FxKind kind, Vec3 at, int source) { OnFx(kind, at, source); })) {}

void CombatFeedback::OnMyHit(Vec3 at, bool head) {
    Marker = 1.0f;
    Head = head;
    Kill = false;
    _target = -1;
    _watch = 0.0f;
    float best = TargetReachSq;
    for (const auto& [id, player] : _c.Players) {
        if (id == _c.MyId || player->Dead) continue;
        // Height counts a quarter, so a head hit 0.8 m above the chest adds only 0.16 and still
        // finds its player.
        const float d2 =
            Square(player->X - at.X) + Square(player->Z - at.Z) + 0.25f * Square(player->Y + ChestHeight - at.Y);
        if (d2 < best) {
            best = d2;
            _target = id;
            _targetAnimal = false;
        }
    }
    for (const auto& [id, animal] : _c.Animals) {
        if (animal->Dead()) continue;
        const float d2 = Square(animal->X - at.X) + Square(animal->Z - at.Z);
        // Animals compete against the best player distance so far, so one is chosen only when
        // strictly nearer.
        if (d2 < best) {
            best = d2;
            _target = id;
            _targetAnimal = true;
        }
    }
    if (_target >= 0) _watch = WatchSeconds;
}

// A target no longer in the list counts as not dead, so leaving never scores a kill.
bool CombatFeedback::TargetDied() const {
    if (_targetAnimal) {
        const auto animal = _c.Animals.find(_target);
        return animal != _c.Animals.end() && animal->second->Dead();
    }
    const auto player = _c.Players.find(_target);
    return player != _c.Players.end() && player->second->Dead;
}

void CombatFeedback::Update(float dt) {
    // A hit fades in about 0.29 seconds, a kill in 0.71.
    Marker = Max(0.0f, Marker - dt * (Kill ? KillFade : HitFade));
    if (_watch > 0.0f) {
        _watch -= dt;
        if (TargetDied()) {
            _watch = 0.0f;
            Kill = true;
            Marker = 1.0f;
        }
    }
    for (float& age : _age) {
        if (age < DirSeconds) age += dt;
    }
}

bool CombatFeedback::Dir(int slot, Vec3& from, float& alpha) const {
    if (slot < 0 || slot >= MaxDirs) return false;
    from = _from[slot];
    alpha = 1.0f - _age[slot] / DirSeconds;
    return alpha > 0.0f;
}

void CombatFeedback::AddDir(Vec3 from) {
    for (int slot = 0; slot < MaxDirs; ++slot) {
        // A live arc nearby is moved and restarted, so steady fire from one place does not use up
        // all the slots. Otherwise the slots are overwritten in turn.
        if (_age[slot] < DirSeconds && (_from[slot] - from).LengthSq() < MergeDistanceSq) {
            _from[slot] = from;
            _age[slot] = 0.0f;
            return;
        }
    }
    _from[_nextDir] = from;
    _age[_nextDir] = 0.0f;
    _nextDir = (_nextDir + 1) % MaxDirs;
}

void CombatFeedback::OnFx(FxKind kind, Vec3 at, int source) {
    const float reach = ReachOf(kind);
    if (_c.Dead || source == _c.MyId || reach < 0.0f) return;
    const Vec3 chest{_c.RenderX, _c.RenderY + 1.0f, _c.RenderZ};
    // The effect names no victim, so distance from the own chest decides whether it concerns this
    // player.
    if ((at - chest).Length() > reach) return;
    // Comes before the source check, so a blast without a source still gets its arc, toward the
    // blast and not its owner.
    if (kind == FxKind::Explosion || kind == FxKind::HeavyExplosion) return AddDir(at);
    if (source == 0) {
        // An animal's bite names no source; it is laid to the animal at the player's feet.
        if (kind == FxKind::HitPlayer) AddBiter();
        return;
    }
    if (Locate) {
        if (const std::optional<Vec3> muzzle = Locate(source)) return AddDir(*muzzle);
    }
    // Reached when Locate is unset or finds nothing; an unknown player leaves no arc.
    if (const auto player = _c.Players.find(source); player != _c.Players.end())
        AddDir({player->second->X, player->second->Y + 1.5f, player->second->Z});
}

void CombatFeedback::AddBiter() {
    const int biter = ThreatMarks::NearestBiter(_c);
    if (biter < 0) return;
    // at() relies on the id returned being present in Animals.
    const RemoteAnimal& animal = *_c.Animals.at(biter);
    AddDir({animal.X, animal.Y + BiteRise, animal.Z});
}

}  // namespace OstrelKethra::Client
