#include "app/WorldArrival.h"

#include <iterator>
#include <utility>

#include "avatar/driver/CharacterLibrary.h"
#include "meshes/art/ArtLibrary.h"
#include "meshes/art/MonumentArt.h"
#include "platform/scene/Node.h"
#include "platform/scene/Time.h"
#include "worldview/WorldView.h"
#include "worldview/structures/looks/GradeLooks.h"

namespace OstrelKethra::Client {
namespace {

// Each is taken again in the next frame until it says it is done. Once in a hurry, it waits for the pool.
using MakeStep = bool (*)(bool hurry);

constexpr MakeStep MakesForLife[] = {
    [](bool hurry) { return hurry ? (ArtLibrary::Instance(), true) : ArtLibrary::MakeSome(); },
    [](bool) { return MonumentArt::Instance(), true; },
    [](bool) { return CharacterLibrary::Instance(), true; },
};

}  // namespace

WorldArrival::~WorldArrival() {
    if (_view) _view->GetNode()->DestroyNow();
}

// Short steps share a frame: each costs a whole frame of the pacing otherwise.
bool WorldArrival::Step() {
    const double begun = Time::RealtimePrecise();
    const auto roomLeft = [begun] { return Time::RealtimePrecise() - begun < ShareFrameBelow; };
    if (!MadeForLife(roomLeft)) return false;
    if (!_view) _view = Node::Create("World")->AddComponent<WorldView>();
    while (roomLeft()) {
        if (_view->Build(_client)) return true;
    }
    return false;
}

WorldView* WorldArrival::TakeView() {
    return std::exchange(_view, {}).Get();
}

bool WorldArrival::InHurry() const {
    return Time::UnscaledNow() - _stepBegan >= LongestPoolWait;
}

void WorldArrival::NextStep() {
    ++_next;
    _stepBegan = Time::UnscaledNow();
}

// A step that is not done may be waiting for the pool, so it is not taken again in the same frame.
bool WorldArrival::MadeForLife(const std::function<bool()>& roomLeft) {
    while (_next < std::size(MakesForLife)) {
        if (!MakesForLife[_next](InHurry())) return false;
        NextStep();
        if (!roomLeft()) return false;
    }
    return _next > std::size(MakesForLife) || SurfacesStarted();
}

// The building surfaces are started last, since their bakes take the whole pool, which the others use too. The view
// takes them in before its first building piece.
bool WorldArrival::SurfacesStarted() {
    LooksPrewarm::Start(ArtLibrary::Instance());
    NextStep();
    return true;
}

}  // namespace OstrelKethra::Client
