/*
 * Builds the truck's nodes once, then poses its wheels every frame. Each wheel is a hub with a
 * spin node inside it, and the hub takes height and steering while the spin node takes rolling.
 * The model's own wheels are hidden and copied under the spin nodes, and boxes fill in for what
 * the model lacks.
 */
#include "vehicles/rigs/TruckRig.h"

#include <fmt/format.h>

#include <string_view>

#include "base/Utf8.h"
#include "meshes/art/ModelSpawn.h"
#include "meshes/builders/MeshBuilder.h"
#include "meshes/props/WreckArt.h"
#include "net/client/vehicles/ClientVehicle.h"
#include "settings/Convert.h"
#include "shared/vehicles/TruckSim.h"
#include "shared/world/wrecks/WreckShapes.h"
#include "vehicles/VehicleModels.h"

namespace OstrelKethra::Client {
namespace {

// The place in this list is also the index into _hubs, TruckSim::Wheel and BuggySim::IsFront, so
// another order would put wheels on the wrong hubs.
constexpr std::array<std::string_view, 4> WheelNames{"WHEEL_FL", "WHEEL_FR", "WHEEL_RL", "WHEEL_RR"};
constexpr float ParkedDrop = 0.19f;  // Of a hub below its mount.
// Shrinks a box about its own centre: one 2 long becomes 1.96, so boxes that would touch show a
// gap.
constexpr float BoxShare = 0.98f;

using ModelWheels = std::array<Node*, 4>;

// Hides the model's own wheels, and returns those that it has.
ModelWheels TakeWheels(Node& model) {
    // A wheel that the model lacks stays null, which the constructor takes as a call for a box.
    ModelWheels wheels{};
    model.ForEachNode([&](Node& part) {
        for (std::size_t index = 0; index < wheels.size(); ++index) {
            if (!Utf8::EqualsIgnoreCase(part.Name(), WheelNames[index])) continue;
            wheels[index] = &part;
            part.SetActive(false);
        }
    });
    return wheels;
}

MeshPtr BoxBody() {
    return BuildMesh("truck fallback", [](MeshBuilder& builder) {
        for (const WreckBox& box : WreckShapes::Truck().Boxes) {
            const Bounds bounds = Bounds::FromMinMax({box.X0, box.Y0, box.Z0}, {box.X1, box.Y1, box.Z1});
            builder.Box(ToVector3(TruckSim::ModelOffset()) + bounds.Center, bounds.Size() * BoxShare, {110, 80, 55});
        }
    });
}

MeshPtr BoxWheel() {
    const float diameter = 2 * TruckSim::Tuning().WheelRadius;
    return BuildMesh("truck wheel fallback", [&](MeshBuilder& builder) {
        builder.Box({}, {0.3f, diameter, diameter}, {30, 30, 30});
    });
}

}  // namespace

TruckRig::TruckRig(Node* parent, const ArtLibrary* art, const MaterialPtr& fallback) {
    Root = Node::Create("Truck", parent);
    ModelWheels modelWheels{};
    // Without a model all of modelWheels stays null, and every hub gets a box wheel.
    if (const ModelEntry* model = WreckArt::Model(art, WreckShapes::Truck().Asset)) {
        modelWheels = TakeWheels(*ModelSpawn::Place(*model, Root, ToVector3(TruckSim::ModelOffset()),
                                                    Quaternion::Identity, Vector3::One, ModelSpawn::PropLods, true));
    } else {
        VehicleModels::Spawn("Body", Root, BoxBody(), {fallback});
    }

    for (int index = 0; index < std::ssize(_hubs); ++index) {
        RollingWheel& wheel = _hubs[index];
        // This height holds only until the first Animate, where Roll places the hub by its
        // suspension length.
        wheel.Hub = Node::Create(fmt::format("Hub {}", index), Root,
                                 ToVector3(TruckSim::Wheel(index)) + Vector3::Down * ParkedDrop);
        wheel.Spin = Node::Create("Spin", wheel.Hub);
        if (modelWheels[index]) {
            WreckArt::Copy(modelWheels[index], wheel.Spin, Vector3::Zero);
        } else {
            VehicleModels::Spawn("Wheel", wheel.Spin, BoxWheel(), {fallback});
        }
    }
    Seats = VehicleModels::SeatAnchors(Root, TruckSim::Def(), "Seat ");
}

void TruckRig::Animate(const RigFrame& frame) {
    const VehicleState& state = frame.Vehicle.State;
    BuggySim::Wheels4(state, TruckSim::Tuning(), frame.World, _wheels);
    for (int index = 0; index < std::ssize(_hubs); ++index) {
        _hubs[index].Roll(frame, TruckSim::Tuning(), index, _wheels[index].Length);
        // Roll leaves the hub's rotation alone, so steering and rolling do not overwrite each
        // other. Steer is in radians: 0.5 turns the front hubs by about 28.6 degrees.
        _hubs[index].Hub->SetLocalRotation(Quaternion::FromYaw(BuggySim::IsFront(index) ? state.Steer * RadToDeg : 0));
    }
}

}  // namespace OstrelKethra::Client
