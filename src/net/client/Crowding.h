// Where the things of one kind that a server moves about stand once a message has moved them, counted by the cell of
// the collision grid under each. Every query about a spot reads all that its cell lists, so a message that would pile
// more of them into one cell than the client keeps there is refused before anything of it is applied.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace OstrelKethra::Shared {

class Crowding {
public:
    // Forgets the last count; its room is kept.
    void Begin() { _spots.clear(); }

    // Where one of them stands. Placing an id again moves it: only its last spot counts.
    void Place(int id, float x, float z);
    // One that is listed nowhere now, such as a dead animal.
    void Remove(int id) { _spots.push_back({id, _spots.size(), false, 0}); }

    // Throws ClientLimits::OverLimit, naming `what`, when more than `bound` stand in one cell.
    void Require(std::size_t bound, std::string_view what);

private:
    struct Spot {
        int Id;
        std::size_t Order;  // Of placing.
        bool Stands;
        std::int64_t Cell;
    };

    std::size_t Fullest();

    std::vector<Spot> _spots;
};

}  // namespace OstrelKethra::Shared
