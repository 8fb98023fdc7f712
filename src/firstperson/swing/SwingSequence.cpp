/*
 * Numbers a player's swings by comparing each start with the last one stored.
 */
#include "firstperson/swing/SwingSequence.h"

#include <cmath>

namespace OstrelKethra::Client {

int SwingSequence::Begin(int player, double start, float length) {
    int index = 0;
    if (const auto known = _last.find(player); known != _last.end()) {
        const Last& last = known->second;
        if (std::abs(start - last.Start) < Same) return last.Index;
        // After an end at 2.0, a start at 2.8 continues the run; 3.5 begins again at 0.
        if (start - last.End <= Pause && start > last.Start) index = last.Index + 1;
    }
    _last[player] = {start, start + length, index};
    return index;
}

}  // namespace OstrelKethra::Client
