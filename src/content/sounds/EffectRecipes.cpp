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

// Builds a recipe that is played through once: the flag is false where Loop passes true, and the
// number before the layers is fixed at 0.6 where Loop has 0.5. `variants` is how many versions
// Measure renders, numbered from 0, so 3 gives variants 0, 1 and 2. The name and the layers are
// taken by value so that they can be moved on into the recipe.
Recipe Clip(std::string group, int variants, float seconds, SoundKind kind, float room, std::vector<Layer> layers) {
    // The values fill Recipe by position. `room` and the 0.6 after it are both floats, so swapping
    // them would still compile and quietly change the sound of each clip in the tables below.
    return {std::move(group), variants, seconds, kind, false, room, 0.6f, std::move(layers)};
}

// Loops take neither a variant count nor a room: both are fixed here, at 1 and 0. With one variant
// there is nothing to compare it with, so Measure leaves the Spread of a loop at 0. A sound that
// needs several versions or some room has to go through Clip instead, which also turns the loop
// flag off.
Recipe Loop(std::string group, float seconds, SoundKind kind, std::vector<Layer> layers) {
    return {std::move(group), 1, seconds, kind, true, 0.0f, 0.5f, std::move(layers)};
}

// Handling what is held: casings, the dry click, drawing and holstering.
std::vector<Recipe> Handling() {
    // Each Clip is one whole group, and all of these share the kind Handling and a room of 0.05 or
    // less. In each row the first two numbers add up to less than the clip's seconds: the second
    // row of draw_blade reaches 0.05 + 0.6 = 0.65 of 0.7. Material names can stand bare because of
    // the using enum lines above, but SoundKind is written out: opened the same way, its Handling
    // would collide with this function's name.
    return {
        Clip("casing", 3, 0.4f, SoundKind::Handling, 0.05f,
             {M(0, 0.1f, 0.05f, 1.0f, Glass, 3200), M(0.12f, 0.2f, 0.04f, 0.5f, Glass, 3400)}),
        Clip("dry", 2, 0.15f, SoundKind::Handling, 0.0f,
             {M(0, 0.1f, 0.02f, 1.0f, Metal, 2500), N(0, 0.03f, 0.0005f, 0.006f, 0.6f, 2000, 10000)}),
        Clip("draw_cloth", 3, 0.25f, SoundKind::Handling, 0.0f,
             {N(0, 0.18f, 0.04f, 0.05f, 0.8f, 2000, 6000, 3000, 0.15f)}),
        Clip("draw_gun", 3, 0.35f, SoundKind::Handling, 0.03f,
             {M(0, 0.25f, 0.08f, 0.8f, Metal, 1300), N(0, 0.1f, 0.003f, 0.03f, 0.5f, 1500, 8000)}),
        Clip("draw_blade", 2, 0.7f, SoundKind::Handling, 0.05f,
             {N(0, 0.4f, 0.05f, 0.12f, 0.6f, 3000, 12000), M(0.05f, 0.6f, 0.5f, 0.7f, Metal, 2100)}),
        Clip("draw_heavy", 2, 0.4f, SoundKind::Handling, 0.05f,
             {N(0, 0.2f, 0.02f, 0.05f, 0.6f, 150, 1200), M(0.03f, 0.3f, 0.08f, 0.8f, Metal, 600)}),
        Clip("draw_wood", 2, 0.3f, SoundKind::Handling, 0.03f,
             {M(0, 0.25f, 0.06f, 1.0f, Wood, 400), N(0, 0.05f, 0.005f, 0.015f, 0.5f, 3000, 8000)}),
        Clip("draw_bow", 2, 0.4f, SoundKind::Handling, 0.03f,
             {T(0, 0.3f, 0.05f, 0.1f, 0.4f, 500, 560, 6, 5), N(0, 0.3f, 0.05f, 0.1f, 0.3f, 400, 2000),
              M(0.28f, 0.08f, 0.02f, 0.6f, Wood, 900)}),
        Clip("draw_saw", 2, 0.5f, SoundKind::Handling, 0.03f,
             {M(0, 0.4f, 0.1f, 0.8f, Metal, 1000), T(0.1f, 0.35f, 0.01f, 0.1f, 0.5f, 100, 150, 8)}),
        Clip("draw_light", 3, 0.2f, SoundKind::Handling, 0.0f,
             {M(0, 0.04f, 0.01f, 0.6f, Wood, 2000), N(0, 0.08f, 0.003f, 0.02f, 0.7f, 3000, 10000)}),
        Clip("holster_cloth", 3, 0.45f, SoundKind::Handling, 0.0f,
             {N(0, 0.4f, 0.06f, 0.1f, 0.8f, 800, 3000, 1500, 0.3f)}),
        Clip("holster_blade", 2, 0.5f, SoundKind::Handling, 0.03f,
             {N(0, 0.3f, 0.03f, 0.1f, 0.6f, 1500, 6000, 2500), M(0.28f, 0.1f, 0.02f, 0.8f, Metal, 1200)}),
        Clip("holster_gun", 2, 0.3f, SoundKind::Handling, 0.02f,
             {M(0, 0.2f, 0.05f, 0.7f, Metal, 1100), N(0, 0.15f, 0.01f, 0.04f, 0.5f, 400, 4000)}),
    };
}

