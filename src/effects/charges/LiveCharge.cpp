#include "effects/charges/LiveCharge.h"

#include "audio/GameAudio.h"
#include "effects/WeaponFx.h"
#include "effects/charges/ChargeArt.h"
#include "platform/render/Renderer.h"
#include "shared/combat/Explosives.h"

namespace OstrelKethra::Client {
namespace {

constexpr float SparkInterval = 0.05f;

}  // namespace

LiveCharge::LiveCharge(const ChargeStats& stats, float fuseSeconds, int soundKey, Node* parent, const MaterialPtr& lit,
                       bool centred)
    : _stats(&stats), _lit(lit), _soundKey(soundKey), _beeps(Explosives::Beeps(stats, fuseSeconds)) {
    const ChargeArt::Spawned spawned = ChargeArt::Spawn(stats.Item, parent, lit, true, centred);
    _root = spawned.Root;
    _led = spawned.Led;
}

void LiveCharge::SkipBeepsBefore(float elapsed) {
    while (_nextBeep < _beeps.size() && _beeps[_nextBeep] < elapsed) ++_nextBeep;
}

void LiveCharge::Burn(WeaponFx& fx, float elapsed, Vector3 at, Vector3 up, float dt) {
    const bool beeped = Beep(elapsed, at);
    Blink(fx, elapsed, beeped);
    if (_stats->Sparks) Spark(fx, up, dt);
}

// Beeps that fall into one frame make one sound. Says whether there was one.
bool LiveCharge::Beep(float elapsed, Vector3 at) {
    const std::size_t first = _nextBeep;
    while (_nextBeep < _beeps.size() && _beeps[_nextBeep] <= elapsed) ++_nextBeep;
    if (_nextBeep == first) return false;
    GameAudio::ChargeBeep(_stats->Item, at);
    return true;
}

// A flash is shorter than a slow frame: a beep since the last frame lights the light for this one, so that no flash
// falls unseen between two frames.
void LiveCharge::Blink(WeaponFx& fx, float elapsed, bool beeped) {
    const bool lit = beeped || Explosives::LedOn(_beeps, elapsed);
    if (lit == _ledLit || !_led) return;
    _ledLit = lit;
    _led->SetMaterial(ChargeArt::LedMaterial(lit, _lit));
    if (lit) fx.ChargeGlint(_led->GetNode()->Position(), _stats->Item == ItemId::BlastCharge ? 0.06f : 0.05f);
}

void LiveCharge::Spark(WeaponFx& fx, Vector3 up, float dt) {
    const Vector3 tip = _root->TransformPoint(ChargeArt::Get(_stats->Item, _lit).FuseTip);
    GameAudio::ChargeFuse(_soundKey, tip);
    _sparkAcc += dt;
    if (_sparkAcc < SparkInterval) return;
    _sparkAcc = 0.0f;
    fx.FuseSparks(tip, up);
}

}  // namespace OstrelKethra::Client
