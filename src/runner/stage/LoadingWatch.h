// The frames from pressing play to the first frame of the world, timed one by one: a loading screen that stands
// still shows as a long frame. The report gets a summary; the whole timeline goes to a file beside it.
#pragma once

#include <string>
#include <vector>

#include "settings/Namespaces.h"

namespace OstrelKethra::Client {

class GameRoot;

class LoadingWatch {
public:
    // Frames longer than this hold the loading screen still long enough to be seen.
    static constexpr float StillMs = 50.0f;

    explicit LoadingWatch(const GameRoot& root) : _root(root) {}

    // At pressing play; forgets the frames of an earlier entry.
    void Start();
    // Once a frame, at the same point of it.
    void Frame();
    // By the real clock: when the world was first seen to stand, or 0 before.
    float EnteredAt() const { return _enteredAt; }

    // "loading: N frames in S s, longest M ms (PHASE, at T s), K over 50 ms".
    std::string Summary() const;
    // A line a frame: seconds since play, the frame's milliseconds and what the root was doing.
    std::string Timeline() const;

private:
    enum class Phase : unsigned char { Connecting, Arriving, World };
    struct Timed {
        float Since;  // Seconds from play to the frame's end.
        float Ms;
        Phase During;
    };

    static const char* NameOf(Phase phase);
    Phase Now() const;

    const GameRoot& _root;
    double _start = 0.0;
    double _last = 0.0;
    float _enteredAt = 0.0f;
    Phase _phase = Phase::Connecting;
    std::vector<Timed> _frames;
};

}  // namespace OstrelKethra::Client
