/*
 * Keeps the running listeners in the order they were enabled, the last one being the ear, and
 * makes the master effects follow it. Volume passes straight to the mixer.
 */
#include "platform/audio/AudioListener.h"

#include <vector>

#include "platform/audio/AudioFilter.h"
#include "platform/audio/Mixer.h"
#include "platform/scene/Node.h"
#include "platform/scene/RunningOfKind.h"

namespace OstrelKethra::Platform {

AudioListener* AudioListener::Current() {
    const std::vector<AudioListener*>& running = RunningOfKind<AudioListener>();
    return running.empty() ? nullptr : running.back();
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
    // Joins the list first, because Reconnect asks Current whether this node is the listener's.
    RunningOfKind<AudioListener>().push_back(this);
    AudioFilter::Reconnect(*GetNode());
}

void AudioListener::OnDisable() {
    std::erase(RunningOfKind<AudioListener>(), this);
    // This covers the case where no listener is left; otherwise the one now last brings its own
    // filters back.
    Mixer::Instance().SetMasterEffects({});
    if (Current()) AudioFilter::Reconnect(*Current()->GetNode());
}

Component* AudioListener::CloneOnto(Node& node) const {
    return node.AddComponent<AudioListener>();
}

}  // namespace OstrelKethra::Platform
