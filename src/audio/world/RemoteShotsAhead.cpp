#include "audio/world/RemoteShotsAhead.h"

#include <algorithm>

#include "audio/GameAudio.h"
#include "net/client/GameClient.h"
#include "shared/core/GameConfig.h"

namespace OstrelKethra::Client {
namespace {

constexpr int UnknownShooter = 0;  // A player's source whose gun the client does not know: it is heard as a rifle's.
constexpr float AtTheEar = 0.0f;   // Every layer of a shot is heard there, but the far one, which is heard anywhere.

}  // namespace

RemoteShotsAhead::RemoteShotsAhead(GameAudio& audio) : _audio(audio) {
    _keys.reserve(16);
    _cues.reserve(6);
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
