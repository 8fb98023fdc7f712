// Islands for programs that enter thousands of worlds: generating a seed's terrain takes longer than all that a fuzzer
// does with thousands of inputs, so the island of the first seed is made once and every welcome gets a copy of its own.
#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>

#include "shared/world/terrain/HeightField.h"

namespace OstrelKethra::Testing {

class IslandCopies {
public:
    // A client's `MakeTerrain`. A fuzzer explores messages, not islands: any later seed gets that island under its own
    // number.
    static std::unique_ptr<Shared::HeightField> Copy(std::int32_t seed) {
        const std::scoped_lock lock(_guard);
        if (!_made) Make(seed);
        std::unique_ptr<Shared::HeightField> copy = _made->Copy();
        copy->Seed = seed;
        return copy;
    }

private:
    // With what is otherwise generated on first use, so that no copy has to.
    static void Make(std::int32_t seed) {
        _made.emplace(seed);
        _made->Ruins();
        _made->Scenery();
    }

    static inline std::mutex _guard;
    static inline std::optional<Shared::HeightField> _made;
};

}  // namespace OstrelKethra::Testing
