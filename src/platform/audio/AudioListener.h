// The ear: positional sources are heard from its node, and the filters on that node act on the final mix.
// The listener enabled last counts. Without one, the ear is at the origin.
#pragma once

#include "platform/math/Pose.h"
#include "platform/scene/Component.h"

namespace OstrelKethra::Platform {

class AudioListener final : public Component {
public:
    static AudioListener* Current();
    static Pose EarPose();

    // The master volume, 0..1.
    static float Volume();
    static void SetVolume(float volume);

    void OnEnable() override;
    void OnDisable() override;
    Component* CloneOnto(Node& node) const override;
};

}  // namespace OstrelKethra::Platform
