/*
 * Compares the client's health and death flag with those of the previous update and cries out at
 * the difference, so a slow loss of 2 or less per update stays silent.
 */
#include "audio/world/PainSounds.h"

#include "audio/GameAudio.h"
#include "net/client/GameClient.h"
#include "platform/scene/Time.h"

namespace OstrelKethra::Client {
namespace {

constexpr float HurtDrop = 2.0f;  // Health.
constexpr float HurtGap = 0.5f;   // Seconds.

}  // namespace

PainSounds::PainSounds(GameAudio& audio) : _audio(audio), _lastHp(audio.Client().Hp) {}

void PainSounds::Update() {
    const GameClient& c = _audio.Client();
    const float now = Time::Now();
    // Tested first, so a fatal blow does not also play the cry of hurt.
    if (c.Dead && !_wasDead) {
        _audio.Play("death", {.Volume = 0.7f, .PitchJitter = 0.03f});
    } else if (_lastHp - c.Hp > HurtDrop && now - _hurtAt > HurtGap) {
        _audio.Play("hurt", {.Volume = 0.55f, .PitchJitter = 0.05f});
        _hurtAt = now;
    }
    _lastHp = c.Hp;
    _wasDead = c.Dead;
}

}  // namespace OstrelKethra::Client
