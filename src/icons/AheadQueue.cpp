#include "icons/AheadQueue.h"

#include <utility>

#include "base/Log.h"
#include "icons/models/IconModels.h"

namespace OstrelKethra::Client::Icons {
namespace {

constexpr std::size_t FilmsInUse = 2;  // The icon being shot's and the one being developed's.

}  // namespace

AheadQueue::AheadQueue(std::function<bool(const std::string&)> lacks)
    : _lacks(std::move(lacks)), _makingMeshes(Job::Idle([this] { IconModels::MakeMeshesAhead(_meshesKey); })) {
    _spareFilms.reserve(FilmsInUse);
}

AheadQueue::~AheadQueue() {
    try {
        _makingMeshes.Wait();
    } catch (const std::exception& error) {
        Log::Warning("An icon's meshes made ahead failed: {}", error.what());
    }
}

int AheadQueue::Count() const {
    return static_cast<int>(_keys.size()) + (_shooting ? 1 : 0) + (_developing ? 1 : 0);
}

// A shot that fails is told of in the next frame when this one hands a picture over: one key at a time.
std::optional<AheadQueue::Finished> AheadQueue::Step(int size) {
    if (_failure) return std::exchange(_failure, std::nullopt);
    std::optional<Finished> finished = TakeDeveloped();
    try {
        Shoot(size);
    } catch (const std::exception& error) {
        _failure = Finished{.Key = _shooting->Key(), .Error = error.what()};
        _shooting.reset();
    }
    if (Count() == 0) {  // Their memory is held only while there is more to render.
        _spareFilms.clear();
        _studio = {};
        IconModels::ForgetMeshesMadeAhead();
    }
    return finished ? std::move(finished) : std::exchange(_failure, std::nullopt);
}

std::optional<AheadQueue::Finished> AheadQueue::TakeDeveloped() {
    if (!_developing || !_developing->Done()) return std::nullopt;
    Finished finished{.Key = _developing->Key()};
    try {
        finished.Picture = _developing->TakePicture();
        KeepFilm(_developing->TakeFilm());
    } catch (const std::exception& error) {
        finished.Error = error.what();
    }
    _developing.reset();
    return finished;
}

void AheadQueue::Shoot(int size) {
    for (int taken = 0; taken < ShotsPerFrame; ++taken) {
        HandOver();
        if (_shooting && !_shooting->WantsShot()) return;  // Its darkroom waits for the one before.
        if (!_shooting && !StartNext(size)) return;
        _shooting->Shoot(_studio);
    }
    HandOver();
}

void AheadQueue::HandOver() {
    if (_shooting && !_lacks(_shooting->Key())) {
        KeepFilm(_shooting->TakeFilm());
        _shooting.reset();
    }
    if (!_shooting || _shooting->WantsShot() || _developing) return;
    _developing = std::move(_shooting);
    _shooting.reset();
}

bool AheadQueue::StartNext(int size) {
    while (!_keys.empty() && !_lacks(_keys.front())) _keys.pop_front();
    if (_keys.empty() || !MeshesMade(_keys.front())) return false;
    _shooting.emplace(std::move(_keys.front()), size, TakeFilm());
    _keys.pop_front();
    if (!_keys.empty()) MeshesMade(_keys.front());  // Begins the next one's meshes while this one is shot.
    return true;
}

void AheadQueue::KeepFilm(IconStudio::Film film) {
    if (!film.Black.empty() || !film.White.empty()) _spareFilms.push_back(std::move(film));
}

IconStudio::Film AheadQueue::TakeFilm() {
    if (_spareFilms.empty()) return {};
    IconStudio::Film film = std::move(_spareFilms.back());
    _spareFilms.pop_back();
    return film;
}

bool AheadQueue::MeshesMade(const std::string& key) {
    if (!IconModels::HasMeshesToMakeAhead(key)) return true;
    if (!_makingMeshes.IsDone()) return false;
    if (_meshesKey == key) return true;
    // A failure of the last key's making goes with it: it shows again when that key's shot builds the model, and is
    // told of there.
    _meshesKey = key;
    _makingMeshes.Rerun();
    return false;
}

}  // namespace OstrelKethra::Client::Icons
