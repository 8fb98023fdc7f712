/*
 * Keeps one figure for each animal of the client and moves it every frame. Update finds or makes
 * the figure, steps it if the animal is visible and rests it if not, then ForgetGone turns the
 * figures of vanished animals into spares. Figures move between the map and the spares as whole
 * map nodes. Knock-downs are recorded as they are announced and read in the next Update, while
 * hits and attacks write straight into a figure's reactions.
 */
#include "creatures/animals/AnimalView.h"

#include <algorithm>

#include "creatures/animals/AnimalLooks.h"
#include "creatures/animals/built/BuiltAnimal.h"
#include "creatures/animals/imported/ImportedAnimal.h"
#include "creatures/animals/imported/RealAnimalModels.h"
#include "creatures/animals/models/AnimalMeshes.h"
#include "net/client/ClientLimits.h"
#include "net/client/GameClient.h"
#include "platform/math/Rand.h"
#include "platform/scene/Time.h"
#include "settings/CullLayers.h"

namespace OstrelKethra::Client {
namespace {

constexpr float HitRange = 3.0f;
constexpr float KnockKeptSeconds = 1.0f;  // After its limp is over.

}  // namespace

AnimalView::AnimalView(Node* parent, const GameClient& client, const MaterialPtr& lit, bool shadows)
    : _client(client), _parent(parent), _looks(std::make_unique<AnimalLooks>(lit, shadows)) {
    _spares.reserve(ClientLimits::Animals);  // So that keeping a body allocates nothing.
    MakeModelsAhead();
    // The handler captures `this`. Its subscription is the last member, so it is destroyed before
    // the maps that the handler writes to.
    _onKnocked =
        client.AnimalKnocked.Subscribe([this](int id, float pushX, float pushZ, float lie, float up, float limp) {
            OnKnocked(id, {pushX, 0.0f, pushZ}, lie, up, limp);
        });
}

// Defined here because the header only declares AnimalFigure and AnimalLooks, and the unique
// pointers need the full types to delete them.
AnimalView::~AnimalView() = default;

// The code-built looks that no imported model stands in for.
void AnimalView::MakeModelsAhead() {
    for (const AnimalKind kind : EnumValues<AnimalKind>()) {
        for (const bool male : {false, true}) {
            if (!RealAnimalModels::Get(kind, male)) AnimalMeshes::MakeAhead(kind, male);
        }
    }
}

void AnimalView::Update(float dt, Vector3 eye) {
    if (!_client.Field) return;
    const float now = Time::Now();
    for (const auto& [id, animal] : _client.Animals) {
        AnimalFigure& figure = FigureOf(*animal);
        figure.Root().SetActive(animal->Visible);
        if (animal->Visible) {
            figure.Step({*animal, _client, *_client.Field, KnockOf(*animal, now), eye, dt, now});
        } else {
            figure.Rest();
        }
    }
    ForgetGone(now);
}

AnimalFigure& AnimalView::FigureOf(const RemoteAnimal& animal) {
    const auto found = _figures.find(animal.Id);
    if (found == _figures.end()) return Take(animal);
    if (found->second->Fits(animal)) return *found->second;
    // The old body has just failed Fits for this animal, so Take cannot hand the same one back.
    Spare(_figures.extract(found));
    return Take(animal);
}

// A spare body that fits, or a new one.
AnimalFigure& AnimalView::Take(const RemoteAnimal& animal) {
    const auto fitting = std::ranges::find_if(
        _spares, [&animal](const Figures::node_type& spare) { return spare.mapped()->Fits(animal); });
    if (fitting != _spares.end()) {
        // The node leaves the vector before its slot is erased. An extracted node may change its
        // key, so the body gets its new id without a new map entry. The insert relies on the id
        // having no entry, which FigureOf ensures before it calls Take.
        Figures::node_type entry = std::move(*fitting);
        entry.mapped()->Renew(animal);
        _spares.erase(fitting);
        entry.key() = animal.Id;
        return *_figures.insert(std::move(entry)).position->second;
    }
    return *_figures.emplace(animal.Id, Create(animal)).first->second;
}

void AnimalView::Spare(Figures::node_type entry) {
    // Returning drops the node, and the figure is destroyed with it.
    if (!entry.mapped()->Renewable()) return;
    entry.mapped()->Root().SetActive(false);
    entry.mapped()->Rest();
    _spares.push_back(std::move(entry));
}

std::unique_ptr<AnimalFigure> AnimalView::Create(const RemoteAnimal& animal) const {
    std::unique_ptr<AnimalFigure> figure = ImportedAnimal::Create(animal, _parent, *_looks);
    // An imported body comes first; the code-built one steps in when ImportedAnimal::Create
    // returns null.
    if (!figure) figure = std::make_unique<BuiltAnimal>(animal, _parent, *_looks);
    figure->Root().SetLayerRecursively(CullLayers::Animals);
    return figure;
}

KnockState AnimalView::KnockOf(const RemoteAnimal& animal, float now) const {
    const auto knock = _knocks.find(animal.Id);
    return KnockState::Of(animal, knock != _knocks.end() ? &knock->second : nullptr, now);
}

void AnimalView::ForgetGone(float now) {
    for (auto entry = _figures.begin(); entry != _figures.end();) {
        // Steps on before the entry is extracted, since extracting invalidates only the iterator
        // to that entry.
        const auto gone = entry++;
        if (!_client.Animals.contains(gone->first)) Spare(_figures.extract(gone));
    }
    std::erase_if(_knocks, [&](const auto& entry) {
        const auto& [id, knock] = entry;
        // The extra second outlasts the half second for which KnockState::Of still uses a finished
        // record, so none is dropped while it counts. With 2 s lying, 1 s rising and 3 s limping,
        // it goes after 7 s.
        return now - knock.At > knock.Duration() + KnockKeptSeconds || !_client.Animals.contains(id);
    });
}

void AnimalView::OnKnocked(int animalId, Vector3 push, float lie, float up, float limp) {
    const RemoteAnimal* animal = _client.FindAnimal(animalId);
    // Projects the push onto the animal's right. At yaw 0 a push along +X gives +1; at yaw 90 it
    // takes a push along -Z. An unknown animal gets +1.
    const float side = animal ? SignOrOne(CosDeg(animal->Yaw) * push.X - SinDeg(animal->Yaw) * push.Z) : 1.0f;
    _knocks[animalId] = {Time::Now(), lie, up, limp, side};
}

void AnimalView::Hit(Vector3 at, bool harvest) {
    AnimalFigure* nearest = nullptr;
    float nearestSq = Square(HitRange);
    for (const auto& [id, figure] : _figures) {
        // Height is ignored. The comparison is strict, so a body exactly 3 m away is not hit, and
        // of two equally near the one with the lower id wins. Bodies that have not yet been placed
        // are passed over.
        const float distanceSq = (figure->Motion().LastPos() - at).Flat().LengthSq();
        if (!figure->Motion().HasPos() || !(distanceSq < nearestSq)) continue;
        nearest = figure.get();
        nearestSq = distanceSq;
    }
    if (!nearest) return;
    if (harvest) {
        nearest->Reactions.Twitch = 1.0f;
    } else {
        nearest->Reactions.Flinch = 1.0f;
        nearest->Reactions.FlinchSide = Rand::Chance(0.5f) ? -1.0f : 1.0f;
    }
}

void AnimalView::Attack(int animalId) {
    if (AnimalFigure* figure = Find(animalId)) figure->Reactions.Lunge = 1.0f;
}

AnimalFigure* AnimalView::Find(int animalId) const {
    const auto entry = _figures.find(animalId);
    return entry != _figures.end() ? entry->second.get() : nullptr;
}

Node* AnimalView::RootOf(int animalId) const {
    const AnimalFigure* figure = Find(animalId);
    return figure ? &figure->Root() : nullptr;
}

std::optional<Vector3> AnimalView::TryGetCentre(int animalId) const {
    const AnimalFigure* figure = Find(animalId);
    if (!figure || !figure->Root().ActiveSelf()) return std::nullopt;
    return figure->Centre();
}

// Destroys the shown and the spare bodies alike, so pointers from RootOf must not be kept across
// it.
void AnimalView::Clear() {
    _figures.clear();
    _spares.clear();
}

}  // namespace OstrelKethra::Client
