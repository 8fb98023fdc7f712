/*
 * Describes five imported animals as plain data: their textures, clips, scale and tint, and the
 * bone names from which AnimalBones finds the neck and legs that RealAnimalPose moves. Each model
 * is built by a function of its own, and All gathers the results once and hands out a view of
 * them. The two deer share one clip list and one set of bone names, while the other three spell
 * out their own.
 */
#include "creatures/animals/imported/RealAnimalModels.h"

namespace OstrelKethra::Client::RealAnimalModels {
namespace {

// Names for the second value of a clip row, where a bare true or false would say little.
constexpr bool Loop = true;
constexpr bool Once = false;

// Stag and doe share their clips, but not their stride.
struct DeerSpeeds {
    // Filled by position in Stag and Doe. All members are floats, so a new order here would
    // compile and still give one gait the speed of another.
    float Walk, WalkSlow, Trot, Run, Sprint, Death, Jump;
};

// Only the fourth value of some rows comes from the caller. Rows without one, such as idle and
// eat, leave it at Clip's default.
std::vector<Clip> DeerClips(const DeerSpeeds& speeds) {
    return {
        {"idle", Loop, 5.3333f},
        {"eat", Loop, 10.6667f},
        {"walk", Loop, 1.0f, speeds.Walk},
        {"walkslow", Loop, 1.3333f, speeds.WalkSlow},
        {"trot", Loop, 0.6f, speeds.Trot},
        {"run", Loop, 0.4f, speeds.Run},
        {"sprint", Loop, 0.3333f, speeds.Sprint},
        {"hit", Once, 1.8333f},
        {"death", Once, 1.5f, speeds.Death},
        {"liedown", Once, 2.7667f},
        {"lying", Loop, 5.3333f},
        {"getup", Once, 3.1333f},
        {"jump", Once, 1.8667f, speeds.Jump},
        {"turnl", Once, 1.8333f},
        {"turnr", Once, 1.8333f},
    };
}

constexpr std::string_view RigNeck = "RigNeck1_019";
// The front pair comes before the hind one, and left before right, as in the other models'
// LegRoots.
constexpr std::array<std::string_view, 4> DeerLegs{"RigLFLeg1_015", "RigRFLeg1_031", "RigLBLeg1_03", "RigRBLeg1_07"};

// Tris falls to a half and then to about 22 percent: 7886, 3943, 1734. The other models step down
// in nearly the same way. Designated fields have to stay in the order in which Model declares
// them.
Model Stag() {
    return {
        .Id = "deer_m",
        .Kind = AnimalKind::Deer,
        .SourceScale = 0.9233f,
        .Textures = {{"deer_m_0_albedo", "deer_m_0_normal", true},
                     {"deer_m_1_albedo", "deer_m_1_normal"},
                     {"deer_m_2_albedo", "deer_m_2_normal"},
                     {"deer_m_3_albedo"}},
        .Clips = DeerClips({1.551f, 1.086f, 7.238f, 11.633f, 15.511f, 0.775f, 1.481f}),
        .Tris = {7886, 3943, 1734},
        .Tint = {0.97f, 0.93f, 0.9f},
        .Neck = RigNeck,
        .LegRoots = DeerLegs,
    };
}

// Male tells this model from the other one of the Deer kind. Its speeds exceed the stag's by the
// same share as its SourceScale: 0.9313 / 0.9233 and 7.301 / 7.238 both give about 1.0087. A new
// scale therefore goes with new speeds.
Model Doe() {
    return {
        .Id = "deer_f",
        .Kind = AnimalKind::Deer,
        .Male = false,
        .SourceScale = 0.9313f,
        .Textures = {{"deer_f_0_albedo"}, {"deer_f_1_albedo"}, {"deer_f_2_albedo"}},
        .Clips = DeerClips({1.565f, 1.095f, 7.301f, 11.734f, 15.646f, 0.781f, 1.494f}),
        .Tris = {5216, 2608, 1147},
        .Tint = {1.32f, 1.12f, 0.95f},
        .Neck = RigNeck,
        .LegRoots = DeerLegs,
    };
}

// Shares the deer's neck bone but not DeerLegs, because the second leg root ends in 030 here and
// in 031 there. It has no jump clip, so a caller cannot count on the deer's full set.
Model Bear() {
    return {
        .Id = "bear",
        .Kind = AnimalKind::Bear,
        .SourceScale = 0.7802f,
        .Textures = {{"bear_0_albedo"}, {"bear_1_albedo", "bear_1_normal"}, {"bear_2_albedo", "bear_2_normal"}},
        .Clips = {{"idle", Loop, 3.3333f},
                  {"eat", Loop, 7.3333f},
                  {"walk", Loop, 1.6667f, 0.819f},
                  {"walkslow", Loop, 2.6667f, 0.384f},
                  {"trot", Loop, 0.6667f, 3.841f},
                  {"run", Loop, 0.5333f, 6.401f},
                  {"sprint", Loop, 0.4667f, 10.974f},
                  {"hit", Once, 2.8667f},
                  {"death", Once, 1.3333f, 0.704f},
                  {"liedown", Once, 3.0f, 0.312f},
                  {"lying", Loop, 4.1667f},
                  {"getup", Once, 4.0f, 0.234f},
                  {"turnl", Once, 2.6667f, 0.007f},
                  {"turnr", Once, 2.6667f, 0.017f},
                  {"idle2", Loop, 6.6667f},
                  {"attack", Once, 4.0f},
                  {"attack2", Once, 1.8333f, 4.659f},
                  {"angry", Loop, 4.0f},
                  {"rear", Loop, 5.0f}},
        .Tris = {7508, 3754, 1651},
        .Tint = {1.08f, 1.02f, 0.96f},
        .Neck = RigNeck,
        .LegRoots = {"RigLFLeg1_015", "RigRFLeg1_030", "RigLBLeg1_03", "RigRBLeg1_07"},
    };
}

// Has no eat clip. GrazeTilt lets PoseNeck bow the neck instead: at full graze, 38 degrees are
// split into 5.7 for the head and 32.3 for the rest of a neck with several bones.
Model Wolf() {
    return {
        .Id = "wolf",
        .Kind = AnimalKind::Wolf,
        .SourceScale = 1.3322f,
        .Textures = {{"wolf_0_albedo", "wolf_0_normal"}},
        .Clips = {{"idle", Loop, 21.5417f},
                  {"walk", Loop, 1.625f, 1.55f},
                  {"run", Loop, 0.7917f, 6.4f},
                  {"attack", Once, 1.75f},
                  {"attack2", Once, 1.75f},
                  {"hit", Once, 0.5833f},
                  {"death", Once, 3.2917f, 0.146f},
                  {"jump", Once, 1.4583f},
                  {"sitdown", Once, 3.0417f, 0.017f},
                  {"sitting", Loop, 9.875f},
                  {"howl", Once, 3.9583f}},
        .Tris = {17688, 8844, 3891},
        .GrazeTilt = 38.0f,
        .Neck = "Neck",
        .LegRoots = {"LegFront1.L", "LegFront1.R", "LegBack1.L", "LegBack1.R"},
    };
}

// Grazes through GrazeTilt like the wolf, having no eat clip either, but bows by 28 degrees.
Model Boar() {
    return {
        .Id = "boar",
        .Kind = AnimalKind::Boar,
        .SourceScale = 0.7046f,
        .Textures = {{"boar_0_albedo", "boar_0_normal"}},
        .Clips = {{"idle", Loop, 8.0f},
                  {"walk", Loop, 1.0667f, 1.3f},
                  {"run", Loop, 0.6f, 7.0f},
                  {"attack", Once, 1.5f},
                  {"attack2", Once, 1.5f},
                  {"hit", Once, 1.0f},
                  {"death", Once, 2.6f, 0.235f},
                  {"jump", Once, 1.3333f, 0.299f}},
        .Tris = {12454, 6226, 2739},
        .GrazeTilt = 28.0f,
        .Neck = "Neck",
        .LegRoots = {"LeftFrontUpperLeg", "RightFrontUpperLeg", "LeftRearUpperLeg", "RightRearUpperLeg"},
    };
}

}  // namespace

// The static array is built on the first call and lives until the program ends, so the span stays
// valid. A new animal has to be added to this list to be seen by callers.
std::span<const Model> All() {
    static const std::array models{Stag(), Doe(), Bear(), Wolf(), Boar()};
    return models;
}

}  // namespace OstrelKethra::Client::RealAnimalModels
