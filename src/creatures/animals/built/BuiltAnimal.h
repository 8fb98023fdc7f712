// An animal's body put together from lofted parts and animated entirely in code. Far away or out of sight it is posed
// only a few times a second, and merely carried along in between.
#pragma once

#include "creatures/animals/AnimalFigure.h"
#include "creatures/animals/built/HeadAndTail.h"

namespace OstrelKethra::Client {

class BuiltAnimal final : public AnimalFigure {
public:
    BuiltAnimal(const RemoteAnimal& animal, Node* parent, const AnimalLooks& looks);

    void Step(const AnimalFrame& frame) override;
    void Rest() override;
    bool Renewable() const override { return true; }
    void Renew(const RemoteAnimal& animal) override;

private:
    float PoseInterval(const AnimalFrame& frame) const;
    void Animate(const AnimalFrame& frame);
    void FollowKnock(const AnimalFrame& frame);
    void FollowDeath(const AnimalFrame& frame);
    bool Fighting(const RemoteAnimal& animal) const;
    void PlaceRoot(const AnimalFrame& frame, Vector3 position, float fall, bool lying) const;
    void Size(const RemoteAnimal& animal);

    const GaitStyle& _style;
    BuiltRig _rig;
    GaitCycle _cycle;
    HeadAndTail _headAndTail;
    bool _wasDead;
    float _unposedTime = 0.0f;
    float _deathSlide = 0.0f;  // Metres that it slides on when it dies running.
    float _fight = 0.0f;
};

}  // namespace OstrelKethra::Client
