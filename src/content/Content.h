// Everything that the game loads by resource name and that is generated rather than shipped as a file.
#pragma once

namespace OstrelKethra::Client {

// Makes the generators known; each runs when its resource is first asked for.
void RegisterContent();

// Starts on the worker pool what every world needs of the content: first the pictures of the world's art and the
// characters' meshes, which the loading waits for first, then the sounds. Nothing of it is needed before the first
// world, so it may wait until the first frame is up.
void StartContentAhead();

}  // namespace OstrelKethra::Client
