// Remembers the server's time of recent samples, so that an action can say which moment the player was looking at.
#pragma once

#include <array>

namespace OstrelKethra::Shared {

class ViewClock {
public:
    void Add(double stamp, double serverTime);
    void Clear() { _count = 0; }

    // The server's time that goes with a time on the client's clock; 0 while nothing is known.
    double At(double time) const;

private:
    struct Entry {
        double Stamp = 0.0, Server = 0.0;
    };

    static constexpr int Capacity = 16;

    const Entry& Newest(int skipped) const { return _ring[(_next - 1 - skipped + Capacity) % Capacity]; }

    std::array<Entry, Capacity> _ring{};
    int _count = 0, _next = 0;
};

}  // namespace OstrelKethra::Shared
