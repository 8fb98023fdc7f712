/*
 * Assembles the minicopter's nodes and animates them from the vehicle's state. One rotor value,
 * the spool, drives both rotors' turning and the fading in of two blur discs over them. The stick
 * is posed from the machine's attitude rather than from the pilot's input. The body mesh stays
 * still on the root, while rotors, discs and stick have nodes of their own.
 */
#include "vehicles/rigs/CopterRig.h"

#include <utility>

#include "net/client/vehicles/ClientVehicle.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "shared/vehicles/CopterSim.h"
#include "shared/vehicles/VehicleDefs.h"
#include "vehicles/VehicleModels.h"
#include "vehicles/models/VehicleMeshes.h"

namespace OstrelKethra::Client {
namespace {

using namespace VehicleModels;

constexpr CanPlace Can{{0.36f, -0.535f, -0.5f}, 0, "can2", {0.36f, -0.34f, -0.5f}, {0.16f, 0.4f, 0.3f}};
constexpr SeatPosture PilotPosture{0.09f, {-0.42f, -0.375f, 0.875f}, {-0.18f, -0.375f, 0.875f}, 30, 8};
constexpr SeatPosture PassengerPosture{0.09f, {0.2f, -0.405f, 0.76f}, {0.41f, -0.405f, 0.76f}, 0, 8};

// Degrees a second at full spool.
constexpr float RotorSpeed = 1150;
// About eight turns a second, against a little over three for the main rotor.
constexpr float TailSpeed = 2900;

constexpr float StickShare = 0.8f;  // Of the machine's tilt.
constexpr float StickTravel = 18;
constexpr float BlurFrom = 0.3f;
constexpr float BlurFull = 0.85f;
constexpr float FaintestBlur = 0.01f;
constexpr Color BlurColor = Color::Shade(0.1f, 0.22f);

const PropertyId ColorId = "_Color";

float StickLean(float sine) {
    // A sine of 0.2 is 11.5 degrees and leans the stick 9.2. A sine of 0.5 would give 24 and is
    // held at 18.
    return Clamp(StickShare * AsinDeg(sine), -StickTravel, StickTravel);
}

}  // namespace

// The blur material is cloned because its alpha follows this machine's own spool.
CopterRig::CopterRig(Node* parent, const VehicleArt& art) : _discMat(art.Blur->Clone()) {
    const CopterMeshes& meshes = CopterMeshes::Get();
    Root = Node::Create("Minicopter", parent);
    SpawnHull(Root, art, meshes.Body, VehicleDefs::Minicopter(), Can);

    _rotor = Node::Create("Rotor", Root, {0, CopterSim::RotorY, 0});
    Spawn("Blades", _rotor, meshes.MainRotor, Mats(art));
    _disc = AddDisc("Disc", {{0, 1.45f, 0}, {}}, CopterSim::RotorRadius);

    _tailRotor = Node::Create("TailRotor", Root, {0.15f, 0.62f, CopterSim::TailRotorZ});
    Spawn("TailBlades", _tailRotor, meshes.TailRotor, Mats(art));
    // The disc mesh faces up and down, so it is rolled by 90 degrees to face along x like the tail
    // rotor.
    _tailDisc = AddDisc("TailDisc", {{0.18f, 0.62f, CopterSim::TailRotorZ}, Quaternion::Euler(0, 0, 90)}, 0.55f);

    _stick = Node::Create("Cyclic", Root, {-0.3f, -0.53f, 0.62f});
    Spawn("Stick", _stick, meshes.Cyclic, {art.Pipe});
    FitSeats();
    Blur(0);  // It may stand too far away ever to be animated.
}

// Both discs share _discMat, so one colour change fades the two together. The mesh has a radius of
// 1, so its x and z scale is the radius itself.
Renderer* CopterRig::AddDisc(std::string name, const Pose& place, float radius) const {
    Renderer* disc = Spawn(std::move(name), Root, CopterMeshes::Get().RotorDisc, {_discMat}, false);
    disc->GetNode()->SetLocalPose(place);
    disc->GetNode()->SetLocalScale({radius, 1, radius});
    return disc;
}

// The pilot's right hand is on the stick and the left on the collective lever.
void CopterRig::FitSeats() {
    Seats = SeatAnchors(Root, VehicleDefs::Minicopter());
    // This hand hangs on the stick and moves with it. The left one hangs on the root, because the
    // collective lever is part of the rigid body mesh.
    Node* rightHand = Node::Create("HandR", _stick, {0.04f, 0.47f, 0}, Quaternion::LookRotation({-1, -0.15f, 0.35f}));
    Node* leftHand =
        Node::Create("HandL", Root, {-0.555f, -0.14f, 0.41f}, Quaternion::LookRotation({0.1f, -0.65f, 0.75f}));
    Fit(Seats[0], PilotPosture, leftHand, rightHand);
    Fit(Seats[1], PassengerPosture);
}

void CopterRig::Blur(float spool) const {
    // Zero up to a spool of 0.3 and full from 0.85. Below the faintest blur the discs are switched
    // off and the colour is left as it was.
    const float blur = SmoothRamp(BlurFrom, BlurFull, spool);
    _disc->SetEnabled(blur > FaintestBlur);
    _tailDisc->SetEnabled(blur > FaintestBlur);
    if (blur > FaintestBlur) _discMat->SetColor(ColorId, BlurColor.ScaledAlpha(blur));
}

void CopterRig::Animate(const RigFrame& frame) {
    const VehicleState& state = frame.Vehicle.State;
    // Wrapping at 360 keeps the angle small, so a float does not lose precision over a long
    // flight.
    _rotorAngle = Repeat(_rotorAngle + RotorSpeed * state.Rotor * frame.Dt, 360);
    _tailAngle = Repeat(_tailAngle + TailSpeed * state.Rotor * frame.Dt, 360);
    _rotor->SetLocalRotation(Quaternion::FromYaw(_rotorAngle));
    _tailRotor->SetLocalRotation(Quaternion::Euler(_tailAngle, 0, 0));
    // With the nose down, Forward().Y is negative, and the minus sign turns that into a positive
    // pitch of the stick.
    _stick->SetLocalRotation(Quaternion::Euler(StickLean(-state.Rot.Forward().Y), 0, StickLean(state.Rot.Right().Y)));
    Blur(state.Rotor);
    if (frame.Dust) frame.Dust->Downwash(_downwashDebt, state, frame.Dt);
}

}  // namespace OstrelKethra::Client
