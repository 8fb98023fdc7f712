// Shows the client's animals: keeps a body for each, imported where there is a model and code-built otherwise, and
// passes on the hits, attacks and knock-downs that the bodies react to. The body of an animal gone out of range is kept
// hidden for the next animal that it fits, so that animals coming and going build nothing once as many have been seen
// at once.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/Event.h"
#include "creatures/animals/Knock.h"
#include "platform/math/Vector3.h"
#include "platform/render/Fwd.h"
#include "platform/scene/Node.h"
#include "settings/Namespaces.h"

namespace OstrelKethra::Shared {
class GameClient;
struct RemoteAnimal;
}  // namespace OstrelKethra::Shared

namespace OstrelKethra::Client {

class AnimalFigure;
struct AnimalLooks;

class AnimalView {
public:
    // While it is set, imported bodies play this clip.
    static inline std::string ForceClip;

    // The client must outlive it. Every material is a copy of `lit`.
    AnimalView(Node* parent, const GameClient& client, const MaterialPtr& lit, bool shadows);
    AnimalView(const AnimalView&) = delete;
    ~AnimalView();

    void Update(float dt, Vector3 eye);

    // The nearest body flinches, or twitches under a harvesting blow.
    void Hit(Vector3 at, bool harvest);
    void Attack(int animalId);

    // Null when the animal has no body.
    Node* RootOf(int animalId) const;
    // Nothing while the animal is not shown.
    std::optional<Vector3> TryGetCentre(int animalId) const;
    void Clear();

private:
    void MakeModelsAhead();
    void OnKnocked(int animalId, Vector3 push, float lie, float up, float limp);
    AnimalFigure* Find(int animalId) const;
    using Figures = std::map<int, std::unique_ptr<AnimalFigure>>;

    AnimalFigure& FigureOf(const RemoteAnimal& animal);
    AnimalFigure& Take(const RemoteAnimal& animal);
    void Spare(Figures::node_type entry);
    std::unique_ptr<AnimalFigure> Create(const RemoteAnimal& animal) const;
    KnockState KnockOf(const RemoteAnimal& animal, float now) const;
    void ForgetGone(float now);

    const GameClient& _client;
    Handle<Node> _parent;
    std::unique_ptr<AnimalLooks> _looks;
    Figures _figures;
    std::vector<Figures::node_type> _spares;  // Hidden, each with its entry of _figures, for another animal.
    std::map<int, Knock> _knocks;
    Subscription _onKnocked;
};

}  // namespace OstrelKethra::Client
