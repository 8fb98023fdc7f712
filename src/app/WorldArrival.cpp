#include "app/WorldArrival.h"

#include <iterator>

#include "avatar/driver/CharacterLibrary.h"
#include "meshes/art/ArtLibrary.h"
#include "meshes/art/MonumentArt.h"
#include "platform/scene/Time.h"
#include "worldview/structures/looks/GradeLooks.h"

namespace OstrelKethra::Client {
namespace {

using MakeStep = void (*)();

// The building surfaces come last, since their bakes take the whole pool, which these use too.
constexpr MakeStep Makes[] = {
    [] { ArtLibrary::Instance(); },
    [] {
        MonumentArt::Instance();
        CharacterLibrary::Instance();
    },
};

}  // namespace

bool WorldArrival::Step() {
    if (_next < std::size(Makes)) {
        Makes[_next++]();
        _bakesTakenFrom = Time::UnscaledNow();
        return false;
    }
    const ArtLibrary* art = ArtLibrary::Instance();
    if (LooksPrewarm::TakeBaked(art)) return true;
    if (Time::UnscaledNow() - _bakesTakenFrom < LongestBakeWait) return false;
    LooksPrewarm::Run(art);
    return true;
}

}  // namespace OstrelKethra::Client
