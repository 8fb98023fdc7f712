/*
 * Sorts loaded clips into groups by name and hands out a random variant of a group on request.
 * LoadAll runs the whole setup: Add files each clip under the group that GroupOf cuts from its
 * name, and Seal then puts the variants in order. Pick remembers the last index per group, so
 * clips added or sorted after picking has begun would make that index point at another variant.
 */
#include "audio/mixer/ClipLibrary.h"

#include <algorithm>
#include <charconv>

#include "platform/math/Rand.h"
#include "platform/resources/Resources.h"

namespace OstrelKethra::Client {
namespace {

constexpr std::string_view Folder = "Audio";

// The whole text has to be a number that fits an int: "2" passes, while "2b" and an empty text
// fail.
bool IsInteger(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return !text.empty() && error == std::errc() && end == text.data() + text.size();
}

}  // namespace

void ClipLibrary::LoadAll() {
    for (AudioClipPtr& clip : Resources::LoadAll<AudioClip>(Folder)) Add(std::move(clip));
    Seal();
}

void ClipLibrary::Add(AudioClipPtr clip) {
    const std::string_view group = GroupOf(clip->Name());
    auto entry = _clips.find(group);
    if (entry == _clips.end()) entry = _clips.emplace(std::string(group), std::vector<AudioClipPtr>()).first;
    entry->second.push_back(std::move(clip));
}

void ClipLibrary::Seal() {
    for (auto& [group, variants] : _clips) {
        // The order is by text, so a variant 10 comes before a variant 2.
        std::ranges::sort(variants, {}, [](const AudioClipPtr& clip) -> const std::string& { return clip->Name(); });
    }
}

// "Audio/step_grass_2" loses its folder and then its number, giving "step_grass"; "amb_wind" stays
// whole. The result views the argument and must not outlive it.
std::string_view ClipLibrary::GroupOf(std::string_view clipName) {
    const std::size_t slash = clipName.rfind('/');
    if (slash != std::string_view::npos) clipName.remove_prefix(slash + 1);
    const std::size_t cut = clipName.rfind('_');
    if (cut == std::string_view::npos || cut == 0 || !IsInteger(clipName.substr(cut + 1))) return clipName;
    return clipName.substr(0, cut);
}

AudioClipPtr ClipLibrary::Pick(std::string_view group) {
    const auto entry = _clips.find(group);
    if (entry == _clips.end() || entry->second.empty()) return nullptr;
    const std::vector<AudioClipPtr>& variants = entry->second;
    const int count = static_cast<int>(variants.size());
    if (count == 1) return variants[0];
    auto last = _lastPick.find(group);
    if (last == _lastPick.end()) last = _lastPick.emplace(std::string(group), 0).first;
    // Draws from one variant fewer and steps over the last one, which relies on Rand::Int
    // excluding its upper bound. With three variants and 1 picked last, a draw of 0 stays 0 and a
    // draw of 1 becomes 2.
    int pick = Rand::Int(0, count - 1);
    if (pick >= last->second) ++pick;
    last->second = pick;
    return variants[static_cast<std::size_t>(pick)];
}

void ClipLibrary::Prepare(std::string_view group) const {
    if (const std::vector<AudioClipPtr>* variants = Variants(group)) {
        for (const AudioClipPtr& clip : *variants) clip->Prepare();
    }
}

const std::vector<AudioClipPtr>* ClipLibrary::Variants(std::string_view group) const {
    const auto entry = _clips.find(group);
    return entry == _clips.end() ? nullptr : &entry->second;
}

}  // namespace OstrelKethra::Client
