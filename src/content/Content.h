// Everything that the game loads by resource name and that is generated rather than shipped as a file.
#pragma once

#include <span>
#include <string_view>

namespace OstrelKethra::Client {

// Makes the generators known; each runs when its resource is first asked for.
void RegisterContent();

// Starts on the worker pool what every world needs of the content and what depends on neither the window nor the
// device: the characters' meshes and the sound groups `firstHeard` that a world plays from its first frame. Begun while
// the window opens, which leaves the pool idle, before anything is registered.
void StartContentBeforeWindow(std::span<const std::string_view> firstHeard);
// Starts on the worker pool the pictures of the world's art, which the loading waits for first and whose sizes follow
// the device's tier. Nothing of it is needed before the first world, so it may wait until the first frame is up.
void StartContentAhead();
// Starts on the worker pool the sounds that a world may play soon but not in its first frame: its loops, heard once
// something burns, runs or flies within hearing, and the groups `warmedSounds` that the game warms in its first
// seconds; then the world's pictures that were painted smaller for its first frame, at their full side. Begun once a
// world is drawn, they leave the pool to what the loading waits for.
void StartContentOnceShown(std::span<const std::string_view> warmedSounds);

}  // namespace OstrelKethra::Client
