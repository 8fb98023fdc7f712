// A component that processes sound on the audio thread: derive from it and implement `OnAudioFilter`.
// On the listener's node it gets the whole mix, before the limiter, or once it is finished if it only listens; on a
// source's node, that source's sound before its volume and position are applied. Filters run in the order they were
// added, and only while enabled. It is unhooked before it is destroyed, so its own fields are always safe to use.
#pragma once

#include "platform/audio/AudioEffect.h"
#include "platform/scene/Component.h"

namespace OstrelKethra::Platform {

class AudioFilter : public Component, public AudioEffect {
public:
    void OnEnable() final { Reconnect(*GetNode()); }
    void OnDisable() final { Reconnect(*GetNode()); }

    // Hands the node's running filters to its listener or its source.
    static void Reconnect(Node& node);
};

}  // namespace OstrelKethra::Platform
