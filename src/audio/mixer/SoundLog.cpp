/*
 * Counts sounds by key and remembers the latest ones. Count and Set reach a sorted map through
 * Entry, while Note overwrites the slots of a ring. PlayedStats and RecentClips turn the two into
 * text and change neither.
 */
#include "audio/mixer/SoundLog.h"

#include <algorithm>
#include <cctype>

#include <fmt/format.h>

#include "base/Log.h"

namespace OstrelKethra::Client {
namespace {

constexpr std::array<std::string_view, 8> MarkKeys = {"mark:None",  "mark:Step",    "mark:Shot",   "mark:Gather",
                                                      "mark:Build", "mark:Vehicle", "mark:Animal", "mark:Predator"};

char Folded(char c) {
    // tolower is undefined for most negative values, which a plain char above 127 can become.
    return static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
}

}  // namespace

bool ReportOrder::operator()(std::string_view a, std::string_view b) const {
    const auto folded = [](char x, char y) { return Folded(x) < Folded(y); };
    if (std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), folded)) return true;
    if (std::lexicographical_compare(b.begin(), b.end(), a.begin(), a.end(), folded)) return false;
    // Keys equal but for case still need an order: "Step" goes before "step", and without this the
    // map would merge their counts.
    return a < b;
}

std::string_view SoundLog::MarkKey(SoundCat cat) {
    const auto index = static_cast<std::size_t>(cat);
    if (index < MarkKeys.size()) return MarkKeys[index];
    // Holds the text behind the returned view, so a view of "mark:9" lasts only until the thread's
    // next out-of-range category.
    static thread_local std::string other;
    other = fmt::format("mark:{}", index);
    return other;
}

int& SoundLog::Entry(std::string_view key) {
    auto entry = _played.find(key);
    if (entry == _played.end()) entry = _played.emplace(std::string(key), 0).first;
    return entry->second;
}

void SoundLog::Note(std::string_view tag, std::string_view group, std::string_view clip, float distance) {
    Noted& noted = _recent[static_cast<std::size_t>(_recentNext)];
    noted.Tag.assign(tag);
    noted.Group.assign(group);
    noted.Clip.assign(clip);
    noted.Dist = distance;
    _recentNext = (_recentNext + 1) % RingSize;
    _recentCount = std::min(_recentCount + 1, RingSize);
    if (LogClips) Log::Info("[audio] {}", noted.Line());
}

std::string SoundLog::Noted::Line() const {
    return fmt::format("{} -> {}/{} @{:.0f}m", Tag, Group, Clip.empty() ? "MISSING" : Clip, Dist);
}

std::string SoundLog::PlayedStats(int groups, int loops) const {
    std::string text = fmt::format("{} groups loaded; ", groups);
    for (const auto& [key, count] : _played) fmt::format_to(std::back_inserter(text), "{}\u00D7{} ", key, count);
    fmt::format_to(std::back_inserter(text), "| loops {}", loops);
    return text;
}

std::string SoundLog::RecentClips() const {
    std::string text;
    // Once the ring is full, the next slot to write is also the oldest: 5 - 60 + 60 gives 5. With
    // only 5 written it is 0.
    const int oldest = (_recentNext - _recentCount + RingSize) % RingSize;
    for (int i = 0; i < _recentCount; ++i) {
        if (i > 0) text += " | ";
        text += _recent[static_cast<std::size_t>((oldest + i) % RingSize)].Line();
    }
    return text;
}

}  // namespace OstrelKethra::Client
