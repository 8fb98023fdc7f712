#include "platform/audio/AudioListener.h"

#include <vector>

#include "platform/audio/AudioFilter.h"
#include "platform/audio/Mixer.h"
#include "platform/scene/Node.h"

namespace OstrelKethra::Platform {
namespace {

std::vector<AudioListener*> RunningListeners;

}  // namespace

AudioListener* AudioListener::Current() {
    return RunningListeners.empty() ? nullptr : RunningListeners.back();
}

Pose AudioListener::EarPose() {
    return Current() ? Current()->GetNode()->WorldPose() : Pose();
}

float AudioListener::Volume() {
    return Mixer::Instance().MasterVolume();
}

void AudioListener::SetVolume(float volume) {
    Mixer::Instance().SetMasterVolume(volume);
}

void AudioListener::OnEnable() {
    RunningListeners.push_back(this);
    AudioFilter::Reconnect(*GetNode());
}

void AudioListener::OnDisable() {
    std::erase(RunningListeners, this);
    Mixer::Instance().SetMasterEffects({});
    if (Current()) AudioFilter::Reconnect(*Current()->GetNode());
}

Component* AudioListener::CloneOnto(Node& node) const {
    return node.AddComponent<AudioListener>();
}

}  // namespace OstrelKethra::Platform
