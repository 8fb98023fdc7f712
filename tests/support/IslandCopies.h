// Islands for programs that enter thousands of worlds: generating a seed's terrain takes longer than all that a fuzzer
// does with one input, so the islands of the first few seeds are made once and every welcome gets a copy of its own.
#pragma once

#include <algorithm>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>

#include "shared/world/terrain/HeightField.h"

namespace OstrelKethra::Testing {

class IslandCopies {
public:
    // A client's `MakeTerrain`. A fuzzer explores messages, not islands: a seed after the first few made gets one of
    // their islands under its own number.
    static std::unique_ptr<Shared::HeightField> Copy(std::int32_t seed) {
        const std::scoped_lock lock(_guard);
        const auto kept = std::ranges::find(_made, seed, &Shared::HeightField::Seed);
        if (kept != _made.end()) return kept->Copy();
        if (_made.size() < MostMade) return Make(seed).Copy();
        std::unique_ptr<Shared::HeightField> standIn = _made[static_cast<std::uint32_t>(seed) % MostMade].Copy();
        standIn->Seed = seed;
        return standIn;
    }

private:
    static constexpr std::size_t MostMade = 4;

    // With what is otherwise generated on first use, so that no copy has to.
    static Shared::HeightField& Make(std::int32_t seed) {
        Shared::HeightField& made = _made.emplace_back(seed);
        made.Ruins();
        made.Scenery();
        return made;
    }

    static inline std::mutex _guard;
    static inline std::deque<Shared::HeightField> _made;
};

}  // namespace OstrelKethra::Testing
