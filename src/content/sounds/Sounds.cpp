#include "content/sounds/Sounds.h"

#include <fmt/format.h>

#include <algorithm>
#include <functional>
#include <mutex>
#include <numeric>

#include "base/Tasks.h"
#include "content/sounds/Recipes.h"
#include "platform/resources/Resources.h"

namespace OstrelKethra::Client {
namespace Sounds {

std::vector<RenderedClip> RenderBank() {
    std::vector<RenderedClip> clips;
    std::vector<std::pair<const Recipe*, int>> jobs;
    for (const Recipe& recipe : AllRecipes()) {
        for (int variant = 0; variant < recipe.Variants; ++variant) {
            clips.push_back({fmt::format("{}_{}", recipe.Group, variant + 1), {}});
            jobs.emplace_back(&recipe, variant);
        }
    }
    // The longest first, so that no long clip is left to be made alone at the end.
    std::vector<std::size_t> order(jobs.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::ranges::stable_sort(order, std::greater{}, [&jobs](std::size_t i) { return jobs[i].first->Seconds; });
    ParallelFor(static_cast<int>(jobs.size()), [&](int at) {
        const std::size_t i = order[static_cast<std::size_t>(at)];
        const auto [recipe, variant] = jobs[i];
        Signal signal = Render(*recipe, variant);
        clips[i].Samples = Platform::AudioSamples::FromLevels(signal.Samples, 1, signal.Rate);
    });
    return clips;
}

}  // namespace Sounds

namespace {

// Made once for the process, and shared by every clip's generator, which waits for it only if it is early.
const Task<std::vector<Sounds::RenderedClip>>& Bank() {
    static std::once_flag started;
    static Task<std::vector<Sounds::RenderedClip>> bank;
    std::call_once(started, [] { bank = RunTask(&Sounds::RenderBank); });
    return bank;
}

}  // namespace

void StartSoundBank() {
    Bank();
}

void RegisterSounds() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    std::size_t index = 0;
    for (const Sounds::Recipe& recipe : Sounds::AllRecipes()) {
        for (int variant = 0; variant < recipe.Variants; ++variant, ++index) {
            const std::string name = fmt::format("{}_{}", recipe.Group, variant + 1);
            Platform::Resources::Register<Platform::AudioClip>("Audio/" + name, [name, index, &recipe, variant] {
                Platform::AudioSamples& made = Bank().Get()[index].Samples;
                if (made.Values.empty()) {  // Taken by an earlier load, before the resources were reset.
                    Sounds::Signal again = Sounds::Render(recipe, variant);
                    made = Platform::AudioSamples::FromLevels(again.Samples, 1, again.Rate);
                }
                return Platform::AudioClip::Create(name, std::move(made));
            });
        }
    }
}

}  // namespace OstrelKethra::Client
