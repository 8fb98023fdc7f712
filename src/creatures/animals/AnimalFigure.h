// One animal's body in the scene. The root stands where the animal is; the pivot below it carries the bob, the lunge
// and the fall. BuiltAnimal and ImportedAnimal fill it in and animate it.
#pragma once

#include "creatures/animals/AnimalMotion.h"
#include "platform/scene/Node.h"
#include "shared/combat/animals/AnimalDef.h"

namespace OstrelKethra::Client {

class AnimalFigure {
public:
    virtual ~AnimalFigure() = default;

    // Once a frame while the animal is shown.
    virtual void Step(const AnimalFrame& frame) = 0;
    // Instead of that while it is not.
    virtual void Rest() { _motion.LoseTrack(); }
    // Whether it can take this body over for another animal that it fits, as if it were built for it.
    virtual bool Renewable() const { return false; }
    virtual void Renew(const RemoteAnimal& /*animal*/) {}

    bool Fits(const RemoteAnimal& animal) const { return _kind == animal.Kind && _male == animal.Male(); }
    Node& Root() const { return *_root; }
    const AnimalMotion& Motion() const { return _motion; }
    Vector3 Centre() const;

    AnimalReactions Reactions;

protected:
    static constexpr float KnockedDeath = 0.72f;

    // An animal that is dead already is shown lying, not falling.
    AnimalFigure(const RemoteAnimal& animal, Node* parent);
    // What the constructor sets from the animal, set again for a new one.
    void RenewFigure(const RemoteAnimal& animal);

    // A clock that runs out of step with those of other animals.
    float OwnTime(const AnimalFrame& frame) const { return frame.Now + _seed * 50.0f; }
    // A grazing animal lifts its head now and then.
    bool InMoodToFeed(const AnimalFrame& frame) const { return std::sin(OwnTime(frame) * 0.35f) > -0.55f; }

    const AnimalDef& _def;
    const AnimalKind _kind;
    const bool _male;
    float _seed;  // 0..1, different for each animal.
    Owned<Node> _root;
    Handle<Node> _pivot;
    AnimalMotion _motion;
    float _scale = 1.0f;
    float _death;             // How far it is down: 0 standing, 1 lying dead.
    float _deathSide = 1.0f;  // The sign of the roll that it falls with.
};

}  // namespace OstrelKethra::Client
