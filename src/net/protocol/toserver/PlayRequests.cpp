/*
 * Packs the player's movement commands and the stride phase that goes with an action. A command
 * has a fixed part and a vehicle part, and a flag bit in the first announces the second.
 */
#include "net/protocol/toserver/PlayRequests.h"

namespace OstrelKethra::Shared::ToServer {
namespace {

constexpr std::size_t CommandBytesOnFoot = 21;
constexpr float PhaseSteps = 256.0f;

void TransferCommand(Wire& wire, InputCmd& command) {
    // Without vehicle input its fields are not read, so they must start from their defaults.
    if (wire.Reading()) command = {};
    std::uint8_t flags = command.PackFlags();
    if (command.HasVehicleInput()) flags |= InputCmd::FlagVehicle;
    wire(command.Seq, command.MoveX, command.MoveZ, command.Yaw, command.Pitch, flags);
    if (wire.Reading()) command.UnpackFlags(flags);
    if (flags & InputCmd::FlagVehicle)
        wire(command.VThrottle, command.VSteer, command.VRoll, command.VLift, command.VButtons);
}

}  // namespace

void Input::Transfer(Wire& wire) {
    wire.List<std::uint8_t>(Commands, CommandBytesOnFoot, [&](InputCmd& command) { TransferCommand(wire, command); });
    // The one-byte count could announce up to 255 commands.
    wire.Require(std::ssize(Commands) <= Protocol::MaxCmdsPerPacket);
}

void Gait::Transfer(Wire& wire) {
    wire(Guard);
    wire.As<std::uint16_t>(Id);
    // A phase of 0.5 travels as 128 and returns exactly; 1.0 would be 256, is cut to 255 and
    // returns as about 0.996.
    wire.Packed(
        Phase, [](float phase) { return static_cast<std::uint8_t>(Clamp(ToInt(phase * PhaseSteps), 0, 255)); },
        [](std::uint8_t steps) { return static_cast<float>(steps) / PhaseSteps; });
}

}  // namespace OstrelKethra::Shared::ToServer
