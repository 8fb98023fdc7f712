// How many cores this process may run on, which sizes what spreads its work over them: the worker pool, the driver's
// helpers, and the driver's own count, which keys the code it keeps.
#pragma once

namespace OstrelKethra {

// The cores that this process may run on: where it is pinned to a few of the machine's, only those. At least one.
int UsableCores();

}  // namespace OstrelKethra
