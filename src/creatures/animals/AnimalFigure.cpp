/*
 * Sets up the state that every animal's body starts from, and sets it again when a body passes to
 * another animal. The constructor and RenewFigure must agree on that state, or a renewed body
 * would keep traces of the last animal.
 */
#include "creatures/animals/AnimalFigure.h"

#include <fmt/format.h>

#include "shared/combat/animals/Animals.h"
#include "shared/combat/hits/AnimalSkeleton.h"

namespace OstrelKethra::Client {

AnimalFigure::AnimalFigure(const RemoteAnimal& animal, Node* parent)
    : _def(Animals::Get(animal.Kind)),
      _kind(animal.Kind),
      _male(animal.Male()),
      _seed(AnimalHits::Individuality(animal.Id)),
      _root(Node::Create(fmt::format("{} {}", _def.Name, animal.Id), parent)),
      _pivot(Node::Create("Body", _root)),
      _death(animal.Dead() ? 1.0f : 0.0f) {}

// Kind and sex are constant, so the new animal must pass Fits first.
void AnimalFigure::RenewFigure(const RemoteAnimal& animal) {
    _seed = AnimalHits::Individuality(animal.Id);
    _root->SetName(fmt::format("{} {}", _def.Name, animal.Id));
    _root->SetLocalScale(1.0f);
    _pivot->SetLocalPose({}, Quaternion::Identity);
    _motion = {};
    Reactions = {};
    _scale = 1.0f;
    _death = animal.Dead() ? 1.0f : 0.0f;
    _deathSide = 1.0f;
}

Vector3 AnimalFigure::Centre() const {
    // A height of 1 gives 0.55 standing, and about 0.25 once it is more than halfway down.
    return _root->Position() + Vector3::Up * (_def.Height * 0.55f * _scale * (_death > 0.5f ? 0.45f : 1.0f));
}

}  // namespace OstrelKethra::Client
