// Where the driver keeps the code that it makes for programs and states from one launch to the next.
#pragma once

#include <string>

namespace OstrelKethra::Platform::Gl {

// One line that names the driver's cache as it stands: the driver and its version, the folder of the cache and that
// folder's and its index's identity on the disk, so that a cache removed and made again reads as another, and the
// processors that the driver counted, whose number it keys its code on. Empty where
// the driver keeps no cache that can be told apart: without a context, with the cache switched off, and for a driver
// whose cache is not known here (only Mesa's is).
std::string DriverCacheStamp();

}  // namespace OstrelKethra::Platform::Gl