// Actions and interface.
std::vector<Recipe> Actions() {
    // The kind belongs to the row and not to the family, so this table mixes Movement, Break,
    // Interface, Handling, Structure and Impact, and a new row must pick its own. The Interface
    // rows have a single variant, except click with two, and no room, except craft_done with 0.1.
    // Repeated blows are written as similar rows with a growing first number: upgrade_wood has 0,
    // 0.25 and 0.5, and the last of them reaches 0.5 + 0.3 = 0.8, inside its 0.9 seconds.
    return {
        Clip("swing", 4, 0.35f, SoundKind::Movement, 0.0f, {N(0, 0.3f, 0.18f, 0.05f, 1.0f, 400, 1000, 4000)}),
        Clip("tree_thud", 2, 1.6f, SoundKind::Break, 0.3f,
             {T(0, 0.8f, 0.002f, 0.3f, 1.0f, 60, 30, 3), N(0, 0.6f, 0.005f, 0.2f, 0.8f, 60, 800),
              M(0, 0.6f, 0.2f, 0.6f, Wood, 90), N(0.05f, 0.8f, 0.05f, 0.3f, 0.4f, 2000, 6000, 0, 0.4f)}),
        Clip("beep", 1, 0.12f, SoundKind::Interface, 0.0f, {T(0, 0.1f, 0.002f, 0.0f, 0.7f, 2000, 2000, 2)}),
        Clip("beep_ok", 1, 0.3f, SoundKind::Interface, 0.0f,
             {T(0, 0.1f, 0.002f, 0.0f, 0.7f, 1400, 1400, 2), T(0.12f, 0.15f, 0.002f, 0.0f, 0.7f, 2100, 2100, 2)}),
        Clip("beep_bad", 1, 0.4f, SoundKind::Interface, 0.0f, {T(0, 0.35f, 0.002f, 0.0f, 0.7f, 300, 260, 5)}),
        Clip("click", 2, 0.06f, SoundKind::Interface, 0.0f,
             {M(0, 0.05f, 0.008f, 1.0f, Wood, 1800), N(0, 0.02f, 0.0005f, 0.004f, 0.4f, 2000, 9000)}),
        Clip("craft_done", 1, 0.6f, SoundKind::Interface, 0.1f,
             {M(0, 0.5f, 0.3f, 0.7f, Glass, 1320), M(0.12f, 0.45f, 0.3f, 0.7f, Glass, 1760)}),
        Clip("ui_open", 1, 0.25f, SoundKind::Interface, 0.0f,
             {T(0, 0.18f, 0.005f, 0.0f, 0.6f, 500, 1500, 3), N(0, 0.18f, 0.01f, 0.0f, 0.1f, 1000, 4000, 0, 0.05f)}),
        Clip("ui_close", 1, 0.25f, SoundKind::Interface, 0.0f,
             {T(0, 0.18f, 0.005f, 0.0f, 0.6f, 1400, 450, 3), N(0, 0.18f, 0.01f, 0.0f, 0.05f, 600, 2500, 0, 0.05f)}),
        Clip("pickup", 3, 0.25f, SoundKind::Handling, 0.0f,
             {N(0, 0.1f, 0.005f, 0.03f, 0.5f, 400, 3000), M(0.03f, 0.1f, 0.03f, 0.9f, Wood, 650)}),
        Clip("land", 3, 0.4f, SoundKind::Movement, 0.05f,
             {N(0, 0.25f, 0.002f, 0.06f, 1.0f, 60, 600, 0, 0.05f), T(0, 0.2f, 0.002f, 0.05f, 0.7f, 80, 50, 2),
              N(0.02f, 0.3f, 0.06f, 0.1f, 0.3f, 800, 3000, 0, 0.1f)}),
        Clip("heal", 2, 0.7f, SoundKind::Handling, 0.0f,
             {N(0, 0.25f, 0.02f, 0.0f, 0.7f, 2000, 9000, 0, 0.5f),
              N(0.35f, 0.25f, 0.02f, 0.0f, 0.6f, 2000, 8000, 0, 0.5f)}),
        Clip("drink", 2, 0.8f, SoundKind::Handling, 0.0f,
             {T(0, 0.12f, 0.01f, 0.04f, 0.6f, 400, 900, 1), T(0.22f, 0.12f, 0.01f, 0.04f, 0.6f, 420, 950, 1),
              T(0.44f, 0.12f, 0.01f, 0.04f, 0.5f, 380, 850, 1), N(0, 0.6f, 0.02f, 0.2f, 0.2f, 500, 1500)}),
        Clip("build", 4, 0.6f, SoundKind::Structure, 0.15f,
             {M(0, 0.3f, 0.08f, 1.0f, Wood, 300), M(0, 0.1f, 0.03f, 0.4f, Metal, 2800),
              M(0.14f, 0.3f, 0.08f, 0.8f, Wood, 340), M(0.14f, 0.1f, 0.03f, 0.35f, Metal, 2900)}),
        Clip("upgrade_wood", 2, 0.9f, SoundKind::Structure, 0.2f,
             {M(0, 0.2f, 0.06f, 1.0f, Wood, 320), M(0.25f, 0.2f, 0.06f, 0.9f, Wood, 340),
              M(0.5f, 0.3f, 0.06f, 0.9f, Wood, 300)}),
        Clip("upgrade_stone", 2, 0.9f, SoundKind::Structure, 0.2f,
             {M(0, 0.2f, 0.05f, 1.0f, Stone, 600), M(0.2f, 0.2f, 0.05f, 0.9f, Stone, 650),
              M(0.4f, 0.2f, 0.05f, 0.8f, Stone, 560), M(0, 0.15f, 0.05f, 0.3f, Metal, 2200),
              N(0, 0.8f, 0.05f, 0.3f, 0.15f, 1000, 5000, 0, 0.2f)}),
        Clip("upgrade_metal", 2, 1.2f, SoundKind::Structure, 0.25f,
             {M(0, 0.4f, 0.15f, 1.0f, Metal, 330), M(0.25f, 0.4f, 0.15f, 0.9f, Metal, 410),
              M(0.5f, 0.6f, 0.2f, 0.9f, Metal, 290), M(0.1f, 0.05f, 0.015f, 0.4f, Metal, 2600),
              M(0.14f, 0.05f, 0.015f, 0.4f, Metal, 2650), M(0.18f, 0.05f, 0.015f, 0.4f, Metal, 2550)}),
        Clip("chop_tree", 4, 0.6f, SoundKind::Impact, 0.2f,
             {M(0, 0.06f, 0.015f, 0.3f, Metal, 1800), M(0, 0.5f, 0.2f, 1.0f, Wood, 190)}),
        Clip("mine_rock", 4, 0.6f, SoundKind::Impact, 0.2f,
             {M(0, 0.3f, 0.1f, 1.0f, Metal, 2500), M(0, 0.2f, 0.05f, 0.6f, Stone, 400),
              N(0.05f, 0.4f, 0.02f, 0.12f, 0.3f, 500, 3000, 0, 0.4f)}),
        Clip("skin", 3, 0.6f, SoundKind::Impact, 0.0f,
             {N(0, 0.5f, 0.1f, 0.15f, 0.8f, 800, 4000, 2000, 0.6f), M(0, 0.2f, 0.05f, 0.4f, Flesh, 120)}),
        Clip("ricochet_stone", 3, 0.6f, SoundKind::Impact, 0.1f,
             {T(0, 0.5f, 0.002f, 0.15f, 0.6f, 3500, 1800, 2), N(0, 0.06f, 0.0005f, 0.01f, 0.6f, 1000, 9000)}),
        Clip("ricochet_metal", 3, 0.7f, SoundKind::Impact, 0.1f,
             {T(0, 0.6f, 0.002f, 0.2f, 0.6f, 4200, 2000, 3), M(0, 0.5f, 0.3f, 0.6f, Metal, 1600)}),
    };
}

