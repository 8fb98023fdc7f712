// The generated sound bank: every clip group that the game plays, synthesised on the worker pool as soon as it is
// registered, so that it is ready long before a world is entered.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"

namespace OstrelKethra::Client {

// Makes every clip known as "Audio/<group>_<n>" and starts making them. Calling it again does nothing.
void RegisterSounds();

namespace Sounds {

struct RenderedClip {
    std::string Name;  // "<group>_<n>".
    Platform::AudioSamples Samples;
};

// The whole bank, made on the worker pool.
std::vector<RenderedClip> RenderBank();

}  // namespace Sounds
}  // namespace OstrelKethra::Client
