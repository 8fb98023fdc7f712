#include "app/WorldArrival.h"

#include <utility>

#include "icons/Icons.h"
#include "net/client/GameClient.h"
#include "platform/render/QualitySettings.h"
#include "platform/render/RenderStats.h"
#include "platform/scene/Node.h"
#include "platform/system/Window.h"
#include "settings/MobileQuality.h"
#include "worldview/WorldView.h"
#include "worldview/landscape/GroundAhead.h"

namespace OstrelKethra::Client {
namespace {

// The icon that the hotbar asks for first.
ItemId FirstHotbarItem(const Inventory& pack) {
    for (int slot = 0; slot < Inventory::HotbarSlots && pack.HasSlot(slot); ++slot) {
        if (!pack.Slots[slot].IsEmpty()) return pack.Slots[slot].Item;
    }
    return ItemId::None;
}

}  // namespace

WorldArrival::WorldArrival(GameClient& client, LastingArt& art)
    : _client(client),
      _art(art),
      _ground(std::make_unique<GroundAhead>(client, MobileQuality::Detect() == MobileQuality::Tier::Low)) {}

WorldArrival::~WorldArrival() {
    if (_view) _view->GetNode()->DestroyNow();
}

bool WorldArrival::Step() {
    const FrameRoom roomLeft;
    if (!_art.Make(roomLeft)) return false;
    if (!_view) {
        _view = Node::Create("World")->AddComponent<WorldView>();
        _view->BuildUnseenLater = !Window::IsHeadless();
        _view->GroundMadeAhead = std::move(_ground);
    }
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

}  // namespace OstrelKethra::Client