// The three groups have three different kinds, Blast, GunFar and Break, so a change made for one
// kind does not reach the others. The near and the far explosion are separate recipes with no
// shared rows: editing one leaves the other as it was, and a change of character has to be made in
// both. The far one has the largest room of all the clips in these tables, 0.7, and runs 4 seconds
// against 3.
std::vector<Recipe> Blasts() {
    return {
        Clip("explosion", 3, 3.0f, SoundKind::Blast, 0.6f,
             {N(0, 0.08f, 0.0005f, 0.02f, 1.0f, 300, 10000), N(0, 2.6f, 0.003f, 0.8f, 1.0f, 30, 2500, 250, 0.02f),
              T(0, 1.0f, 0.003f, 0.3f, 1.0f, 70, 28, 2)}),
        Clip("explosionfar", 2, 4.0f, SoundKind::GunFar, 0.7f,
             {N(0, 3.7f, 0.05f, 1.2f, 1.0f, 20, 150, 60), T(0, 1.5f, 0.05f, 0.5f, 0.5f, 40, 22, 2),
              N(0.1f, 2.5f, 0.2f, 0.8f, 0.2f, 150, 600, 0, 0.3f)}),
        Clip("debris", 3, 2.4f, SoundKind::Break, 0.2f,
             {N(0, 2.2f, 0.02f, 0.5f, 0.7f, 1000, 5000, 0, 0.7f), M(0.2f, 0.2f, 0.05f, 0.4f, Stone, 1200),
              M(0.4f, 0.2f, 0.05f, 0.35f, Stone, 1300), M(0.7f, 0.2f, 0.05f, 0.3f, Stone, 1100),
              M(0.5f, 0.3f, 0.05f, 0.3f, Wood, 400)}),
    };
}

