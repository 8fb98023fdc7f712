// The mixer: the component's life, one-shot plays on the voice pool, loops, ducking and the order of a frame. The
// families of sounds are in world/, the static entry points of the own actions in GameAudioActions.cpp.
#include "audio/GameAudio.h"

#include <fmt/format.h>

#include "audio/AudioScene.h"
#include "audio/mixer/AmbienceBeds.h"
#include "audio/mixer/DistanceCurves.h"
#include "audio/mixer/KeyedLoops.h"
#include "audio/world/CreatureSounds.h"
#include "audio/world/DrawStep.h"
#include "audio/world/EffectSounds.h"
#include "audio/world/Footsteps.h"
#include "audio/world/FurnaceSounds.h"
#include "audio/world/PainSounds.h"
#include "audio/world/RemoteShotsAhead.h"
#include "audio/world/StructureSounds.h"
#include "audio/world/VehicleSounds.h"
#include "net/client/GameClient.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/LowPassFilter.h"
#include "platform/math/Rand.h"
#include "platform/math/Scalar.h"
#include "platform/scene/Node.h"
#include "platform/scene/Time.h"
#include "settings/Settings.h"
#include "shared/audio/ShotFalloff.h"

namespace OstrelKethra::Client {
namespace {

constexpr float QuietestShot = 0.02f;
constexpr float OpenCutoff = 21000.0f;  // Hz: a gunshot's low-pass is on below it.
constexpr float UnderwaterHz = 700.0f;
constexpr float MuffleGlide = 8.0f;  // Share per second.
constexpr float LongestFrame = 0.1f;
constexpr float SlowestPitch = 0.1f;
constexpr float Tail = 0.05f;  // Seconds a voice stays busy after its clip.
constexpr float SoonestDelay = 0.01f;
constexpr float WarmVolume = 0.0001f;
constexpr float WarmBusy = 0.2f;

// Turns a sound's priority into the engine's scale, where a lower number matters more: 2.5 gives
// 16, and exactly 1 still gives 128.
int EnginePriority(float priority) {
    if (priority >= 3.0f) return 0;
    if (priority >= 2.0f) return 16;
    if (priority > 1.0f) return 64;
    return 128;
}

}  // namespace

GameAudio::GameAudio() = default;

GameAudio::~GameAudio() {
    // Only the current instance clears the pointer, so destroying an older one leaves its
    // successor in place.
    if (I == this) I = nullptr;
}

// Must run before anything is played. The clips, voices and loops come first, then the families of
// sounds, which all refer back to this mixer; the client's events are connected last, when every
// handler's target exists.
void GameAudio::Init(GameClient& client, std::unique_ptr<AudioScene> scene) {
    I = this;
    _c = &client;
    _scene = std::move(scene);
    _clips.LoadAll();
    _pool.Create(*GetNode());
    _loops = std::make_unique<KeyedLoops>(*GetNode(), _clips, _log);
    _beds = std::make_unique<AmbienceBeds>(*GetNode(), _clips);
    _draws = std::make_unique<DrawStep>(*this);
    _effects = std::make_unique<EffectSounds>(*this);
    _remoteShots = std::make_unique<RemoteShotsAhead>(*this);
    _structures = std::make_unique<StructureSounds>(*this);
    _pain = std::make_unique<PainSounds>(*this);
    _steps = std::make_unique<Footsteps>(*this);
    // Takes the footsteps by reference, so they must be created first.
    _creatures = std::make_unique<CreatureSounds>(*this, *_steps);
    _vehicles = std::make_unique<VehicleSounds>(*this);
    _furnaces = std::make_unique<FurnaceSounds>(*this);
    if (Node* ear = _scene->EarNode()) _muffle = ear->AddComponent<LowPassFilter>(LowPassFilter::OpenHz, 1.0f);
    SubscribeClient();
}

// The handlers capture references to the effect and structure sounds, so the subscriptions have to
// end before those objects do. OnDestroy clears them.
void GameAudio::SubscribeClient() {
    GameClient& c = *_c;
    EffectSounds& fx = *_effects;
    StructureSounds& pieces = *_structures;
    _events.push_back(c.Fx.Subscribe([&fx](FxKind kind, Vec3 at, int source) { fx.OnFx(kind, at, source); }));
    _events.push_back(c.StructureAdded.Subscribe([&pieces](const Structure& s) { pieces.OnStructureAdded(s); }));
    _events.push_back(c.StructureRemoved.Subscribe([&pieces](int id) { pieces.OnStructureRemoved(id); }));
    _events.push_back(c.StructureChanged.Subscribe([&pieces](const Structure& s) { pieces.OnStructureChanged(s); }));
    _events.push_back(c.NodeChanged.Subscribe([&pieces](int id, bool alive) { pieces.OnNodeChanged(id, alive); }));
    _events.push_back(
        c.NodeLayerChanged.Subscribe([&pieces](int id, std::uint8_t layer) { pieces.OnNodeLayer(id, layer); }));
    _events.push_back(
        c.Gained.Subscribe([&pieces](ItemId item, int count, bool bonus) { pieces.OnGained(item, count, bonus); }));
    _events.push_back(c.DoorLock.Subscribe(
        [&pieces](int door, std::uint8_t flags, float lockout) { pieces.OnDoorLock(door, flags, lockout); }));
}

void GameAudio::OnDestroy() {
    _events.clear();
    if (I == this) I = nullptr;
    // The filter was added to the ear's node rather than created as part of this object, so it is
    // removed by hand.
    if (_muffle) _muffle->Destroy();
}

Vector3 GameAudio::Ear() const {
    const Node* ear = _scene ? _scene->EarNode() : nullptr;
    return ear ? ear->Position() : Vector3();
}

float GameAudio::Fx() {
    return Settings::EffectsVolume;
}

void GameAudio::Mark(Vector3 at, SoundCat cat, float distance, float range, int key) {
    if (Marks) Marks->Add(at, cat, distance, range, key);
}

// Plays one variant of the group on a pooled voice. Returns null when the sound is out of range,
// is too quiet a gunshot, has no clip or gets no voice, so a caller must check before using the
// source. Without a position the distance is 0 and the range never stops it.
AudioSource* GameAudio::Play(std::string_view group, const SoundArgs& args) {
    const float distance = args.At ? Vector3::Distance(Ear(), *args.At) : 0.0f;
    if (distance > args.Range) {
        _clips.Prepare(group);  // What is played out of hearing now may come within it, and should not stall then.
        return nullptr;
    }
    // Marked before the later checks, so a sound in range leaves its mark even if no clip or voice
    // is found for it.
    if (args.Mark != SoundCat::None && args.At && Marks) {
        Marks->Add(*args.At, args.Mark, distance, args.Range, 0);
        _log.Count(MarkKey(args.Mark));
    }
    const bool gunshot = args.Gunshot && args.At;
    if (gunshot && args.Volume < QuietestShot) {
        _clips.Prepare(group);
        return nullptr;
    }
    const std::string_view tag = args.Tag.empty() ? group : args.Tag;
    const AudioClipPtr clip = _clips.Pick(group);
    if (!clip) {
        _log.Set(fmt::format("MISSING:{}", group), 1);
        _log.Note(tag, group, {}, distance);
        return nullptr;
    }
    // Counts the plays asked for, including those that find no voice below.
    _log.Count(group);
    // Estimates how loud the sound is at the ear, only to weigh it against other voices. The
    // source gets the volume without it, because its rolloff already applies the distance.
    float gain = 1.0f;
    if (gunshot) {
        gain = ShotFalloff::VoiceGain(distance, args.Range);
    } else if (args.At) {
        gain = (args.Far ? FarCurve() : NearCurve()).Evaluate(distance / args.Range);
    }
    const float now = Time::Now();
    // A volume of 0.5 at gain 0.4 with priority 2 bids 0.4.
    Voice* voice = _pool.Grab(gain * args.Volume * args.Priority, now);
    if (!voice || !voice->Src) return nullptr;
    _log.Note(tag, group, clip->Name(), distance);
    // Has to come before the end time is worked out, as it draws the random pitch that decides how
    // long the clip lasts.
    SetUpVoice(*voice, clip, args, distance, gunshot);
    AudioSource& source = *voice->Src;
    source.PlayDelayed(args.Delay > SoonestDelay ? args.Delay : 0.0f);
    // A clip of 3 s at pitch 2 without delay keeps the voice for 1.5 + 0.05 s. The lower limit on
    // the pitch avoids dividing by zero.
    voice->Until = now + args.Delay + clip->Length() / Max(source.Pitch, SlowestPitch) + Tail;
    voice->Priority = gain * args.Volume * args.Priority;
    return &source;
}

// Worked out from the unchanged base volume each time, so ducking can be applied every frame
// without adding up.
float GameAudio::SourceVolume(const Voice& voice) const {
    return Fx() * voice.Base * (voice.Duckable ? _duck.Factor() : 1.0f);
}

// Voices are reused, so whatever an earlier sound may have changed is set again here, the low-pass
// included.
void GameAudio::SetUpVoice(Voice& voice, const AudioClipPtr& clip, const SoundArgs& args, float distance,
                           bool gunshot) {
    AudioSource& source = *voice.Src;
    voice.Base = args.Volume;
    // Sounds above priority 1 keep their volume while the others are ducked.
    voice.Duckable = args.Priority <= 1.0f;
    source.Clip = clip;
    source.Volume = SourceVolume(voice);
    // A jitter of 0.03 at pitch 1 gives a pitch from 0.97 to 1.03.
    source.Pitch = (1.0f + Rand::Range(-args.PitchJitter, args.PitchJitter)) * args.Pitch;
    source.SpatialBlend = args.At ? 1.0f : 0.0f;
    source.MaxDistance = args.Range;
    source.MinDistance = 1.0f;
    source.Rolloff = gunshot    ? DistanceCurves::Shot(args.Range)
                     : args.Far ? DistanceCurves::Far()
                                : DistanceCurves::Near();
    const float cutoff = ShotFalloff::LowPassHz(distance);
    if (voice.LowPass) {
        // Switched off for anything but a distant gunshot, or the voice would keep the muffling of
        // the shot it played before.
        voice.LowPass->SetEnabled(gunshot && cutoff < OpenCutoff);
        if (gunshot && cutoff < OpenCutoff) voice.LowPass->SetCutoff(cutoff);
    }
    source.Priority = EnginePriority(args.Priority);
    source.Loop = false;
    source.GetNode()->SetPosition(args.At ? *args.At : Ear());
}

void GameAudio::Keep(std::int64_t key, std::string_view group, Vector3 at, float volume, float pitch, float range) {
    _loops->Keep(key, group, at, volume, pitch, range);
}

void GameAudio::Duck(float level, float hold) {
    _duck.Duck(level, hold, Time::Now());
}

// Loads every variant of a group and plays it almost silently. All of them share one voice, since
// PlayOneShot lets clips overlap on a source. An unknown group does nothing.
void GameAudio::Warm(std::string_view group) {
    const std::vector<AudioClipPtr>* variants = _clips.Variants(group);
    if (!variants) return;
    const float now = Time::Now();
    Voice* voice = _pool.Grab(WarmVolume, now);
    if (!voice || !voice->Src) return;
    AudioSource& source = *voice->Src;
    source.SpatialBlend = 0.0f;
    source.Pitch = 1.0f;
    source.Volume = 1.0f;
    source.Loop = false;
    for (const AudioClipPtr& clip : *variants) {
        clip->Load();
        source.PlayOneShot(clip, WarmVolume);
    }
    // The voice is marked busy for only 0.2 s and with priority 0, however long the clips are, so
    // that warming takes little from real sounds.
    voice->Priority = 0.0f;
    voice->Until = now + WarmBusy;
}

std::string GameAudio::PlayedStats() const {
    return _log.PlayedStats(_clips.GroupCount(), _loops ? _loops->Count() : 0);
}

// Has no position, so it plays unplaced and at full gain. Does nothing while there is no mixer.
void GameAudio::Ui(std::string_view group, float volume) {
    if (!I) return;
    I->Play(group, {.Volume = volume, .PitchJitter = 0.03f});
}

const Curve& GameAudio::NearCurve() {
    return *DistanceCurves::Near();
}

const Curve& GameAudio::FarCurve() {
    return *DistanceCurves::Far();
}

const Curve& GameAudio::ShotCurve(float range) {
    return *DistanceCurves::Shot(range);
}

// Runs one frame of sound, and only in a world. The families of sounds go first, because they may
// start voices, keep loops alive or duck; the volumes that depend on this are set afterwards.
void GameAudio::Update() {
    if (!_c || !_scene || !_c->InWorld()) return;
    AudioListener::SetVolume(Settings::MasterVolume);
    // After a stall of half a second the glides move on by 0.1 s only, instead of jumping.
    const float dt = Min(Time::DeltaTime(), LongestFrame);
    const float now = Time::Now();
    if (_muffle) {
        const float target = _scene->Underwater() ? UnderwaterHz : LowPassFilter::OpenHz;
        // Moves a share of the remaining gap: 8 * 0.025 = 0.2 of it in a frame of 25 ms. The clamp
        // to 1 prevents overshooting the target.
        _muffle->SetCutoff(_muffle->Cutoff() + Clamp01(MuffleGlide * dt) * (target - _muffle->Cutoff()));
    }
    _pain->Update();
    _steps->UpdateMe(dt);
    _draws->Update();
    _remoteShots->Update();
    PlayInventory();
    PlayCraftQueue();
    _steps->UpdateOthers(Time::NowPrecise());
    _creatures->UpdateAnimals(Time::NowPrecise());
    _vehicles->UpdateVehicles();
    _furnaces->UpdateFurnaces(now);

    // Comes before the volumes below, so voices, loops and beds all use the same factor in this
    // frame.
    _duck.UpdateDuck(dt, now);
    for (Voice& voice : _pool.Voices()) {
        // Finished voices are skipped, and so are those that do not duck.
        if (voice.Duckable && voice.Until > now && voice.Src) voice.Src->Volume = SourceVolume(voice);
    }
    _loops->Update(dt, Fx() * _duck.Factor());
    const AmbienceInputs ambience{Ear(), _c->DayTime, _scene->Underwater()};
    _beds->Update(dt, now, ambience, _c->Field.get(), Fx(), _duck.Factor());
}

void GameAudio::PlayInventory() {
    // The inventory and a container count as one state: going straight from one to the other makes
    // no sound.
    const bool open = _scene->InventoryOpen() || _c->OpenContainer.has_value();
    if (open != _inventoryWasOpen) Ui(open ? "ui_open" : "ui_close", 0.3f);
    _inventoryWasOpen = open;
}

void GameAudio::PlayCraftQueue() {
    // A shorter queue plays the craft sound, once even if several entries went in the same frame.
    // A growing queue is silent.
    if (_c->CraftQueued < _craftQueued) Craft();
    _craftQueued = _c->CraftQueued;
}

}  // namespace OstrelKethra::Client
