// The minicopter in the scene: two rotors that blur into discs, and a stick that leans with the machine.
#pragma once

#include "vehicles/VehicleArt.h"
#include "vehicles/VehicleDust.h"
#include "vehicles/rigs/VehicleRig.h"

namespace OstrelKethra::Client {

class CopterRig final : public VehicleRig {
public:
    CopterRig(Node* parent, const VehicleArt& art);

    void Animate(const RigFrame& frame) override;

private:
    Renderer* AddDisc(std::string name, const Pose& place, float radius) const;
    void FitSeats();
    void Blur(float spool) const;

    Handle<Node> _rotor, _tailRotor, _stick;
    Handle<Renderer> _disc, _tailDisc;
    MaterialPtr _discMat;
    float _rotorAngle = 0;
    float _tailAngle = 0;
    PuffDebt _downwashDebt;
};

}  // namespace OstrelKethra::Client
