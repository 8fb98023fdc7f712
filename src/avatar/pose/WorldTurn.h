// The collision world marks what each of its queries visits, so it answers one thread at a time. Bodies posed at once
// on the worker pool take turns with it: hold a turn around each query that a pose pass makes.
#pragma once

#include <mutex>

namespace OstrelKethra::Client {

class WorldTurn {
public:
    WorldTurn() : _turn(Taken) {}

private:
    static inline std::mutex Taken;
    std::lock_guard<std::mutex> _turn;
};

}  // namespace OstrelKethra::Client
