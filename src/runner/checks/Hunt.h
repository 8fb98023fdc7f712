// The hunt check: for a while the player hunts the nearest visible living animal of a kind with whatever is in hand,
// leading it for its motion and the projectile's flight and drop, shooting whenever the line of sight is clear, and
// judges every shot by whether the own predicted projectile stopped in the drawn body and the server's health of that
// animal went down.
#pragma once

#include <optional>
#include <string>

#include "platform/math/Vector3.h"
#include "platform/scene/Routine.h"
#include "settings/Namespaces.h"
#include "shared/combat/hits/HitCapsule.h"
#include "shared/core/ItemId.h"

namespace OstrelKethra::Shared {
struct LaunchStats;
struct RemoteAnimal;
}  // namespace OstrelKethra::Shared

namespace OstrelKethra::Client {

class Stage;

class Hunt {
public:
    // `part` "head" aims at the head, anything else at the body.
    static Routine Run(Stage& stage, std::string kind, float seconds, std::string part);

    // What became of one shot.
    struct Verdict {
        bool Stopped = false;  // A projectile of the player's stopped in an animal since the shot.
        bool Hurt = false;
    };
    // Of the animal that was shot, whichever is hunted now: `health` is 0 once it is gone, and a dead one counts as
    // hurt. `stops` counts the own projectiles that stopped in any animal.
    static Verdict Judge(float healthBefore, float health, bool dead, int stopsBefore, int stopsNow);

    Hunt(Stage& stage, std::string kind, float seconds, std::string part);

    bool Running() const;
    void Step();
    void Finish();

private:
    const RemoteAnimal* Target() const;
    const RemoteAnimal* ChooseTarget();
    void Track(const RemoteAnimal& target);
    // Also measures the distance to the aimed part.
    Vector3 AimPoint(const RemoteAnimal& target);
    void JudgeShot();
    void ShootBow(const RemoteAnimal& target);
    void ShootGun(const RemoteAnimal& target);
    void Fired(const RemoteAnimal& target);
    bool Clear();

    Stage& _stage;
    std::string _kind;
    ItemId _item;
    bool _bow;
    const LaunchStats* _launch;
    float _speed;
    AnimalHitPart _want;
    int _shots = 0, _seenHits = 0, _damaged = 0, _blocked = 0;
    float _until, _nextShot;
    float _release = -1.0f;  // While drawing, when the arrow goes.
    std::optional<int> _target;
    Vector3 _lastPosition, _velocity;
    float _lastTime = 0.0f;
    float _distance = 0.0f;  // From the eye to the aimed part, this frame.
    // The shot waiting for its judgement.
    float _judgeAt = -1.0f;
    std::optional<int> _shotAt;
    float _healthBefore = 0.0f, _shotDistance = 0.0f, _shotSpeed = 0.0f;
    int _stopsBefore;
    Vector3 _eyeNow, _aimNow;
};

}  // namespace OstrelKethra::Client
