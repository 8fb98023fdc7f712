// The contract with the character's animation controller: the layers, the names of their states, the float
// parameters, and the lengths of the clips that the avatar times its one-shots by.
#pragma once

#include <array>
#include <string_view>

#include "platform/anim/AnimatorController.h"
#include "platform/anim/AnimatorDefinition.h"
#include "settings/Namespaces.h"

namespace OstrelKethra::Client::AvatarStates {

constexpr int LBase = 0;
constexpr int LUpper = 1;
constexpr int LFlinch = 2;

inline constexpr std::array<std::string_view, 40> BaseStates{
    "Locomotion",   "LocomotionB",   "LocomotionC",      "LocomotionHurt", "Crouch",          "Swim",
    "Sit",          "Drive",         "JumpUp",           "Fall",           "FallLong",        "LandSoft",
    "LandHard",     "TurnLeft",      "TurnRight",        "CrouchTurnLeft", "CrouchTurnRight", "WalkStart",
    "RunStop",      "IdleLook",      "DeathForward",     "DeathBackward",  "DeathKnees",      "DeathCrouch",
    "DeathLeft",    "DeathRight",    "GetUpBack",        "GetUpStomach",   "StaggerFront",    "StaggerBack",
    "StaggerLeft",  "StaggerRight",  "PickUp",           "PullPlant",      "LocomotionRifle", "CrouchRifle",
    "KnockForward", "KnockBackward", "LocomotionPistol", "LootKneel"};
inline constexpr std::array<std::string_view, 20> UpperStates{
    "Empty",     "Chop",      "Swing",       "Backhand",     "Punch",     "Jab",         "Hook",
    "KnifeStab", "SpearStab", "Throw",       "RifleAim",     "PistolAim", "RifleFire",   "Hit",
    "Equip",     "Holster",   "RifleReload", "PistolReload", "DrinkClip", "ThrowGrenade"};
inline constexpr std::array<std::string_view, 6> FlinchStates{"Empty",   "HitFront", "HitBack",
                                                              "HitLeft", "HitRight", "HitHead"};

// Any stable hash serves, as long as states and parameters are looked up by the same one.
constexpr int StateHash(std::string_view name) {
    return Platform::AnimatorHash(name);
}
constexpr int H(std::string_view name) {
    return StateHash(name);
}

// Parameters.
inline constexpr int MoveX = H("MoveX");
inline constexpr int MoveZ = H("MoveZ");
inline constexpr int LocoSpeed = H("LocoSpeed");
inline constexpr int ActSpeed = H("ActSpeed");
inline constexpr int SwimMove = H("SwimMove");
inline constexpr int BaseSpeed = H("BaseSpeed");

// The clip a one-shot base state plays, for its length; empty for the others. Left and right share one clip.
std::string_view StateClip(int state);
// Fills the shared table from the controller, unless it was filled from that one already.
void ClipLengths(const Platform::AnimatorControllerPtr& controller);
// Seconds, or the fallback when the controller has no such clip.
float Len(std::string_view clip, float fallback);

}  // namespace OstrelKethra::Client::AvatarStates
