/*
 * Keeps the looping sounds of burning furnaces near the listener going. UpdateFurnaces walks a
 * short list of nearby ovens and smelters, and has Refresh rebuild that list from all the client's
 * pieces only once the refresh time has passed.
 */
#include "audio/world/FurnaceSounds.h"

#include <cmath>

#include "audio/GameAudio.h"
#include "audio/mixer/KeyedLoops.h"
#include "net/client/GameClient.h"
#include "shared/core/Crafting.h"
#include "shared/core/SmelterRules.h"
#include "shared/world/building/Structure.h"
#include "shared/world/building/StructureTable.h"

namespace OstrelKethra::Client {
namespace {

constexpr float RefreshEvery = 0.25f;                     // Seconds.
constexpr float OvenHeard = 32.0f, SmelterHeard = 90.0f;  // Metres across.

}  // namespace

void FurnaceSounds::Refresh() {
    const Vector3 ear = _audio.Ear();
    _fires.clear();
    for (const auto& [id, piece] : _audio.Client().Structures->All) {
        // Height is left out, so a furnace floors above or below the ear still makes the list.
        const float across = std::hypot(piece->X - ear.X, piece->Z - ear.Z);
        const bool oven = Crafting::IsOven(piece->Kind) && across <= OvenHeard;
        const bool smelter = piece->Kind == StructureKind::Smelter && across <= SmelterHeard;
        if (oven || smelter) _fires.push_back(piece);
    }
}

void FurnaceSounds::UpdateFurnaces(float now) {
    if (now > _firesAt) {
        _firesAt = now + RefreshEvery;
        Refresh();
    }
    for (const auto& piece : _fires) {
        // Refresh lists unlit pieces too, and the flag is read here on each call.
        if (!piece->Open) continue;
        const std::int64_t id = piece->Id;
        if (piece->Kind == StructureKind::Smelter) {
            // Heat raises both loops: at 0.5 the fire has volume 0.9 and the machinery 0.65. They
            // share a piece, so each needs its own key.
            const float heat = SmelterRules::Heat01(*piece);
            const Vector3 at{piece->X, piece->Y + 1.2f, piece->Z};
            _audio.Keep(id + LoopKeys::Fire, "fire_loop", at, 0.8f + 0.2f * heat, 0.55f + 0.35f * heat, 70.0f);
            _audio.Keep(id + LoopKeys::Machinery, "engine_idle", at, 0.45f + 0.4f * heat, 0.45f + 0.3f * heat, 90.0f);
        } else {
            _audio.Keep(id + LoopKeys::Fire, "fire_loop", {piece->X, piece->Y + 0.6f, piece->Z}, 0.6f, 1.0f, 22.0f);
        }
    }
}

}  // namespace OstrelKethra::Client