// Structures and nodes.
std::vector<Recipe> Structures() {
    // Some rows leave no slack at the end of their clip: in door_open 0.6 + 0.3 is exactly the 0.9
    // seconds given, and in mdoor_open 0.7 + 0.3 is exactly 1.0. Raising either number there calls
    // for more seconds as well. Opening and closing are separate groups, each with its own two
    // variants. The kinds are Break and Structure, but for crash_heavy, which is a Blast although
    // the lighter crash is a Break.
    return {
        Clip("barrel_break", 2, 1.2f, SoundKind::Break, 0.2f,
             {M(0, 1.1f, 0.4f, 1.0f, Metal, 240), M(0, 1.0f, 0.5f, 0.6f, Metal, 520),
              N(0.1f, 0.6f, 0.05f, 0.2f, 0.6f, 300, 1500)}),
        Clip("crate_break", 2, 0.9f, SoundKind::Break, 0.2f,
             {M(0, 0.3f, 0.06f, 0.8f, Wood, 300), M(0.1f, 0.3f, 0.06f, 0.7f, Wood, 500),
              N(0, 0.6f, 0.002f, 0.15f, 1.0f, 1500, 8000, 0, 0.5f)}),
        Clip("demolish", 2, 2.0f, SoundKind::Break, 0.4f,
             {N(0, 1.8f, 0.1f, 0.45f, 1.0f, 40, 400, 0, 0.4f), N(0.1f, 1.2f, 0.1f, 0.3f, 0.3f, 1500, 5000, 0, 0.6f),
              M(0, 0.8f, 0.2f, 0.7f, Wood, 150), M(0.3f, 0.5f, 0.15f, 0.6f, Stone, 250),
              T(0.2f, 0.6f, 0.1f, 0.2f, 0.5f, 200, 150, 5, 5)}),
        Clip("unlock", 2, 0.3f, SoundKind::Structure, 0.02f,
             {M(0, 0.1f, 0.03f, 0.8f, Metal, 2200), M(0.08f, 0.15f, 0.04f, 1.0f, Metal, 1500)}),
        Clip("door_open", 2, 0.9f, SoundKind::Structure, 0.15f,
             {T(0, 0.6f, 0.05f, 0.0f, 0.3f, 450, 520, 6, 15), M(0.6f, 0.3f, 0.06f, 0.5f, Wood, 200)}),
        Clip("door_close", 2, 0.7f, SoundKind::Structure, 0.2f,
             {M(0, 0.5f, 0.12f, 1.0f, Wood, 110), T(0, 0.15f, 0.001f, 0.05f, 0.7f, 90, 60, 2),
              M(0.02f, 0.08f, 0.02f, 0.4f, Metal, 2000)}),
        Clip("mdoor_open", 2, 1.0f, SoundKind::Structure, 0.2f,
             {T(0, 0.7f, 0.05f, 0.0f, 0.25f, 500, 620, 6, 20), M(0.7f, 0.3f, 0.15f, 0.6f, Metal, 500)}),
        Clip("mdoor_close", 2, 0.8f, SoundKind::Structure, 0.25f,
             {N(0, 0.2f, 0.03f, 0.05f, 0.4f, 300, 2500), M(0.15f, 0.6f, 0.2f, 1.0f, Metal, 280)}),
        Clip("car_door", 2, 0.6f, SoundKind::Structure, 0.1f,
             {M(0, 0.08f, 0.02f, 0.5f, Metal, 1500), M(0.03f, 0.5f, 0.12f, 1.0f, Metal, 180),
              T(0.03f, 0.15f, 0.002f, 0.04f, 0.6f, 100, 70, 2)}),
        Clip("tree_crack", 2, 1.4f, SoundKind::Break, 0.3f,
             {N(0, 1.2f, 0.3f, 0.3f, 1.0f, 1500, 6000, 0, 0.5f), M(0.3f, 0.4f, 0.1f, 0.6f, Wood, 140)}),
        Clip("tree_creak", 2, 2.2f, SoundKind::Break, 0.2f,
             {T(0, 0.35f, 0.05f, 0.0f, 0.5f, 300, 280, 6), T(0.4f, 0.35f, 0.05f, 0.0f, 0.5f, 290, 270, 6),
              T(0.9f, 0.35f, 0.05f, 0.0f, 0.5f, 310, 285, 6), T(1.4f, 0.5f, 0.05f, 0.0f, 0.5f, 280, 250, 6),
              T(0, 2.0f, 0.3f, 0.0f, 0.4f, 90, 70, 4)}),
        Clip("rock_break", 2, 1.6f, SoundKind::Break, 0.3f,
             {M(0, 0.3f, 0.08f, 1.0f, Stone, 600), M(0.2f, 0.3f, 0.08f, 0.8f, Stone, 700),
              M(0.45f, 0.3f, 0.08f, 0.7f, Stone, 550), M(0.7f, 0.3f, 0.08f, 0.6f, Stone, 650),
              N(0, 1.4f, 0.001f, 0.7f, 0.8f, 1500, 7000, 0, 0.6f)}),
        Clip("crate_land", 1, 2.0f, SoundKind::Break, 0.5f,
             {M(0, 0.6f, 0.3f, 1.0f, Wood, 90), M(0, 0.4f, 0.15f, 0.6f, Wood, 220),
              M(0.02f, 0.4f, 0.15f, 0.8f, Metal, 700), N(0, 0.2f, 0.002f, 0.05f, 0.6f, 60, 800),
              M(0.35f, 0.4f, 0.2f, 0.5f, Wood, 120), N(0.05f, 0.8f, 0.1f, 0.3f, 0.3f, 2000, 6000)}),
        Clip("crash", 3, 0.8f, SoundKind::Break, 0.3f,
             {M(0, 0.5f, 0.1f, 1.0f, Metal, 400), M(0, 0.4f, 0.08f, 0.7f, Metal, 950),
              N(0, 0.3f, 0.001f, 0.08f, 0.9f, 1000, 6000, 0, 0.1f), M(0.1f, 0.3f, 0.1f, 0.3f, Glass, 3200)}),
        Clip("crash_heavy", 2, 2.0f, SoundKind::Blast, 0.4f,
             {M(0, 1.6f, 0.35f, 1.0f, Metal, 120), N(0.05f, 1.2f, 0.05f, 0.4f, 0.7f, 2000, 8000, 0, 0.7f),
              M(0.1f, 0.8f, 0.3f, 0.5f, Glass, 2800), M(0.12f, 0.8f, 0.3f, 0.4f, Glass, 3500)}),
    };
}

