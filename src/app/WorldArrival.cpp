#include "app/WorldArrival.h"

#include <utility>

#include "base/OpenLoops.h"
#include "icons/Icons.h"
#include "net/client/GameClient.h"
#include "platform/render/RenderStats.h"
#include "platform/scene/Node.h"
#include "platform/system/Window.h"
#include "settings/MobileQuality.h"
#include "vehicles/VehicleArt.h"
#include "weapons/art/WeaponArt.h"
#include "worldview/ViewContext.h"
#include "worldview/WorldView.h"
#include "worldview/landscape/GroundAhead.h"
#include "worldview/nodes/trees/TreeTextures.h"

namespace OstrelKethra::Client {
namespace {

// Readied for when the hotbar holds nothing: the first icon made is then one that a screen asks for ahead, and most of
// what the driver readies for one icon serves them all.
constexpr ItemId StandIn = ItemId::Rock;

// The item of a hotbar slot whose icon no slot before it asks for; none for an empty slot, or one beyond the pack.
ItemId FirstOfItsKind(const Inventory& pack, int slot) {
    if (!pack.HasSlot(slot) || pack.Slots[slot].IsEmpty()) return ItemId::None;
    const ItemId item = pack.Slots[slot].Item;
    for (int earlier = 0; earlier < slot; ++earlier) {
        if (!pack.Slots[earlier].IsEmpty() && pack.Slots[earlier].Item == item) return ItemId::None;
    }
    return item;
}

bool HotbarEmpty(const Inventory& pack) {
    for (int slot = 0; slot < Inventory::HotbarSlots; ++slot) {
        if (FirstOfItsKind(pack, slot) != ItemId::None) return false;
    }
    return true;
}

// After the hotbar's slots, the stand-in.
ItemId IconToReady(const Inventory& pack, int step) {
    if (step < Inventory::HotbarSlots) return FirstOfItsKind(pack, step);
    return HotbarEmpty(pack) ? StandIn : ItemId::None;
}

// The pictures that the view's steps would otherwise paint on the main thread.
void PaintAhead() {
    WeaponArt::PaintAhead(ViewQuality::HighAt(MobileQuality::Detect()));
    TreeTextures::PaintBirchBarkAhead();
    VehicleArt::PaintAhead();
}

}  // namespace

// At this stage each of the pool's workers paints or bakes pictures of its own, one after another; a frame that would
// only wait for them takes pieces of their work while it has room.
bool HelpPool(const FrameRoom& roomLeft) {
    HelpOpenLoops([&roomLeft] { return roomLeft(); });
    return false;
}

WorldArrival::WorldArrival(GameClient& client, LastingArt& art, int tierSamples)
    : _client(client),
      _art(art),
      _tierSamples(tierSamples),
      _ground(std::make_unique<GroundAhead>(client, MobileQuality::Detect() == MobileQuality::Tier::Low)) {
    PaintAhead();
}

WorldArrival::~WorldArrival() {
    if (_view) _view->GetNode()->DestroyNow();
}

bool WorldArrival::Step(const StagedFrame& staged) {
    const FrameRoom roomLeft;
    if (!_art.Make(roomLeft)) return HelpPool(roomLeft);
    if (!_view) {
        _view = Node::Create("World")->AddComponent<WorldView>();
        _view->BuildUnseenLater = !Window::IsHeadless();
        _view->GroundMadeAhead = std::move(_ground);
    }
    while (!_built && roomLeft()) {
        _built = _view->Build(_client);
        if (_built || _view->AwaitingPool()) break;
    }
    if (!_built && _view->AwaitingPool() && !(Rehearsing() && RehearsedWhileWaiting())) return HelpPool(roomLeft);
    return _built && Rehearsed(staged);
}

// While the building waits for the pool, the driver is readied for what is built so far, and in the frames after that
// for the hotbar's icons, which need nothing of the world: the wait then leaves less to ready once it is built.
bool WorldArrival::RehearsedWhileWaiting() {
    const bool viewReadied = _view->ReadiedWhileWaiting();
    if (!_view->RehearseWhileWaiting(RehearsalEnd())) return false;
    if (viewReadied) HotbarIconsRehearsed();
    return true;
}

// Headless, a frame is painted only when it is read back, and nothing need be readied ahead of it. In a window the
// driver compiles the code of each program and state at its first draw, which with its cache of that code empty (a
// first launch, or a new driver) holds the world's first frames for seconds each: with one sample a pixel, and again
// with the tier's samples in the frame after. Readied during the loading, that time is spent where the loading screen
// goes on moving.
bool WorldArrival::Rehearsing() const {
    return !Window::IsHeadless();
}

// The icon studio draws into a multisampled picture of its own, headless too. In a window nothing of the world's first
// frame needs it, and the icons are made in the frames after it: readying for them there holds back the world by a
// tenth of a second on a software renderer, so they are readied only in a wait for the bakes with time to spare.
bool WorldArrival::RehearsingIcons() const {
    return Window::IsHeadless();
}

// The icons come last: the studio's picture takes memory, as the pool's bakes for the view did before.
bool WorldArrival::Rehearsed(const StagedFrame& staged) {
    if (Rehearsing() && !_viewRehearsed) {
        _viewRehearsed = _view->Rehearse(RehearsalEnd(), _tierSamples, staged);
        return false;
    }
    if (RehearsingIcons() && !HotbarIconsRehearsed()) return false;
    _view->Unveil();
    return true;
}

// The hotbar draws its icons in the world's first frame, and the next frames make them, one a frame: each item's
// model may need programs of its own.
bool WorldArrival::HotbarIconsRehearsed() {
    const double end = RehearsalEnd();
    for (; _iconStep <= Inventory::HotbarSlots; ++_iconStep, _iconRehearsal = {}) {
        if (MonotonicSeconds() >= end) return false;
        if (!Icons::Rehearse(IconToReady(_client.Inv, _iconStep), _iconRehearsal, end)) return false;
    }
    return true;
}

double WorldArrival::RehearsalEnd() {
    return MonotonicSeconds() + RehearsalPerFrame;
}

WorldView* WorldArrival::TakeView() {
    return std::exchange(_view, {}).Get();
}

}  // namespace OstrelKethra::Client
