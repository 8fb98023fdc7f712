/*
 * Adds up, for each thread apart, the time from the opening of its outermost span to that span's
 * end.
 */
#include "base/HelperWait.h"

#include <chrono>

namespace OstrelKethra {
namespace {

thread_local double helperWaitSeconds = 0.0;
thread_local int openSpans = 0;

double Now() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

}  // namespace

double HelperWaitSeconds() {
    return helperWaitSeconds;
}

HelperWaitSpan::HelperWaitSpan() : _start(openSpans++ == 0 ? Now() : 0.0) {}

HelperWaitSpan::~HelperWaitSpan() {
    // A span still open is not yet in HelperWaitSeconds; its whole length arrives here at once.
    if (--openSpans == 0) helperWaitSeconds += Now() - _start;
}

}  // namespace OstrelKethra
