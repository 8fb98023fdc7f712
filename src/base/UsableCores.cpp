/*
 * Counts the cores in the calling thread's affinity mask, or those online when it cannot be read.
 */
#include "base/UsableCores.h"

#include <sched.h>
#include <unistd.h>

#include "base/Math.h"

namespace OstrelKethra {

int UsableCores() {
    cpu_set_t cores;
    CPU_ZERO(&cores);
    if (sched_getaffinity(0, sizeof cores, &cores) == 0) return Max(1, CPU_COUNT(&cores));
    return Max(1, static_cast<int>(sysconf(_SC_NPROCESSORS_ONLN)));
}

}  // namespace OstrelKethra
