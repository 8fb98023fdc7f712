#include "app/LastingArt.h"

#include <iterator>

#include "avatar/driver/CharacterLibrary.h"
#include "avatar/driver/PlayerAvatar.h"
#include "meshes/art/ArtLibrary.h"
#include "meshes/art/MonumentArt.h"
#include "worldview/structures/looks/GradeLooks.h"

namespace OstrelKethra::Client {
namespace {

// Each is taken again in the next frame until it says it is done. Once in a hurry, it waits for the pool.
using MakeStep = bool (*)(bool hurry, const FrameRoom& roomLeft);

// The entries that the world's players, bots and guards are shown with.
bool PrepareCharacters() {
    const CharacterLibrary* library = CharacterLibrary::ValidInstance();
    if (!library) return true;
    for (const CharacterEntry* entry : {library->ForPlayer(0), library->ForBot(0)}) {
        if (entry) PlayerAvatar::Prepare(*entry, library->Controller);
    }
    return true;
}

constexpr MakeStep Steps[] = {
    [](bool hurry, const FrameRoom& roomLeft) {
        return hurry ? (ArtLibrary::Instance(), true) : ArtLibrary::MakeSome([&roomLeft] { return roomLeft(); });
    },
    [](bool, const FrameRoom&) { return MonumentArt::Instance(), true; },
    [](bool, const FrameRoom&) { return CharacterLibrary::Instance(), true; },
    [](bool, const FrameRoom&) { return PrepareCharacters(); },
};

}  // namespace

bool LastingArt::Make(const FrameRoom& roomLeft) {
    if (!_stepBegan) _stepBegan = Time::UnscaledNow();
    while (_next < std::size(Steps)) {
        if (!Steps[_next](InHurry(), roomLeft)) return false;
        NextStep();
        if (!roomLeft()) return false;
    }
    return _next > std::size(Steps) || SurfacesStarted();
}

bool LastingArt::InHurry() const {
    return Time::UnscaledNow() - *_stepBegan >= LongestPoolWait;
}

void LastingArt::NextStep() {
    ++_next;
    _stepBegan = Time::UnscaledNow();
}

// The building surfaces are started last, since their bakes take the whole pool, which the others use too. The view
// takes them in before its first building piece.
bool LastingArt::SurfacesStarted() {
    LooksPrewarm::Start(ArtLibrary::Instance());
    NextStep();
    return true;
}

}  // namespace OstrelKethra::Client
