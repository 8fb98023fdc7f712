// The buggy in the scene: wheels that steer and roll on a working suspension, a steering wheel and brake lights.
#pragma once

#include <array>

#include "vehicles/VehicleArt.h"
#include "vehicles/VehicleDust.h"
#include "vehicles/rigs/VehicleRig.h"

namespace OstrelKethra::Platform {
struct LodLevel;
}

namespace OstrelKethra::Client {

class BuggyRig final : public VehicleRig {
public:
    BuggyRig(Node* parent, const VehicleArt& art);

    void Animate(const RigFrame& frame) override;
    // A mark that the last buggy was laying ends where it was, rather than running to where the next one is.
    void Forget() override;

private:
    struct Corner : RollingWheel {
        Handle<Node> Knuckle, Lower, Upper, Shock;
        WheelTrail Trail;
    };

    // The parts too fine to see from afar join `fine`; what stands in for them there, `far`.
    void AddCorner(int index, const std::vector<MaterialPtr>& materials, LodLevel& fine, LodLevel& far);
    void FitSeats();
    void AimSuspension(int index) const;
    void LeaveTrail(const RigFrame& frame, int index);
    void LightBrakes(bool lit);

    std::array<Corner, 4> _corners;
    std::array<BuggySim::Wheel, 4> _wheels;
    Handle<Node> _steeringWheel;
    MaterialPtr _brakeLamp;
    bool _brakeLit = false;
};

}  // namespace OstrelKethra::Client
