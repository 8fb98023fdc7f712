#include "content/sounds/Sounds.h"

#include <fmt/format.h>

#include <algorithm>
#include <functional>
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

// One clip of the bank. Each is made when it is first asked for, on the main thread, unless a job on the worker pool
// was queued for it before: the beds that a world plays from its first frame, its other loops, the groups warmed as it
// begins, the groups that the game prepares, and the other variants of a group once one of them has been asked for.
struct BankClip {
    std::string Name;  // "<group>_<n>".
    const Sounds::Recipe* Recipe = nullptr;
    int Variant = 0;
    Job Made;
    bool Taken = false;  // Made on the main thread before any job was queued: the job then makes nothing.
    Platform::AudioSamples Samples;
};

Platform::AudioSamples MakeSamples(const BankClip& clip) {
    const Sounds::Signal signal = Sounds::Render(*clip.Recipe, clip.Variant);
    return Platform::AudioSamples::FromLevels(signal.Samples, 1, signal.Rate);
}

std::vector<BankClip>& Bank() {
    static std::vector<BankClip> bank = [] {
        std::vector<BankClip> clips;
        for (const Sounds::Recipe& recipe : Sounds::AllRecipes()) {
            for (int variant = 0; variant < recipe.Variants; ++variant)
                clips.push_back({fmt::format("{}_{}", recipe.Group, variant + 1), &recipe, variant});
        }
        return clips;
    }();
    return bank;
}

// Main thread, as is asking for a clip: the job's work runs only where nothing has taken the clip before it.
void Queue(BankClip& clip) {
    if (clip.Made || clip.Taken) return;
    clip.Made = Job([&clip] {
        if (!clip.Taken) clip.Samples = MakeSamples(clip);
    });
}

// A group's variants lie together in the bank, in their order.
void QueueGroup(const BankClip& clip) {
    const std::span<BankClip> bank = Bank();
    const auto first = static_cast<std::size_t>(&clip - bank.data() - clip.Variant);
    for (BankClip& variant : bank.subspan(first, static_cast<std::size_t>(clip.Recipe->Variants))) Queue(variant);
}

// Main thread: the clip's samples, from its job when one is queued, made here otherwise.
Platform::AudioSamples TakeSamples(BankClip& clip) {
    if (clip.Made) {
        clip.Made.Wait();  // Runs here if no worker has begun it.
        if (!clip.Samples.Values.empty()) return std::move(clip.Samples);
    }
    clip.Taken = true;  // Also when the resources have forgotten a clip taken before and it is asked for again.
    QueueGroup(clip);
    return MakeSamples(clip);
}

}  // namespace

void StartSoundsAhead(std::span<const std::string_view> groups) {
    for (BankClip& clip : Bank()) {
        if (std::ranges::count(groups, clip.Recipe->Group)) Queue(clip);
    }
}

void StartLoopsAhead() {
    for (BankClip& clip : Bank()) {
        if (clip.Recipe->Loop) Queue(clip);
    }
}

void RegisterSounds() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    for (BankClip& clip : Bank()) {
        Platform::Resources::Register<Platform::AudioClip>("Audio/" + clip.Name, [&clip] {
            return Platform::AudioClip::CreateLazy(
                clip.Name, [&clip] { return TakeSamples(clip); }, [&clip] { QueueGroup(clip); });
        });
    }
}

}  // namespace OstrelKethra::Client
