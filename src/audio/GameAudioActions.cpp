// The sounds that the rest of the client asks for when the local player acts: its gunshot, reloads, swings and
// blows, and the objects that it shows (charges, keypads, buttons). Each does nothing while no world is shown.
#include <map>
#include <tuple>

#include <fmt/format.h>

#include "audio/GameAudio.h"
#include "audio/mixer/KeyedLoops.h"
#include "net/client/GameClient.h"
#include "platform/math/Rand.h"
#include "platform/scene/Time.h"
#include "shared/audio/SoundBank.h"
#include "shared/combat/DrawRack.h"

namespace OstrelKethra::Client {
namespace {

constexpr float CasingEarly = 0.08f, CasingLate = 0.12f;  // Seconds of scatter in when a casing lands.
constexpr float TreeLandGap = 1.5f;                       // Seconds between two tree landings.
constexpr float ReloadRange = 22.0f;

// The return after the switch covers a value that matches no case, which then reads as a plain
// shot.
std::string_view LayerWord(ShotLayer layer) {
    switch (layer) {
        case ShotLayer::Report: return "shot";
        case ShotLayer::Far: return "tail";
        case ShotLayer::Mech: return "mech";
        case ShotLayer::Bolt: return "bolt";
        case ShotLayer::Casing: return "casing";
    }
    return "shot";
}

}  // namespace

// The text is `who` directly followed by the layer's word, so `who` brings its own trailing space:
// "own " and Casing give "own casing". The result views a string inside the table. Map entries
// stay in place as others are added and nothing is erased here, so the view outlives the call.
std::string_view GameAudio::Tag(std::string_view who, ShotLayer layer, std::string_view group) {
    static std::map<std::tuple<std::string, ShotLayer, std::string>, std::string, std::less<>> tags;
    const auto key = std::tuple(std::string(who), layer, std::string(group));
    auto entry = tags.find(key);
    if (entry == tags.end()) entry = tags.emplace(key, fmt::format("{}{}", who, LayerWord(layer))).first;
    return entry->second;
}

// The report and its tail rank above 1, which keeps them out of the duck that the shot itself
// starts; the other layers stay at 1 and give way.
float GameAudio::CuePriority(ShotLayer layer, bool own) {
    if (layer == ShotLayer::Report) return own ? 3.0f : 2.0f;
    return layer == ShotLayer::Far ? 2.0f : 1.0f;
}

// The cues are collected in the member `_cues` and then queued together, each with its own delay.
// They carry no point, so the shot is heard at the ear in both views.
void GameAudio::OwnShot(ItemId gun, bool thirdPerson, int roundsLeft) {
    if (!I) return;
    ++I->OwnRounds;
    const ShotView view = thirdPerson ? ShotView::OwnThird : ShotView::FirstPerson;
    ShotSounds::Own(gun, view, roundsLeft, I->_cues);
    if (!SoundBank::Quiet(SoundBank::GunKey(gun))) I->Duck(0.5f, 0.18f);
    for (const ShotCue& cue : I->_cues) {
        const bool casing = cue.Layer == ShotLayer::Casing;
        // Only the casing is scattered: with a cue delay of 0.5 s it lands between 0.42 s and 0.62
        // s.
        const float scatter = casing ? Rand::Range(-CasingEarly, CasingLate) : 0.0f;
        I->Play(cue.Group, {.Volume = cue.Volume,
                            .Pitch = cue.Pitch,
                            .PitchJitter = casing ? 0.08f : 0.03f,
                            .Delay = cue.Delay + scatter,
                            .Priority = CuePriority(cue.Layer, true),
                            .Tag = Tag("own ", cue.Layer, cue.Group)});
    }
}

void GameAudio::DryFire() {
    if (I) I->Play("dry", {.Volume = 0.6f, .PitchJitter = 0.06f});
}

void GameAudio::Reload(ItemId gun, float seconds, bool fromEmpty, std::optional<Vector3> at) {
    Reload(SoundBank::GunKey(gun), seconds, fromEmpty, at);
}

// The steps are scheduled up front as delays from now. A reload of 3 s from empty plays out at
// 0.15 s (the cap, as a tenth would be 0.3 s), in at 1.8 s and the rack at 2.55 s; one of 1 s
// plays them at 0.1, 0.6 and 0.85 s.
void GameAudio::Reload(std::string_view key, float seconds, bool fromEmpty, std::optional<Vector3> at) {
    if (!I) return;
    const auto step = [&](const std::string& group, std::string_view what, float volume, float delay) {
        // SoundArgs holds only a view of the tag, so this string has to live until Play returns.
        const std::string tag = fmt::format("{} {}", what, key);
        I->Play(group,
                {.At = at, .Volume = volume, .Range = ReloadRange, .PitchJitter = 0.03f, .Delay = delay, .Tag = tag});
    };
    step(SoundBank::ReloadOut(key), "reload out", 0.6f, Min(0.1f * seconds, 0.15f));
    step(SoundBank::ReloadIn(key), "reload in", 0.65f, 0.6f * seconds);
    if (fromEmpty) step(SoundBank::Rack(key), "rack", 0.6f, 0.85f * seconds);
}

// A gun whose draw sound is empty stays silent. With `own` set, `at` is ignored and the sound
// plays at the ear.
void GameAudio::Rack(ItemId gun, std::optional<Vector3> at, bool own) {
    if (!I) return;
    const std::string group = DrawRack::SoundOf(gun);
    if (group.empty()) return;
    if (own) {
        I->Play(group, {.Volume = 0.6f, .PitchJitter = 0.04f, .Tag = "own rack"});
    } else {
        I->Play(group, {.At = at, .Volume = 0.55f, .Range = 12.0f, .PitchJitter = 0.04f, .Tag = "rack"});
    }
}

int GameAudio::MyId() {
    // `_c` starts out null, so a live instance alone does not prove that there is a client to ask.
    return I && I->_c ? I->_c->MyId : -1;
}

void GameAudio::Swing(ItemId item) {
    if (!I) return;
    const float pitch = item == ItemId::None || item == ItemId::Hammer ? 1.15f : 1.0f;
    I->Play("swing", {.Volume = 0.3f, .Pitch = pitch, .PitchJitter = 0.08f});
}

// `material` is itself the clip group to play. The time is stamped before Play, so OwnHitAt moves
// even when the blow makes no sound.
void GameAudio::OwnHit(Vector3 at, std::string_view material) {
    if (!I) return;
    I->_ownHitAt = Time::Now();
    I->Play(material, {.At = at, .Volume = 0.8f, .Range = 60.0f, .PitchJitter = 0.06f, .Tag = "own blow"});
}

void GameAudio::TreeLanded(Vector3 at) {
    if (!I) return;
    const float now = Time::Now();
    // A dropped landing does not move the stamp: after one at 10 s, one at 11 s is dropped and one
    // at 11.5 s plays. The gap is shared by all trees, wherever they land.
    if (now - I->_treeLandAt < TreeLandGap) return;
    I->_treeLandAt = now;
    I->Play("tree_thud", {.At = at, .Volume = 1.0f, .Range = 110.0f, .Mark = SoundCat::Gather, .PitchJitter = 0.05f});
}

void GameAudio::Keypad(int kind) {
    if (!I) return;
    const std::string_view group = kind == 1 ? "beep_ok" : kind == 2 ? "beep_bad" : "beep";
    I->Play(group, {.Volume = 0.45f, .PitchJitter = kind == 0 ? 0.04f : 0.0f});
}

void GameAudio::Click() {
    Ui("click", 0.35f);
}

void GameAudio::Craft() {
    Ui("craft_done", 0.4f);
}

// The priority above 1 keeps the beep at full level while gunfire ducks other sounds.
void GameAudio::ChargeBeep(ItemId item, Vector3 at) {
    if (!I) return;
    const bool blast = item == ItemId::BlastCharge;
    I->Play("beep", {.At = at,
                     .Volume = blast ? 0.75f : 0.6f,
                     .Range = blast ? 38.0f : 30.0f,
                     .Pitch = blast ? 1.32f : 0.92f,
                     .PitchJitter = 0.01f,
                     .Priority = 1.4f,
                     .Tag = "charge beep"});
}

// The fuse is a kept loop, so this has to be called every frame while it burns. The offset keeps
// charge ids apart from the ids that other owners use in the same table.
void GameAudio::ChargeFuse(int id, Vector3 at) {
    if (I) I->Keep(static_cast<std::int64_t>(id) + LoopKeys::Fuse, "fire_loop", at, 0.35f, 2.1f, 14.0f);
}

void GameAudio::ChargeLands(Vector3 at) {
    if (!I) return;
    I->Play("land",
            {.At = at, .Volume = 0.45f, .Range = 18.0f, .Pitch = 1.25f, .PitchJitter = 0.08f, .Tag = "charge lands"});
}

}  // namespace OstrelKethra::Client
