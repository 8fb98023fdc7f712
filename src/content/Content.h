// Everything that the game loads by resource name and that is generated rather than shipped as a file.
#pragma once

namespace OstrelKethra::Client {

// Makes the generators known; each runs when its resource is first asked for.
void RegisterContent();

}  // namespace OstrelKethra::Client
