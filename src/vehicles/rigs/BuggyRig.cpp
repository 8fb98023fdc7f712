/*
 * Assembles the buggy's nodes and poses them each frame from the vehicle's state. The constructor
 * sorts the renderers into a fine and a far level and only then hands both to the LodGroup.
 * Animate first lets the simulation fill the four wheels, then goes corner by corner: roll, steer,
 * aim the arms and shock at the hub, leave marks and dust. The steering wheel and brake lights
 * follow. Scripted steering or wheel length in the frame takes the place of the simulated value.
 */
#include "vehicles/rigs/BuggyRig.h"

#include <fmt/format.h>

#include <cmath>
#include <utility>

#include "net/client/vehicles/ClientVehicle.h"
#include "platform/render/LodGroup.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "shared/vehicles/VehicleDefs.h"
#include "shared/vehicles/VehicleFlags.h"
#include "vehicles/VehicleModels.h"
#include "vehicles/models/VehicleMeshes.h"

namespace OstrelKethra::Client {
namespace {

using namespace VehicleModels;

constexpr CanPlace Can{{-0.3f, -0.29f, -1.47f}, 90, "can", {-0.3f, -0.08f, -1.47f}, {0.32f, 0.42f, 0.16f}};
constexpr SeatPosture DriverPosture{0.05f, {-0.465f, -0.175f, 0.585f}, {-0.29f, -0.175f, 0.585f}, 25, 10};
constexpr SeatPosture PassengerPosture{0.05f, {0.26f, -0.215f, 0.47f}, {0.47f, -0.215f, 0.47f}, 0, 10};

// Suspension length that places the hubs at construction, before Animate has a measured one.
constexpr float ParkedSuspension = 0.68f;
constexpr Vector3 SteeringWheelAt{-0.36f, 0.32f, 0.36f};
constexpr float ColumnTilt = -35;
constexpr float SteeringRatio = 2.6f;
constexpr Color BrakeGlow{3, 0.25f, 0.15f};
// Below this share of the screen's height the suspension, the steering wheel, the tread's blocks, the wheel nuts and
// the mudguards' edges and stays are each about a pixel across or less, and the buggy draws without them.
constexpr float FineDetailHeight = 0.05f;

const PropertyId EmissionColorId = "_EmissionColor";

// Where a hand holds the steering wheel.
Node* Grip(std::string name, Node* wheel, float side) {
    // The side, -1 or 1, mirrors both the place and the turn of the hand, so one set of numbers
    // serves left and right.
    const Vector3 rim{0.158f * side, 0.062f, 0};
    return Node::Create(std::move(name), wheel, rim + Vector3{0.03f * side, -0.025f, -0.06f},
                        Quaternion::LookRotation({-0.35f * side, 0.05f, 1}));
}

// Stretches a part that is modelled along +x from one point to the other.
void Aim(Node& part, Vector3 from, Vector3 to, float modelledLength) {
    const float length = Vector3::Distance(from, to);
    // Points this close give no direction to turn toward, so the part keeps its last pose.
    if (length < 1e-4f) return;
    part.SetLocalPose(from, Quaternion::FromTo(Vector3::Right, to - from));
    // Only the length is scaled, so the part keeps its thickness: an arm modelled at 0.5 m and
    // spanning 0.45 gets 0.9 along x.
    part.SetLocalScale({length / modelledLength, 1, 1});
}

float Or(float scripted, float simulated) {
    // NaN means that nothing is scripted. Zero could not serve, being a real steering angle, and
    // NaN has to be tested with isnan because it equals nothing, not even itself.
    return std::isnan(scripted) ? simulated : scripted;
}

// Where the arms and the shock of a wheel on that side (-1 or 1) and at that z are hinged on the frame. The shocks
// lean toward the middle of the car.
Vector3 LowerPivot(float side, float z) {
    return {0.40f * side, -0.37f, z};
}

Vector3 UpperPivot(float side, float z) {
    return {0.42f * side, -0.13f, z};
}

Vector3 ShockMount(float side, float z, bool front) {
    return {0.47f * side, 0.24f, z + (front ? -0.14f : 0.14f)};
}

}  // namespace

// The lamp material is cloned so that braking lights up this buggy alone and not others with the
// same art.
BuggyRig::BuggyRig(Node* parent, const VehicleArt& art) : _brakeLamp(art.BrakeLamp->Clone()) {
    const std::vector<MaterialPtr> materials = Mats(art);
    Root = Node::Create("Buggy", parent);
    // The far level's threshold of 0 keeps it in use however small the buggy becomes on the
    // screen.
    LodLevel fine{.ScreenHeight = FineDetailHeight}, far{.ScreenHeight = 0.0f};
    fine.Renderers.push_back(SpawnHull(Root, art, BuggyMeshes::Get().Body, VehicleDefs::Buggy(), Can));
    far.Renderers.push_back(Spawn("FarBody", Root, BuggyMeshes::Get().FarBody, materials));
    // These join neither level, so braking shows at either level of detail.
    Spawn("BrakeLights", Root, BuggyMeshes::Get().BrakeLights, {_brakeLamp}, false);
    _steeringWheel = Node::Create("SteeringWheel", Root, SteeringWheelAt, Quaternion::Euler(ColumnTilt, 0, 0));
    fine.Renderers.push_back(Spawn("Wheel", _steeringWheel, RunningGearMeshes::Get().SteeringWheel, materials));
    // Every corner adds to both levels, so this must come before they are moved into the LodGroup.
    // FitSeats needs the steering wheel's node, which holds the driver's hands.
    for (int index = 0; index < std::ssize(_corners); ++index) AddCorner(index, materials, fine, far);
    Root->AddComponent<LodGroup>(std::vector{std::move(fine), std::move(far)});
    FitSeats();
}

// The nesting decides what moves what: the knuckle steers under the hub, and the wheel spins under
// the knuckle, about the steered axle. The fender hangs on the hub, so it neither steers nor
// spins. Arms and shock belong to the root, since they span from the frame to the hub.
void BuggyRig::AddCorner(int index, const std::vector<MaterialPtr>& materials, LodLevel& fine, LodLevel& far) {
    const RunningGearMeshes& meshes = RunningGearMeshes::Get();
    Corner& corner = _corners[index];
    corner.Hub = Node::Create(fmt::format("Hub{}", index), Root,
                              RollingWheel::WheelCentre(BuggySim::Buggy, index, ParkedSuspension));
    corner.Knuckle = Node::Create("Knuckle", corner.Hub);
    Renderer* brake = Spawn("Brake", corner.Knuckle, meshes.Knuckle, materials);
    // One knuckle mesh serves both sides by mirroring in x. The scale is on the brake's own node,
    // as on the knuckle it would mirror the wheel too.
    brake->GetNode()->SetLocalScale({SignOrOne(BuggySim::Wheels[index].X), 1, 1});
    corner.Spin = Node::Create("Spin", corner.Knuckle);
    Renderer* tyre = Spawn("Tyre", corner.Spin, meshes.Wheels[index], materials);
    far.Renderers.push_back(Spawn("FarTyre", corner.Spin, meshes.FarWheels[index], materials));
    Renderer* fender = Spawn("Fender", corner.Hub, meshes.Fenders[index], materials);
    far.Renderers.push_back(Spawn("FarFender", corner.Hub, meshes.FarFenders[index], materials));
    Renderer* lower = Spawn("LowerArm", Root, meshes.Arm, materials);
    Renderer* upper = Spawn("UpperArm", Root, meshes.Arm, materials);
    Renderer* shock = Spawn("Shock", Root, meshes.Shock, materials);
    fine.Renderers.insert(fine.Renderers.end(), {brake, tyre, fender, lower, upper, shock});
    corner.Lower = lower->GetNode();
    corner.Upper = upper->GetNode();
    corner.Shock = shock->GetNode();
}

void BuggyRig::FitSeats() {
    Seats = SeatAnchors(Root, VehicleDefs::Buggy());
    // The grips are children of the steering wheel, so the driver's hands turn with it. The
    // passenger gets no hand nodes.
    Node* leftHand = Grip("HandL", _steeringWheel, -1);
    Fit(Seats[0], DriverPosture, leftHand, Grip("HandR", _steeringWheel, 1));
    Fit(Seats[1], PassengerPosture);
}

void BuggyRig::AimSuspension(int index) const {
    const Corner& corner = _corners[index];
    const Vector3 hub = corner.Hub->LocalPosition();
    const float side = SignOrOne(hub.X);
    // The frame pivots take the hub's z, so the arms stay square to the car. Multiplying by side
    // turns each hub offset inward: -0.12 on the right becomes +0.12 on the left.
    Aim(*corner.Lower, LowerPivot(side, hub.Z), hub + Vector3{-0.12f * side, -0.09f, 0}, RunningGearMeshes::ArmLength);
    Aim(*corner.Upper, UpperPivot(side, hub.Z), hub + Vector3{-0.13f * side, 0.11f, 0}, RunningGearMeshes::ArmLength);
    Aim(*corner.Shock, ShockMount(side, hub.Z, BuggySim::IsFront(index)), hub + Vector3{-0.08f * side, -0.06f, 0}, 1);
}

void BuggyRig::LeaveTrail(const RigFrame& frame, int index) {
    WheelTrail& trail = _corners[index].Trail;
    const BuggySim::Wheel& wheel = _wheels[index];
    if (!frame.Dust || !wheel.Contact) {
        // A wheel in the air, or a frame without dust, ends the current mark.
        trail.Marking = false;
        return;
    }
    frame.Dust->LayMarks(trail, wheel, frame.Vehicle.State, RollingWheel::Locked(frame.Vehicle, index));
    // The fourth argument is true for the rear wheels.
    frame.Dust->RaiseDust(trail, wheel, frame.Vehicle.State, !BuggySim::IsFront(index), frame.Dt);
}

void BuggyRig::Forget() {
    // Only the trails are reset; the poses stay until the next Animate.
    for (Corner& corner : _corners) corner.Trail = {};
}

void BuggyRig::LightBrakes(bool lit) {
    // The exchange returns the previous state, so the material is written only when the brakes
    // change.
    if (std::exchange(_brakeLit, lit) != lit) _brakeLamp->SetColor(EmissionColorId, lit ? BrakeGlow : Color::Black);
}

void BuggyRig::Animate(const RigFrame& frame) {
    // Fills _wheels, which the loop reads for suspension length and ground contact, so it has to
    // come first.
    BuggySim::Wheels4(frame.Vehicle.State, BuggySim::Buggy, frame.World, _wheels);
    const float steer = Or(frame.Steer, frame.Vehicle.State.Steer) * RadToDeg;
    for (int index = 0; index < std::ssize(_corners); ++index) {
        Corner& corner = _corners[index];
        corner.Roll(frame, BuggySim::Buggy, index, Or(frame.WheelLength, _wheels[index].Length));
        corner.Knuckle->SetLocalRotation(Quaternion::FromYaw(BuggySim::IsFront(index) ? steer : 0));
        // Reads the hub's position, so it follows Roll, which is given this frame's suspension
        // length.
        AimSuspension(index);
        LeaveTrail(frame, index);
    }
    // A steer of 10 degrees turns the steering wheel by 26. The column's tilt is repeated here
    // because the whole rotation is replaced.
    _steeringWheel->SetLocalRotation(Quaternion::Euler(ColumnTilt, 0, -SteeringRatio * steer));
    LightBrakes((frame.Vehicle.Flags & (VehicleFlags::Handbrake | VehicleFlags::Brake)) != 0);
}

}  // namespace OstrelKethra::Client
