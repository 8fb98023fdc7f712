/*
 * Turns a client's input commands into motion. Handle drops stale commands and records the newest
 * as Ack, Apply sets the view and chooses between walking and driving, and Walk steps the motor
 * and passes a hard landing to Vitals.
 */
#include "devserver/players/Movement.h"

#include "shared/combat/WearRules.h"

namespace OstrelKethra::DevServer {

void Movement::Handle(Player& player, const ToServer::Input& request) {
    for (const InputCmd& command : request.Commands) {
        // Repeats are harmless: with Ack at 10, a batch of 9, 10 and 11 applies only 11.
        if (command.Seq <= player.Ack || !PlayerMotor::IsSane(command)) continue;
        player.Ack = command.Seq;
        // The dead have their commands acknowledged but not applied, so none are left to run after
        // a respawn.
        if (!player.Dead) Apply(player, command);
    }
}

void Movement::Apply(Player& player, const InputCmd& command) {
    player.Face(command.Yaw, command.Pitch);
    player.Aiming = command.Aim;
    player.Sprinting = player.VehicleId == 0 && Weapons::Sprints(command, player.Motor.Crouched);
    if (player.VehicleId == 0) return Walk(player, command);
    // Anyone in another seat only looks around.
    if (player.Seat == 0) _driving.Drive(player, command);
}

void Movement::Walk(Player& player, const InputCmd& command) {
    MotorState& motor = player.Motor;
    motor.Fly = player.Fly;
    const MotorState before = motor;
    PlayerMotor::Step(motor, command, Realm::Dt, _realm.Land.Collision);
    player.Velocity = (motor.Feet() - before.Feet()) / Realm::Dt;
    // Only the step that goes from air to ground hurts. The speed is read from before the step,
    // negated because falling is negative.
    if (before.Grounded || !motor.Grounded || motor.Fly) return;
    const float damage = WearRules::FallDamage(-before.VelY, WearRules::Worn(&player.Wear, ArmorSlot::Feet));
    _vitals.Hurt(player.Id, {.Damage = damage, .Cause = "Вы разбились"});
}

}  // namespace OstrelKethra::DevServer
