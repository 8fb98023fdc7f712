// A block of flats of mixed grades north of the spawn, as a load for the client to merge and draw.
#pragma once

#include "devserver/building/Estate.h"

namespace OstrelKethra::DevServer {

void BuildSampleBase(Realm& realm, Estate& estate, int pieces);

}  // namespace OstrelKethra::DevServer
