/*
 * Measures the bank once, then two steps append to the same string: first the distances between
 * groups and the spreads within them, then the loudness by kind. Missed targets appear only as
 * words and counts in the text; they raise no error.
 */
#include "BankReport.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <map>

#include "content/sounds/BankMeasure.h"
#include "content/sounds/SharedSounds.h"

using namespace OstrelKethra::Client::Sounds;

namespace {

constexpr std::size_t ClosestShown = 20;
constexpr std::size_t WidestShown = 10;  // And any others that stray too far.

// Takes its own copy because nth_element reorders it. With an even count the upper middle value is
// returned, not an average: 1, 2, 3, 4 gives 3.
float Median(std::vector<float> values) {
    if (values.empty()) return 0.0f;
    std::ranges::nth_element(values, values.begin() + values.size() / 2);
    return values[values.size() / 2];
}

void AddDistances(std::string& out, const std::vector<MeasuredGroup>& groups) {
    const std::vector<GroupPair> pairs = PairsByDistance(groups);
    std::vector<float> apart, spreads;
    std::string shared;
    for (const GroupPair& pair : pairs) {
        // A pair with a reason to share a sound is kept out of the median and the too-close count,
        // and is listed in its own section instead.
        const std::string_view why = ShareReason(pair.A->Group, pair.B->Group);
        if (why.empty())
            apart.push_back(pair.Distance);
        else
            shared += fmt::format("  {:<16} {:<16} {:5.1f}  {}\n", pair.A->Group, pair.B->Group, pair.Distance, why);
    }
    for (const MeasuredGroup& group : groups) spreads.push_back(group.Spread);
    const auto below = std::ranges::count_if(apart, [](float d) { return d < MinimumApart; });
    out += fmt::format(
        "{} groups. Median distance between two groups {:.1f}; median spread of one group's variations "
        "{:.1f}. Pairs of different events closer than {:.0f}: {}.\n\n",
        groups.size(), Median(apart), Median(spreads), MinimumApart, below);
    out += fmt::format("Closest {} pairs of groups that name different events, and any others closer than {:.0f}:\n",
                       ClosestShown, MinimumApart);
    std::size_t shown = 0;
    for (const GroupPair& pair : pairs) {
        // Stops only when enough pairs are shown and the distance has reached the minimum: 25
        // pairs under it are all listed, while 3 are followed by 17 wider ones. This relies on the
        // pairs coming nearest first. Pairs that share a sound are skipped without using up a
        // place.
        if (shown >= ClosestShown && pair.Distance >= MinimumApart) break;
        if (!ShareReason(pair.A->Group, pair.B->Group).empty()) continue;
        ++shown;
        out += fmt::format("  {:<16} {:<16} {:5.2f}  {}\n", pair.A->Group, pair.B->Group, pair.Distance,
                           pair.Distance >= MinimumApart ? "ok" : "TOO CLOSE");
    }
    out += "\nGroups meant to share a sound, and why:\n" + shared;
    std::vector<const MeasuredGroup*> widest;
    // Pointers let the groups be sorted without copying them; they stay valid because `groups` is
    // not changed here.
    for (const MeasuredGroup& group : groups) widest.push_back(&group);
    std::ranges::sort(widest, std::greater{}, &MeasuredGroup::Spread);
    out +=
        fmt::format("\nWidest spreads between one group's own variations (each must be under {:.0f}):\n", MinimumApart);
    // Widest first, so the first group that is both past the tenth place and under the limit ends
    // the list with no wide one left out.
    for (std::size_t i = 0; i < widest.size() && (i < WidestShown || widest[i]->Spread >= MinimumApart); ++i)
        out += fmt::format("  {:<16} {:5.1f}  {}\n", widest[i]->Group, widest[i]->Spread,
                           widest[i]->Spread < MinimumApart ? "ok" : "TOO WIDE");
}

void AddLevels(std::string& out, const std::vector<MeasuredGroup>& groups) {
    out += "\nLevels by kind: the loudest 50 ms of each clip, in dB of full scale, and the highest peak allowed:\n";
    out += fmt::format("  {:<10} {:>6} {:>5} {:>14} {:>7}  {}\n", "kind", "level", "peak", "measured", "capped", "why");
    for (const KindLevel& level : LevelTable) {
        float low = 0.0f, high = -200.0f;
        int count = 0, capped = 0;
        for (const MeasuredGroup& group : groups) {
            if (group.Kind != level.Kind) continue;
            // The first group of a kind sets `low` outright, so the starting zero never mixes with
            // measured levels. A kind without groups prints 0.0 .. -200.0 and 0/0.
            low = count++ == 0 ? group.MomentDb : std::min(low, group.MomentDb);
            high = std::max(high, group.MomentDb);
            // Half a decibel of slack: for a level of -20, a group at -20.4 is not counted but one
            // at -20.6 is.
            if (group.MomentDb < level.MomentDb - 0.5f) ++capped;
        }
        out += fmt::format("  {:<10} {:6.1f} {:5.2f} {:6.1f} .. {:5.1f} {:4}/{:<3} {}\n", level.Name, level.MomentDb,
                           level.Peak, low, high, capped, count, level.Why);
    }
    out += "\nSteps by surface (level, peak):\n";
    for (const MeasuredGroup& group : groups) {
        if (group.Kind == SoundKind::Step)
            out += fmt::format("  {:<12} {:6.1f} dB  {:.2f}\n", group.Group, group.MomentDb, group.Peak);
    }
}

}  // namespace

std::string BankReport() {
    const std::vector<MeasuredGroup> groups = MeasureBank();
    std::string out;
    AddDistances(out, groups);
    AddLevels(out, groups);
    return out;
}
