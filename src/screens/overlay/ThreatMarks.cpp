/*
 * Fills one queue of marks from two sides: Update polls the visible animals and compares each with
 * what it last recorded, while OnFx listens for swings and hits. Take hands the queue over and
 * empties it. OnFx stamps swings with the time of the last Update, so Update has to run regularly
 * for the bite window to mean anything.
 */
#include "screens/overlay/ThreatMarks.h"

#include "net/client/GameClient.h"

namespace OstrelKethra::Client {
namespace {

constexpr float MarkRise = 0.6f;
constexpr double ForgetSeconds = 5.0;
constexpr float BiteReachSq = 2.56f;     // 1.6 m from the chest.
constexpr float NearestBiterSq = 25.0f;  // 5 m on the ground.

Vec3 MarkPoint(const RemoteAnimal& animal) {
    return {animal.X, animal.Y + MarkRise, animal.Z};
}

}  // namespace

// The subscription is the last member, so it is made after the state its callback touches and
// destroyed before it.
ThreatMarks::ThreatMarks(GameClient& client)
    : _c(client), _fx(client.Fx.Subscribe([this](FxKind kind, Vec3 at, int source) { OnFx(kind, at, source); })) {}

// Alert to Chase earns a second paw; Flee to Chase does not.
bool ThreatMarks::PawFor(bool hadNoticed, AnimalState before, bool hasNoticed, AnimalState now) {
    if (!hadNoticed) return hasNoticed;
    return hasNoticed && before == AnimalState::Alert && (now == AnimalState::Flee || now == AnimalState::Chase);
}

bool ThreatMarks::PawWorthy(AnimalState state, NoticeCause cause, bool predator) {
    if (state == AnimalState::Chase || state == AnimalState::Attack) return true;
    if (state != AnimalState::Alert && state != AnimalState::Flee) return false;
    return cause == NoticeCause::Smell || cause == NoticeCause::Sight || (cause == NoticeCause::Hearing && predator);
}

void ThreatMarks::Update(double now) {
    _now = now;
    for (const auto& [id, animal] : _c.Animals) {
        // An unseen animal's record is left alone and ages; after five seconds it is dropped, and
        // the animal counts as newly noticing when it returns.
        if (!animal->Visible) continue;
        Seen& seen = _seen[id];
        const bool noticed = !animal->Dead() && (animal->Flags & AnimalFlags::Noticed) != 0;
        // A change within the cooldown is lost, not delayed, because the state below is recorded
        // either way: noticed at 10 s and charging at 12 s gives one paw.
        if (PawFor(seen.Noticed, seen.State, noticed, animal->State) && now - seen.PawAt >= PawCooldown) {
            seen.PawAt = now;
            _new.push_back({Cue::Paw, id, MarkPoint(*animal)});
        }
        seen.Noticed = noticed;
        seen.State = animal->State;
        seen.LastSeen = now;
    }
    std::erase_if(_seen, [&](const auto& entry) { return now - entry.second.LastSeen > ForgetSeconds; });
}

int ThreatMarks::Take(std::vector<Mark>& into) {
    const int count = static_cast<int>(_new.size());
    into.insert(into.end(), _new.begin(), _new.end());
    _new.clear();
    return count;
}

int ThreatMarks::Biter() const {
    // The animal may have gone since its swing, and OnFx looks the id up with at(), which throws
    // on a missing key.
    if (_now - _swingAt <= BiteWindow && _c.Animals.contains(_swingBy)) return _swingBy;
    return NearestBiter(_c);
}

int ThreatMarks::NearestBiter(const GameClient& client) {
    int nearest = -1;
    float best = NearestBiterSq;
    for (const auto& [id, animal] : client.Animals) {
        if (!animal->Visible || animal->Dead()) continue;
        const float d2 = Square(animal->X - client.RenderX) + Square(animal->Z - client.RenderZ);
        if (d2 < best) {
            best = d2;
            nearest = id;
        }
    }
    return nearest;
}

void ThreatMarks::OnFx(FxKind kind, Vec3 at, int source) {
    if (_c.Dead) return;
    const float d2 = (at - Vec3(_c.RenderX, _c.RenderY + 1.0f, _c.RenderZ)).LengthSq();
    if (kind == FxKind::HitPlayer && source == 0 && d2 <= BiteReachSq) {
        const int biter = Biter();
        if (biter < 0) return;
        _new.push_back({Cue::Claw, biter, MarkPoint(*_c.Animals.at(biter))});
        // One swing accounts for one bite.
        _swingBy = -1;
    } else if (kind == FxKind::AnimalAttack && d2 <= AttackReach * AttackReach) {
        _swingBy = source;
        _swingAt = _now;
    }
}

}  // namespace OstrelKethra::Client
