/*
 * Rebuilds a node's whole filter chain from its components and hands it on, so the result does not
 * depend on what was connected before.
 */
#include "platform/audio/AudioFilter.h"

#include <vector>

#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/Mixer.h"
#include "platform/scene/Node.h"

namespace OstrelKethra::Platform {

void AudioFilter::Reconnect(Node& node) {
    // Reused, since sounds switch their filters on and off as they play.
    static std::vector<AudioEffect*> chain;
    chain.clear();
    for (const auto& component : node.Components()) {
        auto* filter = dynamic_cast<AudioFilter*>(component.get());
        if (filter && filter->IsActiveAndEnabled()) chain.push_back(filter);
    }
    const AudioListener* listener = AudioListener::Current();
    if (listener && listener->GetNode() == &node) {
        Mixer::Instance().SetMasterEffects(chain);
        // These filters now act on the whole mix, so a source on the same node is given none;
        // otherwise they would run twice.
        chain.clear();
    }
    if (auto* source = node.GetComponent<AudioSource>()) source->SetEffects(chain);
}

}  // namespace OstrelKethra::Platform
