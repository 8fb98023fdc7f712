// The generated sound bank: every clip group that the game plays, synthesised when a clip is first asked for. What a
// world plays or warms as it begins is made ahead on the worker pool, and so are a group's other variants once one of
// them has been asked for; what a world never plays is never made.
#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/AudioClip.h"

namespace OstrelKethra::Client {

// Makes every clip known as "Audio/<group>_<n>". Calling it again does nothing.
void RegisterSounds();

// Starts making on the worker pool the clips of `groups`, which a world plays or warms as it begins. Main thread, as is
// asking for a clip.
void StartSoundsAhead(std::span<const std::string_view> groups);
// The same for every looped clip: those that a world plays once something is heard burning, running or flying.
void StartLoopsAhead();

namespace Sounds {

struct RenderedClip {
    std::string Name;  // "<group>_<n>".
    Platform::AudioSamples Samples;
};

// The whole bank, made on the worker pool.
std::vector<RenderedClip> RenderBank();

}  // namespace Sounds
}  // namespace OstrelKethra::Client
