// How long a thread has spent where it may wait on other threads that work for it: on a worker's share of its job or
// loop, or in the graphics driver, whose own threads fill its pictures. A clock that leaves out the time that threads
// stood ready without a processor may take theirs out of these spans and of no others: outside them the thread slept or
// worked on its own, whatever the other threads did meanwhile.
#pragma once

namespace OstrelKethra {

// Seconds that this thread has spent so since it began.
double HelperWaitSeconds();

// Counts its lifetime among this thread's waits on helpers. One opened within another on the same thread adds
// nothing: a driver call that uploads a picture may wait there on the workers that halve it, and that wait is already
// within the driver's.
class HelperWaitSpan {
public:
    HelperWaitSpan();
    HelperWaitSpan(const HelperWaitSpan&) = delete;
    HelperWaitSpan& operator=(const HelperWaitSpan&) = delete;
    ~HelperWaitSpan();

private:
    double _start;  // Only the outermost span's is read.
};

}  // namespace OstrelKethra
