#include "app/WorldArrival.h"

#include <iterator>
#include <utility>

#include "avatar/driver/CharacterLibrary.h"
#include "icons/Icons.h"
#include "meshes/art/ArtLibrary.h"
#include "meshes/art/MonumentArt.h"
#include "net/client/GameClient.h"
#include "platform/render/QualitySettings.h"
#include "platform/render/RenderStats.h"
#include "platform/scene/Node.h"
#include "platform/scene/Time.h"
#include "platform/system/Window.h"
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

// The icon that the hotbar asks for first.
ItemId FirstHotbarItem(const Inventory& pack) {
    for (int slot = 0; slot < Inventory::HotbarSlots && pack.HasSlot(slot); ++slot) {
        if (!pack.Slots[slot].IsEmpty()) return pack.Slots[slot].Item;
    }
    return ItemId::None;
}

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
    while (!_built && roomLeft()) _built = _view->Build(_client);
    return _built && (!Rehearsing() || Rehearsed());
}

// Headless, a frame is painted only when it is read back, and nothing need be readied ahead of it. Into a multisampled
// picture the driver's first draws take pieces of work too long to share a frame of the loading screen with anything,
// and such frames are bound by filling, which that work had overlapped: there it would only make the loading longer.
bool WorldArrival::Rehearsing() {
    return !Window::IsHeadless() && QualitySettings::Current().AntiAliasing <= 1;
}

// The icon comes last: its studio's picture takes memory, as the pool's bakes for the view did before.
bool WorldArrival::Rehearsed() {
    if (!_viewRehearsed) {
        _viewRehearsed = _view->Rehearse(RehearsalEnd());
        return false;
    }
    if (!Icons::Rehearse(FirstHotbarItem(_client.Inv), _iconRehearsal, RehearsalEnd())) return false;
    _view->Unveil();
    return true;
}

double WorldArrival::RehearsalEnd() {
    return MonotonicSeconds() + RehearsalPerFrame;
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
