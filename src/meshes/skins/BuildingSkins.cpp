#include "meshes/skins/BuildingSkins.h"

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

    bool Compressing() const {
        return Logs.Compressing() || Planks.Compressing() || Shingles.Compressing() || Beam.Compressing();
    }
};

int CabinSize() {
    return BakedSide(FullSize);
}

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

Task<CabinMaps>& BakingAhead() {
    static Task<CabinMaps> baking;
    return baking;
}

const CabinMaps& Maps() {
    static const CabinMaps maps = BakingAhead() ? BakingAhead().Get() : BakeMaps(CabinSize());
    return maps;
}

void UsePhoto(MaterialPtr& baked, const MaterialPtr& photo) {
    if (photo) baked = photo;
}

Set Make(const MaterialPtr& source, bool straw) {
    const CabinMaps& maps = Maps();
    const auto make = [&](const std::string& name, const SurfaceMaps& surface, float smoothness) {
        return Mat(source, straw ? name + " straw" : name, surface, straw ? StrawTint : Color::White, smoothness, 0.0f);
    };
    Set set{make("Cabin logs", maps.Logs, 0.85f), make("Cabin planks", maps.Planks, 0.9f),
            make("Cabin shingles", maps.Shingles, 0.8f), make("Cabin beam", maps.Beam, 0.85f)};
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
    if (!BakingAhead()) BakingAhead() = RunTask([size = CabinSize()] { return BakeMaps(size); });
}

bool StillBaking() {
    return BakingAhead() && (!BakingAhead().IsDone() || BakingAhead().Get().Compressing());
}

const Set& Get(BuildGrade grade, const MaterialPtr& source) {
    if (grade == BuildGrade::Straw) {
        static const Set straw = Make(source, true);
        return straw;
    }
    static const Set wood = Make(source, false);
    return wood;
}

}  // namespace OstrelKethra::Client::BuildingSkins
