// Sounds that last as long as something exists: an engine, a fire, a fuse. The owner keeps its loop every frame under
// a key of its own; a loop that is not kept fades out and goes.
#pragma once

#include <cstdint>
#include <map>
#include <string_view>
#include <vector>

#include "platform/audio/AudioSource.h"
#include "platform/math/Vector3.h"
#include "platform/scene/Handle.h"
#include "settings/Namespaces.h"

namespace OstrelKethra::Client {

class ClipLibrary;
class SoundLog;

// The key spaces of the owners: an id plus the owner's offset.
namespace LoopKeys {
inline constexpr std::int64_t EngineDrive = std::int64_t{1} << 41;
inline constexpr std::int64_t Fire = std::int64_t{1} << 40;
inline constexpr std::int64_t Machinery = std::int64_t{1} << 39;
inline constexpr std::int64_t Fuse = std::int64_t{1988} << 28;
inline constexpr std::int64_t Plane = std::int64_t{3} << 40;
inline constexpr std::int64_t Smoke = std::int64_t{1} << 42;
inline constexpr std::int64_t Flare = std::int64_t{5} << 40;
}  // namespace LoopKeys

class KeyedLoops {
public:
    KeyedLoops(Node& parent, ClipLibrary& clips, SoundLog& log) : _parent(parent), _clips(clips), _log(log) {}

    void Keep(std::int64_t key, std::string_view group, Vector3 at, float volume, float pitch, float range);
    // `level` is the effects volume times the ducking factor.
    void Update(float dt, float level);
    int Count() const { return static_cast<int>(_loops.size()); }

private:
    struct Loop {
        Handle<AudioSource> Src;
        bool Seen = false;
        float Vol = 0.0f;
        float Pitch = 1.0f;
    };

    Node& _parent;
    ClipLibrary& _clips;
    SoundLog& _log;
    std::map<std::int64_t, Loop> _loops;
    std::vector<std::int64_t> _loopGone;
};

}  // namespace OstrelKethra::Client
