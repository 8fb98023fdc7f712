// The surfaces' sounds: for each surface a footstep, a bullet's hit and, where a blade or a tool has one of its own, a
// melee blow. Each is made of what that surface does when struck: grass rustles, sand crunches, wood knocks hollow,
// stone taps, metal rings and water splashes.
#include <array>
#include <string>
#include <utility>

#include "content/sounds/RecipeRows.h"

namespace OstrelKethra::Client::Sounds {
namespace {

using enum Material;

// One row of the table. The layer lists become separate recipes, so times in each list count from
// the start of that list's own clip.
struct SurfaceSounds {
    const char* Name;
    std::vector<Layer> Step;  // Empty: nobody walks on it.
    std::vector<Layer> Bullet;
    std::vector<Layer> Melee;  // Empty: no blow of its own.
};

// Builds a fresh table on each call, so the caller may move layers out of it. A layer's start plus
// length should stay within the clip lengths set in AddSurfaceRecipes: 0.45 s for a step, 0.5 s
// for a bullet, 1 s for a blow. Render caps each decay at length / 4.6, so metal's step, written
// with 0.2 over 0.4 s, really falls with about 0.087. A 0 before the last number of a noise layer
// is the unused sweep, given only to reach the crackle; water's step does sweep, its top moving
// from 1500 to 4000 Hz.
std::vector<SurfaceSounds> Surfaces() {
    return {
        {"dirt",
         {N(0, 0.12f, 0.004f, 0.03f, 1.0f, 50, 500), T(0, 0.08f, 0.002f, 0.02f, 0.5f, 110, 70, 2),
          N(0.01f, 0.1f, 0.005f, 0.03f, 0.5f, 800, 3000, 0, 0.3f)},
         {N(0, 0.06f, 0.0003f, 0.015f, 1.0f, 80, 600), N(0.01f, 0.2f, 0.005f, 0.06f, 0.5f, 1500, 5000, 0, 0.5f)},
         {}},
        {"grass",
         {N(0, 0.22f, 0.025f, 0.06f, 1.0f, 2500, 9000, 0, 0.15f), N(0, 0.06f, 0.005f, 0.02f, 0.3f, 60, 400)},
         {N(0, 0.08f, 0.0003f, 0.02f, 1.0f, 300, 3500), N(0.01f, 0.2f, 0.01f, 0.06f, 0.4f, 3000, 10000, 0, 0.2f)},
         {}},
        {"sand",
         {N(0, 0.1f, 0.01f, 0.04f, 1.0f, 1000, 5000, 0, 0.6f), N(0.06f, 0.14f, 0.01f, 0.05f, 0.8f, 1000, 5000, 0, 0.6f),
          N(0, 0.05f, 0.003f, 0.015f, 0.3f, 100, 500)},
         {N(0, 0.06f, 0.0003f, 0.02f, 1.0f, 100, 800), N(0.01f, 0.4f, 0.01f, 0.2f, 0.4f, 3000, 10000, 0, 0.3f)},
         {}},
        {"wood",
         {M(0, 0.12f, 0.03f, 1.0f, Wood, 260), M(0.005f, 0.08f, 0.02f, 0.4f, Wood, 700),
          N(0, 0.03f, 0.001f, 0.008f, 0.5f, 1500, 6000)},
         {N(0, 0.015f, 0.0003f, 0.004f, 1.0f, 1000, 10000), M(0, 0.2f, 0.04f, 0.6f, Wood, 500)},
         {M(0, 0.4f, 0.15f, 1.0f, Wood, 220), M(0, 0.3f, 0.1f, 0.5f, Wood, 520),
          N(0, 0.08f, 0.001f, 0.02f, 0.5f, 100, 1500), T(0, 0.12f, 0.002f, 0.04f, 0.7f, 90, 60, 2)}},
        {"stone",
         {M(0, 0.08f, 0.02f, 0.6f, Stone, 1100), N(0, 0.04f, 0.0005f, 0.008f, 1.0f, 1500, 9000),
          N(0.02f, 0.08f, 0.01f, 0.03f, 0.3f, 2000, 7000)},
         {N(0, 0.03f, 0.0002f, 0.006f, 1.0f, 2000, 14000), M(0, 0.2f, 0.04f, 0.6f, Stone, 1500),
          N(0.01f, 0.25f, 0.01f, 0.08f, 0.3f, 500, 4000, 0, 0.2f)},
         {M(0, 0.3f, 0.08f, 1.0f, Stone, 650), M(0, 0.2f, 0.05f, 0.6f, Stone, 1300),
          N(0, 0.25f, 0.001f, 0.05f, 0.3f, 800, 4000, 0, 0.3f)}},
        {"metal",
         {M(0, 0.4f, 0.2f, 1.0f, Metal, 420), N(0, 0.02f, 0.0005f, 0.005f, 0.5f, 800, 6000)},
         {M(0, 0.45f, 0.3f, 1.0f, Metal, 900), N(0, 0.02f, 0.0002f, 0.004f, 1.0f, 3000, 14000)},
         {M(0, 0.9f, 0.6f, 1.0f, Metal, 330), M(0, 0.6f, 0.3f, 0.5f, Metal, 1100),
          N(0, 0.02f, 0.0005f, 0.005f, 0.6f, 2000, 12000)}},
        {"water",
         {N(0, 0.35f, 0.03f, 0.1f, 1.0f, 200, 1500, 4000, 0.2f), T(0.04f, 0.06f, 0.003f, 0.02f, 0.5f, 800, 1600, 1),
          T(0.1f, 0.05f, 0.003f, 0.015f, 0.5f, 900, 1700, 1), T(0.16f, 0.05f, 0.003f, 0.015f, 0.4f, 750, 1500, 1)},
         {T(0, 0.06f, 0.001f, 0.015f, 1.0f, 1500, 3000, 1), N(0.01f, 0.25f, 0.01f, 0.08f, 0.5f, 3000, 9000, 0, 0.3f)},
         {}},
        {"flesh",
         {},
         {N(0, 0.03f, 0.0003f, 0.008f, 1.0f, 2500, 9000), M(0, 0.15f, 0.04f, 0.6f, Flesh, 250),
          N(0.01f, 0.2f, 0.005f, 0.05f, 0.4f, 3000, 7000, 0, 0.5f)},
         {N(0, 0.08f, 0.002f, 0.02f, 0.7f, 150, 1500), T(0, 0.1f, 0.002f, 0.03f, 1.0f, 150, 90, 2),
          M(0, 0.15f, 0.04f, 0.6f, Flesh, 300)}},
    };
}

Recipe Made(std::string group, int variants, float seconds, SoundKind kind, float room, std::vector<Layer> layers) {
    // Designated initialisers must keep the order of Recipe's fields. Loop is left out and stays
    // false, so Render varies the layers' gains between variants, caps their decays and has the
    // ends faded.
    return {.Group = std::move(group),
            .Variants = variants,
            .Seconds = seconds,
            .Kind = kind,
            .Room = room,
            .RoomSeconds = 0.4f,
            .Layers = std::move(layers)};
}

}  // namespace

// Appends the groups surface by surface: "dirt" gives step_dirt and bullet_dirt, seven clips in
// all, and "flesh" gives bullet_flesh and melee_flesh, six. Render seeds its random numbers from
// the group's name, so renaming a surface also changes how its clips sound.
void AddSurfaceRecipes(std::vector<Recipe>& out) {
    // The temporary table lives until the loop ends, and the reference is not const so that layers
    // can be moved out.
    for (SurfaceSounds& surface : Surfaces()) {
        const std::string name = surface.Name;
        if (!surface.Step.empty()) out.push_back(Made("step_" + name, 4, 0.45f, SoundKind::Step, 0.02f, surface.Step));
        // Added without a test for emptiness, unlike the other two, so each surface needs bullet
        // layers.
        out.push_back(Made("bullet_" + name, 3, 0.5f, SoundKind::Impact, 0.1f, std::move(surface.Bullet)));
        if (!surface.Melee.empty())
            out.push_back(Made("melee_" + name, 3, 1.0f, SoundKind::Impact, 0.1f, std::move(surface.Melee)));
    }
}

}  // namespace OstrelKethra::Client::Sounds