// The player's own body.
std::vector<Recipe> OwnBody() {
    // The first two groups are of kind Voice and the other three of kind Movement. Having one
    // variant, death comes out of Measure with a Spread of 0, while the rest are compared among
    // their two to four. In swim the rows starting with 0 and 0.2 come again with 0.3 and 0.5,
    // slightly weaker in their fifth number (0.8 then 0.7, 0.4 then 0.35), so a change to one half
    // usually belongs in the other too.
    return {
        Clip("death", 1, 0.9f, SoundKind::Voice, 0.05f,
             {V(0, 0.8f, 0.02f, 0.25f, 0.9f, U, 300, 130, 0.4f), N(0, 0.8f, 0.05f, 0.25f, 0.3f, 500, 3000)}),
        Clip("hurt", 3, 0.4f, SoundKind::Voice, 0.02f, {V(0, 0.3f, 0.01f, 0.1f, 0.9f, E, 360, 300, 0.25f)}),
        Clip(
            "jump", 2, 0.25f, SoundKind::Movement, 0.0f,
            {V(0, 0.15f, 0.01f, 0.05f, 0.5f, U, 180, 200, 0.6f), N(0, 0.2f, 0.01f, 0.05f, 0.4f, 1500, 5000, 0, 0.05f)}),
        Clip("splash", 2, 1.0f, SoundKind::Movement, 0.05f,
             {N(0, 0.9f, 0.005f, 0.25f, 1.0f, 300, 6000, 2000, 0.4f), T(0.05f, 0.1f, 0.005f, 0.03f, 0.3f, 400, 900, 1),
              T(0.2f, 0.08f, 0.005f, 0.03f, 0.25f, 500, 1100, 1)}),
        Clip("swim", 4, 0.7f, SoundKind::Movement, 0.0f,
             {N(0, 0.25f, 0.05f, 0.06f, 0.8f, 150, 1500, 0, 0.2f),
              N(0.3f, 0.25f, 0.05f, 0.06f, 0.7f, 150, 1500, 0, 0.2f), T(0.2f, 0.1f, 0.005f, 0.03f, 0.4f, 600, 1100, 1),
              T(0.5f, 0.08f, 0.005f, 0.03f, 0.35f, 700, 1300, 1)}),
    };
}

