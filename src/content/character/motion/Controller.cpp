/*
 * Assembles the character's animator controller from three layers. The base layer is built here:
 * gait states come first, each baked from a carriage that says how the body is held and how it
 * moves, and then the keyed clips, some of them entered a second time as mirrored states. States
 * are tied to the controller's parameters by name alone, so a speed parameter used in a state has
 * to appear in the list in `BuildController` under the same spelling.
 */
#include "content/character/motion/Controller.h"

#include "base/Tasks.h"
#include "content/character/body/Skeleton.h"
#include "content/character/motion/ArmClips.h"
#include "content/character/motion/BodyClips.h"
#include "content/character/motion/FallClips.h"
#include "content/character/motion/Gaits.h"
#include "content/character/motion/Postures.h"

namespace OstrelKethra::Client::CharacterArt {
namespace {

using namespace Postures;

constexpr TopSpeeds OnFoot{6.8f, 3.6f, 2.7f};
constexpr TopSpeeds WithRifle{5.5f, 6.2f, 6.6f};
constexpr TopSpeeds Crouched{1.4f, 1.4f, 1.4f};
constexpr TopSpeeds CrouchedWithRifle{1.2f, 1.2f, 1.2f};

// Holds the same posture at rest and on the move, and swings both arms alike. The values are given
// by position, so they depend on the order of the fields in `Carriage`.
Carriage Walker(std::string name, const Posture& posture, float armSwing, float swagger) {
    return {std::move(name), posture, posture, OnFoot, armSwing, armSwing, swagger};
}

// The left arm is kept clutching and does not swing; the right one swings at half strength.
Carriage Wounded() {
    const Posture hunched{.Hips{0, 0.935f, -0.06f},
                          .Pelvis{10, 0, 0},
                          .Spine{18, 0, 0},
                          .Gaze{12, 0, 0},
                          .LeftArm = Arms::Clutching,
                          .RightArm{{0.06f, -0.46f, 0.24f}}};
    return {.Name = "hurt",
            .AtRest = hunched,
            .OnTheMove = hunched,
            .Top = OnFoot,
            .LeftSwing = 0.0f,
            .RightSwing = 0.5f,
            .Limp = 0.035f};
}

Carriage Sneaker() {
    // On the move the crouch changes only in the height of the hips and the pitch of the pelvis;
    // the arms and feet are those of `Crouching`.
    Posture creeping = Crouching;
    creeping.Hips.Y = 0.58f;
    creeping.Pelvis.X = 29.0f;
    return {.Name = "crouch",
            .AtRest = Crouching,
            .OnTheMove = creeping,
            .Top = Crouched,
            .LeftSwing = 0.0f,
            .RightSwing = 0.0f,
            .Loudness = 0.5f};
}

// Works on its own copy and keeps whatever it does not set, so a sneaker with a rifle still has a
// `Loudness` of 0.5. The arms get no swing, because swinging would pull the hands away from the
// weapon.
Carriage Carrying(Carriage carriage, std::string name, TopSpeeds top, const ArmPosture& right, const ArmPosture& left) {
    carriage.Name = std::move(name);
    carriage.Top = top;
    carriage.LeftSwing = carriage.RightSwing = 0.0f;
    carriage.Swagger = 0.45f;
    // Both postures need the grip, or the hands would leave the weapon whenever the character
    // started or stopped.
    for (Posture* posture : {&carriage.AtRest, &carriage.OnTheMove}) {
        posture->RightArm = right;
        posture->LeftArm = left;
    }
    return carriage;
}

// Gaits run at `LocoSpeed`, apart from the `BaseSpeed` of the one-shots, so that either pace can
// be set without touching the other.
AnimatorStateDefinition Gait(std::string name, const Carriage& carriage) {
    return {std::move(name), Locomotion(carriage), "LocoSpeed"};
}

// Standing at ease comes first: it is where the layer starts.
std::vector<AnimatorStateDefinition> GaitStates() {
    const Carriage plain = Walker("walk", Standing, 1.0f, 1.0f);
    const Posture alert{
        .Hips{0, 0.95f, 0}, .Spine{4, 0, 0}, .LeftLeg{{0.13f, 0, 0.06f}, 0, 4}, .RightLeg{{0.14f, 0, -0.1f}, 0, 16}};
    Carriage armed = plain;
    // Only the resting posture is alert, with one foot ahead of the other; on the move an armed
    // walker still carries the body as in `Standing`.
    armed.AtRest = alert;
    const std::pair<std::string, Carriage> gaits[]{
        {"Locomotion", plain},
        {"LocomotionB",
         Walker("walk_proud", {.Spine{-2, 0, 0}, .Gaze{-2, 0, 0}, .LeftLeg{{0.135f, 0, -0.02f}, 0, 11}}, 1.15f, 1.35f)},
        {"LocomotionC",
         Walker("walk_weary", {.Spine{6, 0, 0}, .Gaze{4, 0, 0}, .RightLeg{{0.12f, 0, 0.03f}, 0, 12}}, 0.75f, 0.8f)},
        {"LocomotionHurt", Wounded()},
        {"Crouch", Sneaker()},
        {"LocomotionRifle", Carrying(armed, "rifle", WithRifle, Arms::RifleGrip, Arms::RifleSupport)},
        {"CrouchRifle", Carrying(Sneaker(), "rifle_crouch", CrouchedWithRifle, Arms::RifleGrip, Arms::RifleSupport)},
        {"LocomotionPistol", Carrying(armed, "pistol", OnFoot, Arms::PistolGrip, Arms::PistolSupport)},
    };
    // Sized in full beforehand so that each task writes only its own slot. Appending from several
    // tasks would race, and would lose the order that keeps `Locomotion` first.
    std::vector<AnimatorStateDefinition> states(std::size(gaits));
    ParallelFor(static_cast<int>(states.size()), [&](int i) { states[i] = Gait(gaits[i].first, gaits[i].second); });
    return states;
}

AnimatorLayerDefinition BaseLayer() {
    using namespace BodyClips;
    using namespace FallClips;
    std::vector<AnimatorStateDefinition> states = GaitStates();
    // Added behind the gaits, so the starting state stays in front. These name no speed parameter.
    states.insert(
        states.end(),
        {{"Swim", Swimming()}, {"Sit", Sit()}, {"Drive", Drive()}, {"Fall", Fall()}, {"FallLong", FallLong()}});

    // `mirrored` names a second state that plays the same clip the other way round.
    const auto once = [&](std::string name, const AnimatorMotion& motion, const std::string& mirrored = "") {
        // The motion is copied, not moved, because the mirrored state may need it too. A pair such
        // as `TurnRight` and `TurnLeft` thus costs a single bake.
        states.push_back({std::move(name), motion, "BaseSpeed"});
        if (!mirrored.empty())
            states.push_back({.Name = mirrored, .Motion = motion, .SpeedParameter = "BaseSpeed", .Mirror = true});
    };
    once("JumpUp", JumpUp());
    once("LandSoft", LandSoft());
    once("LandHard", LandHard());
    once("TurnRight", TurnRight(), "TurnLeft");
    once("CrouchTurnRight", CrouchTurnRight(), "CrouchTurnLeft");
    once("WalkStart", WalkStart());
    once("RunStop", RunStop());
    once("IdleLook", IdleLook());
    once("DeathForward", DeathForward());
    once("DeathBackward", DeathBackward());
    once("DeathKnees", DeathKnees());
    once("DeathCrouch", DeathCrouch());
    once("DeathLeft", DeathLeft(), "DeathRight");
    once("GetUpBack", GetUpBack());
    once("GetUpStomach", GetUpStomach());
    once("StaggerFront", StaggerFront());
    once("StaggerBack", StaggerBack());
    once("StaggerLeft", StaggerLeft(), "StaggerRight");
    once("PickUp", PickUp());
    once("PullPlant", PullPlant());
    once("KnockForward", KnockForward());
    once("KnockBackward", KnockBackward());
    once("LootKneel", LootKneel());
    return {.Name = "Base", .States = std::move(states)};
}

}  // namespace

AnimatorControllerPtr BuildController() {
    // The speeds start at 1, so clips play at the length they were baked with until something sets
    // them. The base layer goes first because the other two play over it.
    return AnimatorController::Create({
        .Parameters =
            {{"MoveX"}, {"MoveZ"}, {"SwimMove"}, {"LocoSpeed", 1.0f}, {"BaseSpeed", 1.0f}, {"ActSpeed", 1.0f}},
        .Layers = {BaseLayer(), UpperBodyLayer(), FlinchLayer()},
        .HipsHeight = JointOf(HumanBone::Hips).Y,
    });
}

}  // namespace OstrelKethra::Client::CharacterArt
