// What a vehicle's crash shows and sounds like, and how it shakes a bystander.
#pragma once

#include "base/Event.h"
#include "platform/math/Vector3.h"
#include "settings/Namespaces.h"

namespace OstrelKethra::Shared {
struct VehicleCrash;
}

namespace OstrelKethra::Client {

class VehicleView;
struct ViewContext;

class CrashEffects {
public:
    CrashEffects(ViewContext& context, VehicleView& vehicles);
    CrashEffects(const CrashEffects&) = delete;

private:
    void OnVehicleCrash(const VehicleCrash& crash);
    void PlayCrashSound(const VehicleCrash& crash, Vector3 point, float severity);
    void ThrowSparks(const VehicleCrash& crash) const;

    ViewContext& _context;
    VehicleView& _vehicles;
    Subscription _crashed;
};

}  // namespace OstrelKethra::Client