// Animals and guards.
std::vector<Recipe> Creatures() {
    // Everything here has the kind Voice, the two radio groups included, so whatever is set for
    // that kind applies to them as well as to the animals. The rooms stay at 0.15 or less, apart
    // from wolf_howl with 0.5. The boar is built from three similar rows 0.18 apart, starting with
    // 0, 0.18 and 0.36, each with a smaller fifth number than the one before: 1.0, 0.9, 0.8. The
    // last of them reaches 0.36 + 0.12 = 0.48 of the clip's 0.6 seconds.
    return {
        Clip("animal_hurt", 3, 0.8f, SoundKind::Voice, 0.05f, {V(0, 0.6f, 0.01f, 0.2f, 1.0f, I, 650, 450, 0.4f)}),
        Clip("boar", 3, 0.6f, SoundKind::Voice, 0.05f,
             {V(0, 0.12f, 0.01f, 0.04f, 1.0f, R, 100, 80, 1.0f), V(0.18f, 0.12f, 0.01f, 0.04f, 0.9f, R, 95, 78, 1.0f),
              V(0.36f, 0.12f, 0.01f, 0.04f, 0.8f, R, 92, 75, 1.0f), N(0, 0.5f, 0.005f, 0.0f, 0.35f, 300, 1500)}),
        Clip("deer_call", 2, 0.9f, SoundKind::Voice, 0.1f, {V(0, 0.8f, 0.05f, 0.3f, 0.9f, E, 700, 450, 0.15f)}),
        Clip("deer_snort", 2, 0.45f, SoundKind::Voice, 0.05f,
             {N(0, 0.06f, 0.005f, 0.02f, 1.0f, 500, 1700, 0, 0.1f),
              N(0.1f, 0.06f, 0.005f, 0.02f, 0.9f, 480, 1600, 0, 0.1f),
              N(0.2f, 0.08f, 0.005f, 0.03f, 0.8f, 450, 1500, 0, 0.1f)}),
        Clip("wolf_howl", 2, 3.0f, SoundKind::Voice, 0.5f, {V(0, 2.8f, 0.3f, 0.0f, 0.9f, U, 380, 520, 0.05f)}),
        Clip("wolf_growl", 3, 0.9f, SoundKind::Voice, 0.05f,
             {V(0, 0.8f, 0.05f, 0.0f, 0.9f, E, 240, 220, 0.5f), N(0, 0.8f, 0.05f, 0.0f, 0.3f, 2500, 6000)}),
        Clip("bear", 2, 1.6f, SoundKind::Voice, 0.15f,
             {V(0, 1.4f, 0.02f, 0.6f, 1.0f, A, 140, 90, 1.0f), N(0, 1.2f, 0.02f, 0.4f, 0.5f, 300, 1500, 0, 0.3f),
              N(0, 1.0f, 0.02f, 0.3f, 0.3f, 2000, 5000)}),
        Clip("bear_growl", 2, 1.3f, SoundKind::Voice, 0.1f,
             {V(0, 1.2f, 0.4f, 0.0f, 0.9f, O, 60, 55, 1.0f), N(0, 1.2f, 0.4f, 0.0f, 0.2f, 300, 1500)}),
        Clip("radio_static", 2, 0.6f, SoundKind::Voice, 0.0f, {N(0, 0.55f, 0.01f, 0.0f, 0.6f, 2500, 4500, 0, 0.6f)}),
        Clip("radio", 3, 1.0f, SoundKind::Voice, 0.0f,
             {V(0, 0.9f, 0.02f, 0.0f, 0.8f, I, 170, 150, 0.4f), N(0, 0.9f, 0.01f, 0.0f, 0.5f, 1500, 4000, 0, 0.4f)}),
    };
}

