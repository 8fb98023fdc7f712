// The truck in the scene: the art library's model with its wheels moved onto hubs, or plain boxes without it.
#pragma once

#include <array>

#include "platform/render/Fwd.h"
#include "shared/vehicles/BuggySim.h"
#include "vehicles/rigs/VehicleRig.h"

namespace OstrelKethra::Client {

class ArtLibrary;

class TruckRig final : public VehicleRig {
public:
    // `art` may be null; `fallback` is the material of the boxes.
    TruckRig(Node* parent, const ArtLibrary* art, const MaterialPtr& fallback);

    void Animate(const RigFrame& frame) override;

private:
    std::array<RollingWheel, 4> _hubs;
    std::array<BuggySim::Wheel, 4> _wheels;
};

}  // namespace OstrelKethra::Client
