// Everything that the game loads by resource name and that is generated rather than shipped as a file.
#pragma once

#include <span>
#include <string_view>

namespace OstrelKethra::Client {

// Makes the generators known; each runs when its resource is first asked for.
void RegisterContent();

// Starts on the worker pool what every world needs of the content: first the pictures of the world's art and the
// characters' meshes, which the loading waits for first, then the sounds that a world plays from its first frame and
// the sound groups `warmedSounds` that the game warms as it begins. Nothing of it is needed before the first world,
// so it may wait until the first frame is up.
void StartContentAhead(std::span<const std::string_view> warmedSounds);

}  // namespace OstrelKethra::Client