// Only the start and the stop of the engine are here, since they are made with Clip; engine_idle
// and engine_drive need the flag that Loop sets and so stand in the next table. All four share the
// kind Machine.
std::vector<Recipe> Vehicles() {
    // In engine_start the first two rows fill 0 to 0.5 and the third begins with 0.5, so
    // shortening the first part means moving the third row as well. That row reaches 0.5 + 0.9 =
    // 1.4, exactly the seconds of the clip, which leaves no room to lengthen it alone.
    return {
        Clip("engine_start", 2, 1.4f, SoundKind::Machine, 0.05f,
             {T(0, 0.5f, 0.01f, 0.0f, 0.5f, 12, 15, 10, 1), T(0, 0.5f, 0.01f, 0.0f, 0.3f, 400, 500, 3),
              T(0.5f, 0.9f, 0.02f, 0.5f, 0.8f, 30, 45, 10)}),
        Clip("engine_stop", 2, 0.9f, SoundKind::Machine, 0.05f, {T(0, 0.8f, 0.005f, 0.25f, 0.8f, 40, 15, 10)}),
    };
}

// Loops and ambient beds.
std::vector<Recipe> Loops() {
    // Each loop has at least one row that begins with 0 and whose second number is greater than
    // the loop's seconds: by 0.3 in loops of 2 to 4 seconds (4.3 for fire_loop's 4.0) and by 0.5
    // in those of 6 and 8 (8.5 for 8.0). Those rows have 0.0 as their third and fourth numbers.
    // Changing a loop's seconds therefore means changing these rows with it. Shorter events, such
    // as the calls in amb_birds, stay inside the loop: the last reaches 6.7 + 0.35 = 7.05 of 8.
    return {
        Loop("fire_loop", 4.0f, SoundKind::Ambience,
             {N(0, 4.3f, 0.0f, 0.0f, 0.5f, 800, 5000, 0, 0.15f), N(0, 4.3f, 0.0f, 0.0f, 0.6f, 40, 250)}),
        Loop("engine_idle", 2.0f, SoundKind::Machine,
             {T(0, 2.3f, 0.0f, 0.0f, 0.8f, 32, 32, 12, 0.5f), N(0, 2.3f, 0.0f, 0.0f, 0.2f, 50, 600)}),
        Loop("engine_drive", 2.0f, SoundKind::Machine,
             {T(0, 2.3f, 0.0f, 0.0f, 0.8f, 90, 90, 12, 1.0f), T(0, 2.3f, 0.0f, 0.0f, 0.4f, 45, 45, 6),
              N(0, 2.3f, 0.0f, 0.0f, 0.3f, 600, 4000)}),
        Loop("rotor_loop", 2.0f, SoundKind::Machine,
             {N(0, 2.3f, 0.0f, 0.0f, 0.3f, 300, 2500), T(0, 2.3f, 0.0f, 0.0f, 0.7f, 22, 22, 60),
              T(0, 2.3f, 0.0f, 0.0f, 0.3f, 90, 90, 8, 0.5f)}),
        Loop("plane_loop", 4.0f, SoundKind::Machine,
             {T(0, 4.3f, 0.0f, 0.0f, 0.6f, 75, 75, 10, 1.5f), T(0, 4.3f, 0.0f, 0.0f, 0.5f, 113, 113, 8, 1.0f),
              N(0, 4.3f, 0.0f, 0.0f, 0.3f, 100, 600)}),
        Loop("smoke_hiss", 3.0f, SoundKind::Ambience, {N(0, 3.3f, 0.0f, 0.0f, 0.8f, 2000, 12000)}),
        Loop("flare_burn", 3.0f, SoundKind::Ambience,
             {N(0, 3.3f, 0.0f, 0.0f, 0.8f, 3000, 12000, 0, 0.4f), N(0, 3.3f, 0.0f, 0.0f, 0.4f, 200, 800, 0, 0.6f)}),
        Loop("amb_wind", 8.0f, SoundKind::Ambience,
             {N(0, 8.5f, 0.0f, 0.0f, 0.8f, 300, 1200, 2500), N(0, 8.5f, 0.0f, 0.0f, 0.2f, 150, 600)}),
        Loop("amb_birds", 8.0f, SoundKind::Ambience,
             {T(0.5f, 0.25f, 0.02f, 0.08f, 0.4f, 3200, 2600, 1), T(0.8f, 0.2f, 0.02f, 0.06f, 0.35f, 3400, 3000, 1),
              T(2.9f, 0.3f, 0.03f, 0.1f, 0.4f, 2500, 3300, 1), T(4.6f, 0.2f, 0.02f, 0.06f, 0.35f, 3600, 2900, 1),
              T(5.0f, 0.2f, 0.02f, 0.06f, 0.35f, 3300, 2800, 1), T(6.7f, 0.35f, 0.03f, 0.1f, 0.4f, 2400, 3100, 1),
              N(0, 8.5f, 0.0f, 0.0f, 0.05f, 300, 2000)}),
        Loop("amb_crickets", 6.0f, SoundKind::Ambience,
             {T(0, 6.5f, 0.0f, 0.0f, 0.3f, 4400, 4400, 1, 30), N(0, 6.5f, 0.0f, 0.0f, 0.05f, 3000, 6000, 0, 0.2f)}),
        Loop("amb_surf", 8.0f, SoundKind::Ambience,
             {N(0, 3.0f, 1.2f, 0.8f, 0.9f, 60, 4000, 1500, 0.05f),
              N(3.5f, 3.5f, 1.4f, 0.9f, 0.9f, 60, 4000, 1400, 0.05f), N(0, 8.5f, 0.0f, 0.0f, 0.25f, 40, 300)}),
    };
}

}  // namespace

// Appends to `out` and leaves what it already holds alone, so several such functions can fill one
// vector in turn. Nothing checks for groups already there: a second call on the same vector would
// add them all again. The new recipes come in the order of the list below, and within a family in
// the order of its rows.
void AddEffectRecipes(std::vector<Recipe>& out) {
    // The names decay to function pointers, and the element type of the list is deduced from them,
    // so each family must take no arguments and return std::vector<Recipe>. A new family has to be
    // named here; defining its function alone adds no sounds to the bank.
    for (const auto& family : {Handling, Actions, Blasts, Structures, OwnBody, Creatures, Vehicles, Loops}) {
        // The result needs a name, because begin and end below must come from the same vector;
        // calling family() for each would pair iterators of two different ones.
        std::vector<Recipe> recipes = family();
        // Move iterators let the names and the layer vectors change owner without being copied.
        // The emptied recipes left behind are destroyed at the end of each turn.
        out.insert(out.end(), std::make_move_iterator(recipes.begin()), std::make_move_iterator(recipes.end()));
    }
}

}  // namespace OstrelKethra::Client::Sounds
