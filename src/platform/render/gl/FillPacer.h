// Hands a software renderer's fill threads the picture in parts as it is drawn, so that they fill one part while this
// thread prepares the next. The driver keeps each part's triangles, set up for filling, until the part is filled, so a
// part ends after a number of draws or of triangles, whichever comes first, and only so many parts wait to be filled
// at once: what the driver holds then stays small however many triangles a frame draws. A picture of several samples
// a pixel takes the fill threads far longer than this thread takes to draw it, so its parts are shorter and each is
// handed over only once the one before it is filled; a picture of one sample a pixel is filled about as fast as it is
// drawn, and two of its parts may wait, so that the fill threads always have one to go on with. While the driver is
// taking on new objects, as in a world's first frames, a part is handed over only once the one before it is filled,
// since the driver's own memory grows meanwhile. Main thread only.
#pragma once

#include <array>
#include <cstdint>

namespace OstrelKethra::Platform {

class FillPacer {
public:
    FillPacer() = default;
    FillPacer(const FillPacer&) = delete;
    FillPacer& operator=(const FillPacer&) = delete;
    ~FillPacer();

    // Before the draws of a picture, with its samples a pixel.
    void Begin(int samples);
    // After each draw, with the triangles it drew.
    void AfterDraw(int triangles);

private:
    static constexpr int MostPartsWaiting = 2;

    void HandOver();
    // Waits until no more than `parts` of those handed over are still being filled.
    void WaitWhileMoreThan(int parts);

    bool _multisampled = false;
    int _drawsSinceHandOver = 0;
    int _trianglesSinceHandOver = 0;
    std::uint32_t _objectsAtHandOver = 0;
    std::array<void*, MostPartsWaiting> _waiting{};  // Fences behind the parts handed over, the oldest first.
    int _waitingCount = 0;
};

}  // namespace OstrelKethra::Platform
