// What a heard sound is, for the marks at the edge of the screen that show where it came from.
#pragma once

#include <cstdint>

#include "base/EnumNames.h"
#include "platform/math/Vector3.h"
#include "settings/Namespaces.h"

namespace OstrelKethra::Client {

OSTREL_ENUM(SoundCat, std::uint8_t, None, Step, Shot, Gather, Build, Vehicle, Animal, Predator);

// The heard-sound overlay, as the game sound sees it. Whoever owns it sets `GameAudio::Marks` and clears it again
// before it dies.
class SoundMarkSink {
public:
    // `key` merges the marks of one source (a vehicle's id); 0 merges by category and place.
    virtual void Add(Vector3 at, SoundCat cat, float distance, float range, int key) = 0;

protected:
    ~SoundMarkSink() = default;
};

}  // namespace OstrelKethra::Client
