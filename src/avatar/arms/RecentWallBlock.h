// The largest wall block that the wall rays found over the last short while, with the share of it that came from low
// obstacles. A ray that grazes an edge, as the stride's bob carries the chest a few centimetres above and below the
// underside of a body open below, finds the wall on some frames and misses it on the next few, while the wall stays
// as near; held over those few, the block stays too. Main thread only.
#pragma once

#include <array>
#include <cstddef>

namespace OstrelKethra::Client {

class RecentWallBlock {
public:
    struct Sample {
        float Block = 0.0f;  // 0..1.
        float Low = 0.0f;    // Of the block, 0..1, from obstacles below the chest.
    };

    // Seconds that a block found stays the largest: along an edge at chest height, the walk's bob takes the flat ray
    // under it for 4-5 frames of 60 a second. Longer, a body stepping back from a wall or turning from it would keep
    // its item turned away for as long.
    static constexpr float HeldFor = 0.15f;

    // Adds what the rays found this frame, `dt` seconds after the last, and returns the largest block found within
    // `HeldFor` seconds, the newest of equal ones. A frame of no length, or a long one, forgets the earlier ones.
    Sample Take(Sample found, float dt);
    void Forget() { _count = 0; }

private:
    struct Found {
        Sample Seen;
        float Age = 0.0f;  // Seconds.
    };
    // Ever smaller blocks, oldest first: one that a newer, larger block outlasts can never again be the largest. At
    // a frame rate so high that they fill it, the second oldest goes early.
    static constexpr std::size_t Most = 64;

    void Erase(std::size_t from, std::size_t count);

    std::array<Found, Most> _found{};
    std::size_t _count = 0;
};

}  // namespace OstrelKethra::Client
