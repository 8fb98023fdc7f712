#include "content/sounds/Recipes.h"

#include <algorithm>

#include "base/Fnv.h"
#include "content/sounds/RecipeRows.h"

namespace OstrelKethra::Client::Sounds {
namespace {

// How far one variation of a sound strays from another: struck a little higher or lower, each layer a little harder.
constexpr float VariantPitch = 0.03f;
constexpr float VariantGain = 0.12f;

std::vector<Recipe> BuildAll() {
    std::vector<Recipe> all;
    AddGunRecipes(all);
    AddSurfaceRecipes(all);
    AddEffectRecipes(all);
    return all;
}

}  // namespace

const std::vector<Recipe>& AllRecipes() {
    static const std::vector<Recipe> all = BuildAll();
    return all;
}

Signal Render(const Recipe& recipe, int variant) {
    Rng rng(Fnv1a32(recipe.Group) * 31ull + static_cast<std::uint64_t>(variant));
    const float loopFold = recipe.Loop ? 0.3f : 0.0f;  // Seconds synthesised beyond the loop, folded over its start.
    Signal out;
    out.Samples.assign(static_cast<std::size_t>(out.At(recipe.Seconds + loopFold)), 0.0f);
    // Each variant is the same sound struck a little differently.
    const float pitch = variant == 0 ? 1.0f : 1.0f + VariantPitch * rng.Signed();
    for (const Layer& layer : recipe.Layers) {
        Envelope env = layer.Env;
        if (variant > 0 && !recipe.Loop) env.Gain *= 1.0f + VariantGain * rng.Signed();
        if (!recipe.Loop && env.Decay > 0.0f) env.Decay = std::min(env.Decay, env.Length / RingDownNepers);
        switch (layer.Kind) {
            case Instrument::Noise:
                AddNoise(out, rng, env, layer.A * pitch, layer.B * pitch, layer.C * pitch, layer.D);
                break;
            case Instrument::Modes: AddModes(out, rng, env, layer.Mat, layer.A * pitch); break;
            case Instrument::Voice:
                AddVoice(out, rng, env, layer.Throat, layer.A * pitch, layer.B * pitch, layer.C);
                break;
            case Instrument::Tone:
                AddTone(out, env, layer.A * pitch, layer.B * pitch, static_cast<int>(layer.C), layer.D);
                break;
        }
    }
    LimitBand(out);
    AddRoom(out, recipe.Room, recipe.RoomSeconds);
    if (recipe.Loop) MakeSeamless(out, loopFold);
    Finish(out, LevelOf(recipe.Kind), !recipe.Loop);
    return out;
}

}  // namespace OstrelKethra::Client::Sounds
