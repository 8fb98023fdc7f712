// Remembers each player's last swing, so that swings in quick succession alternate forehand and backhand. Used for
// the own first-person swings, the swing effects of every player and the remote bodies alike. Main thread only.
#pragma once

#include <unordered_map>

namespace OstrelKethra::Client {

class SwingSequence {
public:
    static constexpr double Pause = 1.0;  // Seconds between one swing's end and the next's start that keep a run.
    static constexpr double Same = 0.05;  // Starts this close are one swing announced twice.

    // The swing's number within its player's run of swings; `start` is on the caller's clock.
    static int Begin(int player, double start, float length);
    static bool Backhand(int index) { return index % 2 != 0; }
    // When the player leaves.
    static void Forget(int player) { _last.erase(player); }

private:
    struct Last {
        double Start = 0.0;
        double End = 0.0;
        int Index = 0;
    };

    static inline std::unordered_map<int, Last> _last;
};

}  // namespace OstrelKethra::Client
