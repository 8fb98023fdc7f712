// The fixed geometry of the wreck models and of the drivable truck.
// A model's frame has x across (left is -x), z along (front is +z) and y up, from its centre on the ground.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "base/EnumNames.h"
#include "shared/core/Vec3.h"
#include "shared/world/Plan.h"
#include "shared/world/building/StructureKind.h"

namespace OstrelKethra::Shared {

// A wreck structure's Variant. Code is the plain car that needs no model.
OSTREL_ENUM(WreckModel, uint8_t, Code, Jeep, Armoured, Ambulance, Kung, Sedan1, Sedan2, Crashed, Zil, Bus, Van, Fiat,
            Burnt, Police, Count);

using WreckBox = Aabb;

// A door, hood or trunk lid.
struct WreckPartShape {
    StructureKind Kind = StructureKind::None;
    float Px = 0.0f, Py = 0.0f, Pz = 0.0f;  // The hinge.
    WreckBox Box;                           // Closed, in the model's frame.

    bool OnLeft() const { return Box.X0 + Box.X1 < 0.0f; }
};

struct WreckShape {
    WreckModel Model = WreckModel::Code;
    std::string_view Asset;  // The name of the model that draws it; empty for the plain car.
    float MinX = 0.0f, MaxX = 0.0f, Height = 0.0f, MinZ = 0.0f, MaxZ = 0.0f;
    std::vector<WreckBox> Boxes;  // The body in slices from front to back, each one to three boxes high.
    std::vector<WreckPartShape> Parts{};

    float Length() const { return MaxZ - MinZ; }
};

namespace WreckShapes {

inline constexpr float TruckWheelRadius = 0.414f;
// The wheels' centres: front left, front right, rear left, rear right.
inline constexpr std::array<Vec3, 4> TruckWheels{{
    {-0.953f, 0.414f, 1.792f},
    {0.936f, 0.414f, 1.794f},
    {-0.963f, 0.414f, -1.292f},
    {0.926f, 0.414f, -1.298f},
}};

// The thirteen wreck models, in the order of WreckModel.
std::span<const WreckShape> All();
std::vector<WreckModel> Models();
// Null for Code and for values that name no model.
const WreckShape* Get(WreckModel model);
const WreckShape& Truck();

}  // namespace WreckShapes
}  // namespace OstrelKethra::Shared
