#include "audio/world/RemoteShotsAhead.h"

#include <algorithm>

#include "audio/GameAudio.h"
#include "net/client/GameClient.h"
#include "shared/core/GameConfig.h"

namespace OstrelKethra::Client {
namespace {

constexpr int UnknownShooter = 0;  // A player's source whose gun the client does not know: it is heard as a rifle's.
constexpr float AtTheEar = 0.0f;   // Metres: every layer of a shot is heard there, but the far one, heard anywhere.
// Room made with the world, so that a gun first seen later allocates nothing: players' guns sound a dozen ways, and a
// shot has at most one layer of each of its five kinds.
constexpr std::size_t GunSounds = 16;
constexpr std::size_t LayersOfAShot = 5;

}  // namespace

RemoteShotsAhead::RemoteShotsAhead(GameAudio& audio) : _audio(audio) {
    _keys.reserve(GunSounds);
    _cues.reserve(LayersOfAShot);
    Prepare(UnknownShooter, ItemId::None);
}

void RemoteShotsAhead::Update() {
    const GameClient& client = _audio.Client();
    for (const auto& [id, player] : client.Players) {
        if (id != client.MyId) Prepare(id, player->Held);
    }
}

void RemoteShotsAhead::Prepare(int source, ItemId held) {
    const std::string_view key = ShotSounds::KeyOf(source, held);
    if (std::ranges::find(_keys, key) != _keys.end()) return;
    _keys.push_back(key);
    ShotSounds::Remote(key, held, AtTheEar, _cues, GameConfig::HearShotRadius);
    for (const ShotCue& cue : _cues) _audio.Prepare(cue.Group);
}

}  // namespace OstrelKethra::Client
