// Hands a software renderer's fill threads the picture in parts as it is drawn, so that they fill one part while this
// thread prepares the next. While the driver is taking on new objects, as in a world's first frames, a part is handed
// over only once the one before it is filled: what waits to be filled then stays small while the driver's own memory
// grows. Main thread only.
#pragma once

#include <cstdint>

namespace OstrelKethra::Platform {

class FillPacer {
public:
    FillPacer() = default;
    FillPacer(const FillPacer&) = delete;
    FillPacer& operator=(const FillPacer&) = delete;
    ~FillPacer();

    // After each draw.
    void AfterDraw();

private:
    void HandOver();

    int _drawsSinceHandOver = 0;
    std::uint32_t _objectsAtHandOver = 0;
    void* _handedOver = nullptr;  // The fence behind the last part handed over while objects were being made.
};

}  // namespace OstrelKethra::Platform
