// A hint to the processor inside a loop that waits for another thread, for waits far shorter than a time slice:
// yielding would let a busy machine give the processor away until that slice is over.
#pragma once

namespace OstrelKethra::Platform {

inline void SpinPause() {
#if defined(__x86_64__) || defined(__i386__)
    __builtin_ia32_pause();
#elif defined(__aarch64__) || defined(__arm__)
    asm volatile("yield");
#endif
}

}  // namespace OstrelKethra::Platform
