// How many characters one frame may build. Building one takes a millisecond or more, so a crowd that arrives at once,
// such as every player that a server lists or a warehouse's guards, appears over a few frames instead of stalling one.
#pragma once

namespace OstrelKethra::Client {

class AvatarQuota {
public:
    static constexpr int PerFrame = 8;

    void NewFrame() { _left = PerFrame; }
    // Whether one more may be built in this frame; it is counted when it may.
    bool Take() {
        if (_left <= 0) return false;
        --_left;
        return true;
    }

private:
    int _left = PerFrame;
};

}  // namespace OstrelKethra::Client
