// How long a thread has spent where it may wait on other threads that work for it: on a worker's share of its job or
// loop, or in the graphics driver, whose own threads fill its pictures. A clock that leaves out the time that threads
// stood ready without a processor may take theirs out of these spans and of no others: outside them the thread slept or
// worked on its own, whatever the other threads did meanwhile.
#pragma once

namespace OstrelKethra {

// Seconds that this thread has spent so since it began.
double HelperWaitSeconds();

void AddHelperWait(double seconds);

}  // namespace OstrelKethra
