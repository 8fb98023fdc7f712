// A player as the server knows them. The record outlives the connection, so that a returning player finds it again.
#pragma once

#include <deque>
#include <string>

#include "devserver/realm/Trail.h"
#include "net/transport/Transport.h"
#include "shared/core/Blueprints.h"
#include "shared/core/GameConfig.h"
#include "shared/core/HeldItems.h"
#include "shared/core/Interaction.h"
#include "shared/core/Inventory.h"
#include "shared/core/Items.h"
#include "shared/core/Research.h"
#include "shared/core/Survival.h"
#include "shared/world/collision/Aim.h"
#include "shared/world/motion/MotorState.h"
#include "shared/world/motion/PlayerMotor.h"

namespace OstrelKethra::DevServer {

struct ResearchJob {
    int Recipe = -1;
    ResearchMode Mode = ResearchMode::Item;
    float SecondsLeft = 0.0f;
};

struct Player {
    int Id = 0;
    std::string Token;
    std::string Name;
    bool Bot = false;
    bool Online = false;
    PeerId Peer = 0;  // 0 while offline, and for a scripted player.
    bool IsAdmin = false, God = false, Fly = false;

    MotorState Motor;
    Vec3 Velocity;
    float Yaw = 0.0f, Pitch = 0.0f;
    bool Aiming = false, Sprinting = false;
    std::uint32_t Ack = 0;  // The last command applied.
    double KnockedUntil = 0.0;
    // Positions by time. Trail::At blends between the two marks around the asked moment.
    Trail Path;
    int VehicleId = 0;
    int Seat = -1;

    float Hp = GameConfig::MaxHp, Hunger = Survival::MaxHunger, Thirst = Survival::MaxThirst;
    bool Dead = false;
    double HostileUntil = 0.0;  // Has lately hurt someone; peaceful turrets take note.

    Inventory Pack{Inventory::PlayerSlots};
    Inventory Wear{Items::WearSlots};
    int Slot = 0;  // In the hotbar.
    int OpenContainer = 0;
    Blueprints Known;
    std::deque<int> CraftQueue;
    float CraftSecondsLeft = 0.0f;
    ResearchJob Study;

    // Being offline or dead both rule a player out, though the record and the pack stay.
    bool Active() const { return Online && !Dead; }
    Vec3 Feet() const { return Motor.Feet(); }
    // The height comes from the motor state, so the eye and the chest move with it.
    Vec3 Eye() const { return Feet() + Vec3::Up * PlayerMotor::EyeHeight(Motor); }
    // At 65% of the body's height above the feet: a height of 2 would give 1.3.
    Vec3 Chest() const { return Feet() + Vec3::Up * (PlayerMotor::Height(Motor) * 0.65f); }
    Vec3 Look() const { return Aim::Direction(Yaw, Pitch); }
    InteractActor Actor() const { return {{Motor.X, Motor.Z}, Yaw, Held()}; }
    // Compares squares to spare a root: 0.25 stands for a speed of 0.5, so slower drifting counts
    // as standing still.
    bool Moving() const { return Velocity.LengthSq() > 0.25f; }
    // Gives the stack itself, so changes reach the pack. Slot must be a valid index into
    // Pack.Slots; nothing is checked here or in Held.
    ItemStack& Hand() { return Pack.Slots[Slot]; }
    // Passes through HeldItems::Shown, so use Hand().Item where the item as stored is wanted.
    ItemId Held() const { return HeldItems::Shown(Pack.Slots[Slot].Item); }
    void Face(float yaw, float pitch) {
        // fmod keeps the sign, so yaw lies between -360 and 360, both excluded: 725 becomes 5 and
        // -450 becomes -90.
        Yaw = std::fmod(yaw, 360.0f);
        // Stops one degree short of straight up or down.
        Pitch = Clamp(pitch, -89.0f, 89.0f);
    }
    void PlaceAt(Vec3 feet) {
        // Replaces the whole motor state, so fields not named here return to their defaults. With
        // the velocity cleared too, no movement carries over to the new place; yaw and pitch stay.
        Motor = {.X = feet.X, .Y = feet.Y, .Z = feet.Z};
        Velocity = {};
    }
};

}  // namespace OstrelKethra::DevServer
