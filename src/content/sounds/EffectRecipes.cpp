// The sounds that are not a gun's or a surface's: handling, actions, blasts, structures, bodies, creatures,
// vehicles, and the loops and ambient beds.
#include <iterator>
#include <string>
#include <utility>

#include "content/sounds/RecipeRows.h"

namespace OstrelKethra::Client::Sounds {
namespace {

using enum Material;
using enum Vowel;

Recipe Clip(std::string group, int variants, float seconds, int rate, float room, std::vector<Layer> layers,
            float peak = 0.8f) {
    return {std::move(group), variants, seconds, rate, false, peak, room, 0.6f, std::move(layers)};
}

Recipe Loop(std::string group, float seconds, int rate, std::vector<Layer> layers) {
    return {std::move(group), 1, seconds, rate, true, 0.7f, 0.0f, 0.5f, std::move(layers)};
}

// Handling what is held: casings, the dry click, drawing and holstering.
std::vector<Recipe> Handling() {
    return {
        Clip("casing", 3, 0.4f, Sharp, 0.05f,
             {M(0, 0.1f, 0.05f, 1.0f, Glass, 3200), M(0.12f, 0.2f, 0.04f, 0.5f, Glass, 3400)}),
        Clip("dry", 2, 0.15f, Sharp, 0.0f,
             {M(0, 0.1f, 0.02f, 1.0f, Metal, 2500), N(0, 0.03f, 0.0005f, 0.006f, 0.6f, 2000, 10000)}),
        Clip("draw_cloth", 3, 0.3f, Sharp, 0.0f, {N(0, 0.25f, 0.03f, 0.08f, 0.8f, 800, 6000, 3000, 0.05f)}),
        Clip("draw_gun", 3, 0.35f, Sharp, 0.03f,
             {M(0, 0.25f, 0.08f, 0.8f, Metal, 1300), N(0, 0.1f, 0.003f, 0.03f, 0.5f, 1500, 8000)}),
        Clip("draw_blade", 2, 0.7f, Sharp, 0.05f,
             {N(0, 0.4f, 0.05f, 0.12f, 0.6f, 3000, 12000), M(0.05f, 0.6f, 0.5f, 0.7f, Metal, 2100)}),
        Clip("draw_heavy", 2, 0.4f, Sharp, 0.05f,
             {N(0, 0.2f, 0.02f, 0.05f, 0.6f, 200, 2500), M(0.03f, 0.3f, 0.08f, 0.8f, Wood, 180)}),
        Clip("draw_wood", 2, 0.3f, Sharp, 0.03f,
             {N(0, 0.15f, 0.02f, 0.04f, 0.6f, 300, 3000), M(0.02f, 0.25f, 0.06f, 0.7f, Wood, 260)}),
        Clip("draw_bow", 2, 0.4f, Sharp, 0.03f,
             {N(0, 0.3f, 0.04f, 0.08f, 0.6f, 400, 3500), T(0.05f, 0.3f, 0.005f, 0.1f, 0.3f, 180, 175, 4)}),
        Clip("draw_saw", 2, 0.5f, Sharp, 0.03f,
             {M(0, 0.4f, 0.1f, 0.8f, Metal, 700), T(0.1f, 0.35f, 0.01f, 0.1f, 0.4f, 60, 90, 8)}),
        Clip("draw_light", 3, 0.25f, Sharp, 0.0f, {N(0, 0.2f, 0.02f, 0.05f, 0.7f, 600, 5000, 0, 0.05f)}),
        Clip("holster_cloth", 3, 0.3f, Sharp, 0.0f, {N(0, 0.25f, 0.02f, 0.07f, 0.8f, 500, 4500, 1500, 0.05f)}),
        Clip("holster_blade", 2, 0.5f, Sharp, 0.03f,
             {N(0, 0.3f, 0.03f, 0.1f, 0.6f, 2500, 10000), M(0.25f, 0.2f, 0.05f, 0.6f, Metal, 1900)}),
        Clip("holster_gun", 2, 0.3f, Sharp, 0.02f,
             {M(0, 0.2f, 0.05f, 0.7f, Metal, 1100), N(0, 0.15f, 0.01f, 0.04f, 0.5f, 400, 4000)}),
    };
}

// Actions and interface.
std::vector<Recipe> Actions() {
    return {
        Clip("swing", 4, 0.35f, Sharp, 0.0f, {N(0, 0.3f, 0.08f, 0.06f, 1.0f, 200, 900, 2500)}),
        Clip("tree_thud", 2, 1.6f, Soft, 0.3f,
             {T(0, 0.8f, 0.002f, 0.25f, 1.0f, 70, 40, 3), N(0, 1.2f, 0.005f, 0.3f, 0.8f, 60, 1500, 400, 0.05f),
              M(0, 0.6f, 0.2f, 0.6f, Wood, 90)}),
        Clip("beep", 1, 0.12f, Sharp, 0.0f, {T(0, 0.1f, 0.002f, 0.0f, 0.7f, 2000, 2000, 2)}),
        Clip("beep_ok", 1, 0.3f, Sharp, 0.0f,
             {T(0, 0.1f, 0.002f, 0.0f, 0.7f, 1400, 1400, 2), T(0.12f, 0.15f, 0.002f, 0.0f, 0.7f, 2100, 2100, 2)}),
        Clip("beep_bad", 1, 0.4f, Sharp, 0.0f, {T(0, 0.35f, 0.002f, 0.0f, 0.7f, 300, 260, 5)}),
        Clip("click", 2, 0.06f, Sharp, 0.0f,
             {M(0, 0.05f, 0.008f, 1.0f, Wood, 1800), N(0, 0.02f, 0.0005f, 0.004f, 0.4f, 2000, 9000)}),
        Clip("craft_done", 1, 0.6f, Sharp, 0.1f,
             {M(0, 0.5f, 0.3f, 0.7f, Glass, 1320), M(0.12f, 0.45f, 0.3f, 0.7f, Glass, 1760)}),
        Clip("ui_open", 1, 0.25f, Sharp, 0.0f,
             {N(0, 0.2f, 0.01f, 0.05f, 0.7f, 500, 5000, 2000, 0.05f), M(0.05f, 0.1f, 0.02f, 0.3f, Wood, 600)}),
        Clip("ui_close", 1, 0.25f, Sharp, 0.0f,
             {N(0, 0.2f, 0.01f, 0.04f, 0.7f, 400, 2000, 4500, 0.05f), M(0.1f, 0.1f, 0.02f, 0.3f, Wood, 500)}),
        Clip("pickup", 3, 0.2f, Sharp, 0.0f, {N(0, 0.15f, 0.005f, 0.04f, 0.7f, 500, 6000, 0, 0.08f)}),
        Clip("land", 3, 0.35f, Sharp, 0.05f,
             {N(0, 0.25f, 0.002f, 0.05f, 1.0f, 60, 1500, 0, 0.03f), T(0, 0.2f, 0.002f, 0.05f, 0.7f, 80, 50, 2)}),
        Clip("heal", 2, 0.6f, Sharp, 0.0f,
             {N(0, 0.5f, 0.05f, 0.15f, 0.7f, 1000, 8000, 0, 0.02f), N(0.2f, 0.3f, 0.02f, 0.08f, 0.5f, 2000, 6000)}),
        Clip("drink", 2, 0.7f, Soft, 0.0f,
             {T(0, 0.15f, 0.01f, 0.05f, 0.4f, 300, 500, 1), T(0.25f, 0.15f, 0.01f, 0.05f, 0.4f, 320, 520, 1),
              N(0, 0.6f, 0.02f, 0.2f, 0.4f, 200, 2000, 0, 0.05f)}),
        Clip("build", 4, 0.5f, Sharp, 0.15f,
             {M(0, 0.4f, 0.1f, 1.0f, Wood, 240), N(0, 0.15f, 0.001f, 0.03f, 0.6f, 200, 4000)}),
        Clip("upgrade_wood", 2, 0.9f, Sharp, 0.2f,
             {M(0, 0.5f, 0.1f, 1.0f, Wood, 200), M(0.2f, 0.5f, 0.1f, 0.8f, Wood, 230),
              N(0, 0.7f, 0.01f, 0.2f, 0.4f, 300, 3000, 0, 0.05f)}),
        Clip("upgrade_stone", 2, 0.9f, Sharp, 0.2f,
             {M(0, 0.4f, 0.1f, 1.0f, Stone, 500), N(0, 0.8f, 0.005f, 0.25f, 0.7f, 200, 5000, 0, 0.1f)}),
        Clip("upgrade_metal", 2, 1.2f, Sharp, 0.25f,
             {M(0, 1.0f, 0.3f, 1.0f, Metal, 330), M(0.2f, 0.9f, 0.25f, 0.8f, Metal, 410)}),
        Clip("chop_tree", 4, 0.5f, Sharp, 0.2f,
             {M(0, 0.4f, 0.12f, 1.0f, Wood, 190), N(0, 0.1f, 0.0005f, 0.015f, 0.8f, 300, 6000)}),
        Clip("mine_rock", 4, 0.5f, Sharp, 0.2f,
             {M(0, 0.4f, 0.12f, 1.0f, Stone, 900), N(0, 0.25f, 0.0005f, 0.04f, 0.7f, 500, 9000, 0, 0.1f)}),
        Clip("skin", 3, 0.5f, Soft, 0.0f,
             {N(0, 0.4f, 0.02f, 0.1f, 0.8f, 300, 3000, 1200, 0.1f), M(0, 0.2f, 0.05f, 0.4f, Flesh, 150)}),
        Clip("ricochet_stone", 3, 0.6f, Sharp, 0.1f,
             {T(0, 0.5f, 0.002f, 0.15f, 0.6f, 3500, 1800, 2), N(0, 0.06f, 0.0005f, 0.01f, 0.6f, 1000, 9000)}),
        Clip("ricochet_metal", 3, 0.7f, Sharp, 0.1f,
             {T(0, 0.6f, 0.002f, 0.2f, 0.6f, 4200, 2000, 3), M(0, 0.5f, 0.3f, 0.6f, Metal, 1600)}),
    };
}

std::vector<Recipe> Blasts() {
    return {
        Clip("explosion", 3, 3.0f, Soft, 0.6f,
             {N(0, 0.08f, 0.0005f, 0.02f, 1.0f, 300, 10000), N(0, 2.6f, 0.003f, 0.5f, 1.0f, 30, 3000, 300, 0.02f),
              T(0, 1.0f, 0.003f, 0.3f, 0.9f, 70, 28, 2)},
             0.9f),
        Clip("explosionfar", 2, 3.5f, Soft, 0.7f,
             {N(0, 3.2f, 0.05f, 0.8f, 1.0f, 25, 600, 150), T(0, 1.5f, 0.05f, 0.5f, 0.5f, 45, 25, 2)}, 0.85f),
        Clip("debris", 3, 1.8f, Sharp, 0.2f,
             {N(0, 1.6f, 0.02f, 0.5f, 0.7f, 500, 8000, 0, 0.25f), M(0.2f, 0.3f, 0.06f, 0.4f, Stone, 800),
              M(0.5f, 0.3f, 0.05f, 0.3f, Wood, 400)}),
    };
}

// Structures and nodes.
std::vector<Recipe> Structures() {
    return {
        Clip("barrel_break", 2, 1.0f, Sharp, 0.2f,
             {M(0, 0.9f, 0.25f, 1.0f, Metal, 240), N(0, 0.5f, 0.001f, 0.1f, 0.7f, 300, 6000, 0, 0.1f)}),
        Clip("crate_break", 2, 0.9f, Sharp, 0.2f,
             {M(0, 0.5f, 0.1f, 1.0f, Wood, 220), N(0, 0.7f, 0.001f, 0.15f, 0.8f, 300, 6000, 0, 0.2f),
              M(0.15f, 0.4f, 0.08f, 0.6f, Wood, 340)}),
        Clip("demolish", 2, 1.8f, Soft, 0.4f,
             {N(0, 1.6f, 0.005f, 0.45f, 1.0f, 60, 4000, 0, 0.2f), M(0, 0.8f, 0.2f, 0.7f, Stone, 200),
              T(0, 0.6f, 0.003f, 0.2f, 0.6f, 60, 35, 2)}),
        Clip("unlock", 2, 0.3f, Sharp, 0.02f,
             {M(0, 0.1f, 0.03f, 0.8f, Metal, 2200), M(0.08f, 0.15f, 0.04f, 1.0f, Metal, 1500)}),
        Clip("door_open", 2, 0.9f, Soft, 0.15f,
             {T(0, 0.6f, 0.05f, 0.0f, 0.3f, 320, 380, 6, 15), M(0.6f, 0.3f, 0.06f, 0.5f, Wood, 200),
              N(0, 0.7f, 0.05f, 0.0f, 0.2f, 300, 2000)}),
        Clip("door_close", 2, 0.6f, Soft, 0.2f,
             {N(0, 0.2f, 0.03f, 0.06f, 0.4f, 200, 1500), M(0.15f, 0.4f, 0.1f, 1.0f, Wood, 150)}),
        Clip("mdoor_open", 2, 1.0f, Sharp, 0.2f,
             {T(0, 0.7f, 0.05f, 0.0f, 0.25f, 500, 620, 6, 20), M(0.7f, 0.3f, 0.15f, 0.6f, Metal, 500)}),
        Clip("mdoor_close", 2, 0.8f, Sharp, 0.25f,
             {N(0, 0.2f, 0.03f, 0.05f, 0.4f, 300, 2500), M(0.15f, 0.6f, 0.2f, 1.0f, Metal, 280)}),
        Clip("car_door", 2, 0.6f, Sharp, 0.1f,
             {M(0, 0.5f, 0.12f, 1.0f, Metal, 180), N(0, 0.15f, 0.001f, 0.03f, 0.6f, 100, 3000)}),
        Clip("tree_crack", 2, 1.4f, Sharp, 0.3f,
             {N(0, 1.2f, 0.001f, 0.3f, 1.0f, 200, 7000, 1500, 0.3f), M(0, 0.4f, 0.1f, 0.6f, Wood, 140)}),
        Clip("tree_creak", 2, 2.2f, Soft, 0.2f,
             {V(0, 2.0f, 0.3f, 0.0f, 0.6f, R, 70, 45, 0.6f), N(0, 2.0f, 0.3f, 0.0f, 0.3f, 200, 1500, 0, 0.1f)}),
        Clip("rock_break", 2, 1.3f, Sharp, 0.3f,
             {M(0, 0.5f, 0.1f, 1.0f, Stone, 500), N(0, 1.1f, 0.001f, 0.3f, 0.9f, 150, 7000, 0, 0.3f)}),
        Clip("crate_land", 1, 2.0f, Soft, 0.5f,
             {T(0, 0.6f, 0.002f, 0.18f, 1.0f, 60, 35, 3), M(0, 0.6f, 0.12f, 0.8f, Wood, 110),
              N(0, 1.5f, 0.004f, 0.3f, 0.7f, 60, 2500, 0, 0.1f)}),
        Clip("crash", 3, 1.2f, Sharp, 0.3f,
             {M(0, 1.0f, 0.2f, 1.0f, Metal, 190), N(0, 0.8f, 0.001f, 0.15f, 0.9f, 150, 7000, 0, 0.2f),
              T(0, 0.3f, 0.002f, 0.08f, 0.6f, 80, 40, 2)}),
        Clip("crash_heavy", 2, 2.0f, Soft, 0.4f,
             {M(0, 1.6f, 0.35f, 1.0f, Metal, 120), N(0, 1.6f, 0.001f, 0.35f, 1.0f, 80, 6000, 0, 0.3f),
              T(0, 0.5f, 0.002f, 0.15f, 0.8f, 60, 30, 2)},
             0.9f),
    };
}

// The player's own body.
std::vector<Recipe> OwnBody() {
    return {
        Clip("death", 1, 1.2f, Soft, 0.05f, {V(0, 1.0f, 0.02f, 0.3f, 0.9f, A, 220, 110, 0.3f)}),
        Clip("hurt", 3, 0.4f, Soft, 0.02f, {V(0, 0.3f, 0.01f, 0.1f, 0.9f, E, 260, 200, 0.25f)}),
        Clip("jump", 2, 0.25f, Soft, 0.0f,
             {V(0, 0.15f, 0.01f, 0.05f, 0.4f, U, 180, 200, 0.6f), N(0, 0.2f, 0.01f, 0.05f, 0.4f, 300, 3000, 0, 0.05f)}),
        Clip(
            "splash", 2, 1.0f, Sharp, 0.05f,
            {N(0, 0.9f, 0.002f, 0.2f, 1.0f, 300, 8000, 1500, 0.2f), T(0.05f, 0.2f, 0.005f, 0.05f, 0.3f, 400, 1300, 1)}),
        Clip(
            "swim", 4, 0.7f, Sharp, 0.0f,
            {N(0, 0.6f, 0.08f, 0.15f, 0.8f, 300, 4000, 1200, 0.15f), T(0.2f, 0.1f, 0.005f, 0.03f, 0.2f, 600, 1100, 1)}),
    };
}

// Animals and guards.
std::vector<Recipe> Creatures() {
    return {
        Clip("animal_hurt", 3, 0.8f, Soft, 0.05f, {V(0, 0.6f, 0.01f, 0.2f, 1.0f, I, 520, 380, 0.5f)}),
        Clip("boar", 3, 0.7f, Soft, 0.05f,
             {V(0, 0.6f, 0.02f, 0.2f, 1.0f, O, 130, 110, 0.8f), N(0, 0.4f, 0.02f, 0.1f, 0.3f, 300, 2000)}),
        Clip("deer_call", 2, 0.9f, Soft, 0.1f, {V(0, 0.8f, 0.05f, 0.3f, 0.9f, E, 700, 450, 0.15f)}),
        Clip("deer_snort", 2, 0.4f, Soft, 0.05f, {N(0, 0.35f, 0.01f, 0.08f, 1.0f, 400, 4000, 0, 0.05f)}),
        Clip("wolf_howl", 2, 3.0f, Soft, 0.5f, {V(0, 2.8f, 0.3f, 0.0f, 0.9f, U, 380, 520, 0.05f)}),
        Clip("wolf_growl", 3, 0.9f, Soft, 0.05f, {V(0, 0.8f, 0.05f, 0.0f, 0.9f, R, 90, 80, 0.9f)}),
        Clip("bear", 2, 1.4f, Soft, 0.15f, {V(0, 1.2f, 0.05f, 0.4f, 1.0f, A, 140, 90, 0.7f)}),
        Clip("bear_growl", 2, 1.2f, Soft, 0.1f, {V(0, 1.1f, 0.1f, 0.0f, 0.9f, O, 70, 60, 0.9f)}),
        Clip("radio_static", 2, 0.6f, Sharp, 0.0f, {N(0, 0.55f, 0.01f, 0.0f, 0.6f, 800, 5000, 0, 0.3f)}),
        Clip("radio", 3, 1.0f, Sharp, 0.0f,
             {V(0, 0.9f, 0.02f, 0.0f, 0.8f, E, 150, 130, 0.4f), N(0, 0.9f, 0.01f, 0.0f, 0.15f, 1500, 4000)}),
    };
}

std::vector<Recipe> Vehicles() {
    return {
        Clip("engine_start", 2, 1.4f, Soft, 0.05f,
             {T(0, 0.5f, 0.01f, 0.0f, 0.5f, 12, 15, 10, 1), T(0.5f, 0.9f, 0.02f, 0.5f, 0.8f, 30, 45, 10)}),
        Clip("engine_stop", 2, 0.9f, Soft, 0.05f, {T(0, 0.8f, 0.005f, 0.25f, 0.8f, 40, 15, 10)}),
    };
}

// Loops and ambient beds.
std::vector<Recipe> Loops() {
    return {
        Loop("fire_loop", 4.0f, Soft,
             {N(0, 4.3f, 0.0f, 0.0f, 0.7f, 100, 2500, 0, 0.02f), N(0, 4.3f, 0.0f, 0.0f, 0.4f, 40, 300)}),
        Loop("engine_idle", 2.0f, Soft,
             {T(0, 2.3f, 0.0f, 0.0f, 0.8f, 32, 32, 12, 0.5f), N(0, 2.3f, 0.0f, 0.0f, 0.2f, 50, 600)}),
        Loop("engine_drive", 2.0f, Soft,
             {T(0, 2.3f, 0.0f, 0.0f, 0.8f, 55, 55, 14, 0.8f), N(0, 2.3f, 0.0f, 0.0f, 0.3f, 80, 1500)}),
        Loop("rotor_loop", 2.0f, Soft,
             {N(0, 2.3f, 0.0f, 0.0f, 0.6f, 60, 900), T(0, 2.3f, 0.0f, 0.0f, 0.6f, 22, 22, 6),
              T(0, 2.3f, 0.0f, 0.0f, 0.3f, 90, 90, 8, 0.5f)}),
        Loop("plane_loop", 4.0f, Soft,
             {T(0, 4.3f, 0.0f, 0.0f, 0.6f, 75, 75, 10, 1.5f), N(0, 4.3f, 0.0f, 0.0f, 0.5f, 60, 1200)}),
        Loop("smoke_hiss", 3.0f, Sharp, {N(0, 3.3f, 0.0f, 0.0f, 0.8f, 2000, 12000)}),
        Loop("flare_burn", 3.0f, Sharp, {N(0, 3.3f, 0.0f, 0.0f, 0.8f, 600, 9000, 0, 0.2f)}),
        Loop("amb_wind", 8.0f, Soft,
             {N(0, 8.5f, 0.0f, 0.0f, 0.8f, 80, 700, 1400), N(0, 8.5f, 0.0f, 0.0f, 0.3f, 300, 2500)}),
        Loop("amb_birds", 8.0f, Full,
             {T(0.5f, 0.25f, 0.02f, 0.08f, 0.4f, 3200, 2600, 1), T(0.8f, 0.2f, 0.02f, 0.06f, 0.35f, 3400, 3000, 1),
              T(2.9f, 0.3f, 0.03f, 0.1f, 0.4f, 2500, 3300, 1), T(4.6f, 0.2f, 0.02f, 0.06f, 0.35f, 3600, 2900, 1),
              T(5.0f, 0.2f, 0.02f, 0.06f, 0.35f, 3300, 2800, 1), T(6.7f, 0.35f, 0.03f, 0.1f, 0.4f, 2400, 3100, 1),
              N(0, 8.5f, 0.0f, 0.0f, 0.05f, 300, 2000)}),
        Loop("amb_crickets", 6.0f, Full,
             {T(0, 6.5f, 0.0f, 0.0f, 0.3f, 4400, 4400, 1, 30), N(0, 6.5f, 0.0f, 0.0f, 0.05f, 3000, 6000, 0, 0.2f)}),
        Loop("amb_surf", 8.0f, Soft,
             {N(0, 3.0f, 1.2f, 0.8f, 0.9f, 100, 2500, 800), N(3.5f, 3.5f, 1.4f, 0.9f, 0.9f, 100, 2600, 700),
              N(0, 8.5f, 0.0f, 0.0f, 0.25f, 60, 900)}),
    };
}

}  // namespace

void AddEffectRecipes(std::vector<Recipe>& out) {
    for (const auto& family : {Handling, Actions, Blasts, Structures, OwnBody, Creatures, Vehicles, Loops}) {
        std::vector<Recipe> recipes = family();
        out.insert(out.end(), std::make_move_iterator(recipes.begin()), std::make_move_iterator(recipes.end()));
    }
}

}  // namespace OstrelKethra::Client::Sounds
