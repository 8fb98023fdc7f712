// Where a body has lately been, so that a shot is judged against what its shooter saw.
#pragma once

#include <array>

#include "base/Math.h"
#include "shared/combat/Weapons.h"
#include "shared/core/Vec3.h"

namespace OstrelKethra::DevServer {

using namespace Shared;

class Trail {
public:
    void Record(double time, Vec3 position) { _marks[_count++ % _marks.size()] = {time, position}; }

    // A time of 0 stands for now, and none reaches back further than the weapons allow.
    Vec3 At(double time, Vec3 present) const {
        if (_count == 0 || time <= 0.0) return present;
        time = Max(time, Back(0).Time - Weapons::MaxRewind);
        for (std::size_t age = 1; age < Min(_count, _marks.size()); ++age) {
            const Mark &older = Back(age), &newer = Back(age - 1);
            if (older.Time > time) continue;
            const auto blend = static_cast<float>(Min(1.0, (time - older.Time) / (newer.Time - older.Time)));
            return older.Position + (newer.Position - older.Position) * blend;
        }
        return present;
    }

private:
    struct Mark {
        double Time = 0.0;
        Vec3 Position;
    };

    const Mark& Back(std::size_t age) const { return _marks[(_count - 1 - age) % _marks.size()]; }

    std::array<Mark, 16> _marks;
    std::size_t _count = 0;
};

}  // namespace OstrelKethra::DevServer
