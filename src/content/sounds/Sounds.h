// The generated sound bank: every clip group that the game plays, synthesised on the worker pool once the first
// picture is on the screen, so that it is ready long before a world is entered and does not hold up the menu.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"

namespace OstrelKethra::Client {

// Makes every clip known as "Audio/<group>_<n>". Calling it again does nothing.
void RegisterSounds();

// Starts making the clips on the worker pool. The first clip asked for starts them too, if nothing has yet.
void StartSoundBank();

namespace Sounds {

struct RenderedClip {
    std::string Name;  // "<group>_<n>".
    Platform::AudioSamples Samples;
};

// The whole bank, made on the worker pool.
std::vector<RenderedClip> RenderBank();

}  // namespace Sounds
}  // namespace OstrelKethra::Client
