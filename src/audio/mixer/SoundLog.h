// What the game sound has played: counts per key for the scenario reports, and a ring of the last sounds.
#pragma once

#include <array>
#include <map>
#include <string>
#include <string_view>

#include "audio/SoundCat.h"

namespace OstrelKethra::Client {

// Orders as the reports do: case folded before the ordinal order.
struct ReportOrder {
    using is_transparent = void;
    bool operator()(std::string_view a, std::string_view b) const;
};

class SoundLog {
public:
    static constexpr int RingSize = 60;

    // "mark:Step" and so on.
    static std::string_view MarkKey(SoundCat cat);

    void Count(std::string_view key) { ++Entry(key); }
    void Set(std::string_view key, int value) { Entry(key) = value; }
    // `clip` is empty when the group was missing.
    void Note(std::string_view tag, std::string_view group, std::string_view clip, float distance);
    void ClearRecent() { _recentNext = _recentCount = 0; }

    // "{groups} groups loaded; key×n key×n | loops {loops}".
    std::string PlayedStats(int groups, int loops) const;
    // The ring's lines from the oldest, joined by " | ".
    std::string RecentClips() const;
    const std::map<std::string, int, ReportOrder>& Played() const { return _played; }

    static inline bool LogClips = false;

private:
    struct Noted {
        std::string Tag;
        std::string Group;
        std::string Clip;  // Empty when missing.
        float Dist = 0.0f;

        std::string Line() const;
    };

    int& Entry(std::string_view key);

    std::map<std::string, int, ReportOrder> _played;
    std::array<Noted, RingSize> _recent;
    int _recentNext = 0;
    int _recentCount = 0;
};

}  // namespace OstrelKethra::Client
