/*
 * Keeps the list of running lights: enabling a light appends it, disabling erases it, and a clone
 * is added to its node as a copy.
 */
#include "platform/render/Light.h"

#include "platform/scene/Node.h"
#include "platform/scene/RunningOfKind.h"

namespace OstrelKethra::Platform {

const std::vector<Light*>& Light::Running() {
    return RunningOfKind<Light>();
}

void Light::OnEnable() {
    RunningOfKind<Light>().push_back(this);
}

void Light::OnDisable() {
    std::erase(RunningOfKind<Light>(), this);
}

Component* Light::CloneOnto(Node& node) const {
    return node.AddComponent<Light>(*this);
}

}  // namespace OstrelKethra::Platform
