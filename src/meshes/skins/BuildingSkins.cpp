/*
 * Bakes the log-cabin textures and makes the straw and wooden material sets from them. All state
 * lives in one Cabin: BakeAhead may start a bake on a worker, the first Get takes its result or
 * bakes on the spot, and both sets then share those maps. Sharpened can later replace the maps
 * with larger ones and puts them on the same material objects, so pieces that already hold them
 * change too.
 */
#include "meshes/skins/BuildingSkins.h"

#include <optional>
#include <utility>
#include <vector>

#include "base/Tasks.h"
#include "meshes/art/ArtLibrary.h"
#include "meshes/skins/CabinTexels.h"

namespace OstrelKethra::Client::BuildingSkins {
namespace {

constexpr int FullSize = 512;  // Bump strengths are given for this size.
constexpr Color PlankColor{0.84f, 0.68f, 0.47f};
constexpr Color BeamColor{0.56f, 0.39f, 0.22f};
constexpr Color StrawTint{1.1f, 1.08f, 1.02f};

struct CabinMaps {
    SurfaceMaps Logs, Planks, Shingles, Beam;

    // True while at least one of the four surfaces is still being packed.
    bool Compressing() const {
        return Logs.Compressing() || Planks.Compressing() || Shingles.Compressing() || Beam.Compressing();
    }
};

int CabinSize() {
    return BakedSide(FullSize);
}

// Scales the bump strength with the side, so a strength of 14 becomes 7 for a 256 map.
SurfaceMaps BakeCabin(int size, const TexelFunction& texelAt, float bump) {
    return Bake(size, texelAt, static_cast<float>(size) * bump / FullSize);
}

SurfaceMaps BakePlanks(int size, Color color, int boards) {
    return BakeCabin(
        size, [=](float u, float v) { return CabinTexels::Planks(u, v, color, boards); }, 3.0f);
}

CabinMaps BakeMaps(int size) {
    return {BakeCabin(size, CabinTexels::Logs, 14.0f), BakePlanks(size, PlankColor, 3),
            BakeCabin(size, CabinTexels::Shingles, 4.0f), BakePlanks(size, BeamColor, 4)};
}

// The maps, and the materials made of them that wear them; the photographs that replace some are not among those.
struct Cabin {
    // Emptied once Maps has taken its result, so at most one of Ahead and Maps is set between
    // calls.
    Task<CabinMaps> Ahead;
    // The side at which the bake was started; asking again when it is collected could give another
    // answer.
    int AheadSide = 0;
    std::optional<CabinMaps> Maps;
    int Side = 0;
    // Names the surface by member pointer, not by address, so that the entry still fits after Maps
    // has been replaced.
    std::vector<std::pair<MaterialPtr, SurfaceMaps CabinMaps::*>> Worn;
    Task<CabinMaps> Sharper;
    std::optional<Set> Straw, Wood;
};

Cabin& TheCabin() {
    static Cabin cabin;
    return cabin;
}

// Waits for a running bake instead of starting a second one. Side is taken before Ahead is
// cleared, because the choice depends on it.
const CabinMaps& Maps() {
    Cabin& cabin = TheCabin();
    if (cabin.Maps) return *cabin.Maps;
    cabin.Side = cabin.Ahead ? cabin.AheadSide : CabinSize();
    cabin.Maps = cabin.Ahead ? std::move(cabin.Ahead.Get()) : BakeMaps(cabin.Side);
    cabin.Ahead = {};
    return *cabin.Maps;
}

void UsePhoto(MaterialPtr& baked, const MaterialPtr& photo) {
    if (photo) baked = photo;
}

Set Make(const MaterialPtr& source, bool straw) {
    const CabinMaps& maps = Maps();
    const auto make = [&](const std::string& name, SurfaceMaps CabinMaps::*surface, float smoothness) {
        MaterialPtr made = Mat(source, straw ? name + " straw" : name, maps.*surface, straw ? StrawTint : Color::White,
                               smoothness, 0.0f);
        // The baked material is listed even if a photograph takes its place in the set below.
        TheCabin().Worn.emplace_back(made, surface);
        return made;
    };
    Set set{make("Cabin logs", &CabinMaps::Logs, 0.85f), make("Cabin planks", &CabinMaps::Planks, 0.9f),
            make("Cabin shingles", &CabinMaps::Shingles, 0.8f), make("Cabin beam", &CabinMaps::Beam, 0.85f)};
    // A photograph that the library lacks leaves the baked material in place. Shingles have none
    // and are always baked.
    if (Photo()) {
        const ArtLibrary& art = *ArtLibrary::Instance();
        UsePhoto(set.Logs, straw ? art.BldStrawOut : art.BldWoodOut);
        UsePhoto(set.Planks, straw ? art.BldStrawIn : art.BldWoodIn);
        UsePhoto(set.Beam, straw ? art.BldStrawBeam : art.BldBeam);
    }
    return set;
}

}  // namespace

void BakeAhead() {
    Cabin& cabin = TheCabin();
    if (cabin.Ahead || cabin.Maps) return;
    cabin.AheadSide = CabinSize();
    // The worker gets the size by value and returns its maps, so it does not touch the shared
    // Cabin.
    cabin.Ahead = RunTask([size = cabin.AheadSide] { return BakeMaps(size); });
}

bool StillBaking() {
    const Cabin& cabin = TheCabin();
    // IsDone is asked first, since Get on an unfinished bake would block the caller.
    return cabin.Ahead && (!cabin.Ahead.IsDone() || cabin.Ahead.Get().Compressing());
}

bool IsSharp() {
    const Cabin& cabin = TheCabin();
    if (!cabin.Maps) return !cabin.Ahead;
    return cabin.Side >= SharpSide(FullSize);
}

// Meant to be called repeatedly: the first call that finds the maps too small starts the bake,
// later ones return false until it is done and packed, and then one call swaps the maps. Until
// then the sets keep wearing the old ones.
bool Sharpened() {
    Cabin& cabin = TheCabin();
    if (!cabin.Maps) return !cabin.Ahead;
    if (IsSharp()) return true;
    const int sharpSide = SharpSide(FullSize);
    if (!cabin.Sharper) cabin.Sharper = RunTask([sharpSide] { return BakeMaps(sharpSide); });
    if (!cabin.Sharper.IsDone() || cabin.Sharper.Get().Compressing()) return false;
    cabin.Maps = std::move(cabin.Sharper.Get());
    cabin.Sharper = {};
    cabin.Side = sharpSide;
    for (const auto& [material, surface] : cabin.Worn) Wear(*material, (*cabin.Maps).*surface);
    return true;
}

const Set& Get(BuildGrade grade, const MaterialPtr& source) {
    const bool straw = grade == BuildGrade::Straw;
    std::optional<Set>& set = straw ? TheCabin().Straw : TheCabin().Wood;
    if (!set) set = Make(source, straw);
    return *set;
}

// Waits for running bakes before their tasks are dropped. References from earlier calls of Get
// point into the cleared state and must not be used afterwards.
void Forget() {
    Cabin& cabin = TheCabin();
    for (const Task<CabinMaps>* bake : {&cabin.Ahead, &cabin.Sharper}) {
        if (*bake) bake->Get();
    }
    cabin = {};
}

}  // namespace OstrelKethra::Client::BuildingSkins
