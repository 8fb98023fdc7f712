// Turns what the client knows of animals into threat cues for the sound-marks overlay: a paw when an animal notices
// the player (or, having noticed, starts to flee or charge), and a claw when an animal bites.
#pragma once

#include <map>
#include <vector>

#include "base/Event.h"
#include "settings/Namespaces.h"
#include "shared/combat/FxKind.h"
#include "shared/combat/animals/AnimalKind.h"
#include "shared/core/Vec3.h"

namespace OstrelKethra::Shared {
class GameClient;
}

namespace OstrelKethra::Client {

class ThreatMarks {
public:
    enum class Cue : std::uint8_t { Claw, Paw };
    // What made an animal notice the player.
    enum class NoticeCause : std::uint8_t { None, Sight, Smell, Hearing };

    struct Mark {
        Cue Kind = Cue::Claw;
        int Animal = 0;
        Vec3 At;  // The animal, raised by 0.6 m.
    };

    static constexpr double PawCooldown = 3.0, BiteWindow = 0.6;
    static constexpr float AttackReach = 4.5f;

    explicit ThreatMarks(GameClient& client);

    void Update(double now);
    // Appends the queued marks in order and empties the queue; returns how many.
    int Take(std::vector<Mark>& into);

    static bool StepMarked(int ownId, int walker, bool bot, bool guard) { return walker != ownId && !bot && !guard; }
    static bool ShotMarked(int ownId, int shooter) { return shooter != ownId; }
    static bool PawFor(bool hadNoticed, AnimalState before, bool hasNoticed, AnimalState now);
    // Whether an animal in that state is worth a paw: one that charges always is; one that watches or runs only once it
    // has seen or smelt the player, or heard them when it hunts.
    static bool PawWorthy(AnimalState state, NoticeCause cause, bool predator);
    // The visible, living animal nearest the player on the ground within 5 m, which a bite with no named source is
    // laid to; -1 when there is none.
    static int NearestBiter(const GameClient& client);

private:
    struct Seen {
        bool Noticed = false;
        AnimalState State = AnimalState::Idle;
        double PawAt = -100.0, LastSeen = 0.0;
    };

    void OnFx(FxKind kind, Vec3 at, int source);
    int Biter() const;

    GameClient& _c;
    std::vector<Mark> _new;
    std::map<int, Seen> _seen;
    int _swingBy = -1;
    double _swingAt = -100.0, _now = 0.0;
    Subscription _fx;
};

}  // namespace OstrelKethra::Client
