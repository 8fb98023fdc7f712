#include "platform/render/Light.h"

#include "platform/scene/Node.h"

namespace OstrelKethra::Platform {
namespace {

// Never destroyed: the scene may be torn down after main has returned.
std::vector<Light*>& RunningLights() {
    static auto* lights = new std::vector<Light*>;
    return *lights;
}

}  // namespace

const std::vector<Light*>& Light::Running() {
    return RunningLights();
}

void Light::OnEnable() {
    RunningLights().push_back(this);
}

void Light::OnDisable() {
    std::erase(RunningLights(), this);
}

Component* Light::CloneOnto(Node& node) const {
    return node.AddComponent<Light>(*this);
}

}  // namespace OstrelKethra::Platform
