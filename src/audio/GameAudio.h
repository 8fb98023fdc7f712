// Every sound of the game but voice chat. It lives on the node "World" while a world is shown: one-shot sounds play on
// a fixed pool of positional voices, long ones are keyed loops that their owners keep alive every frame, and four
// ambience beds follow the listener. The sounds of each family are derived from the client's events and replicated
// state in the concerns below; views and screens reach the rest through the static entry points, which do nothing
// while no world is shown.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "audio/SoundCat.h"
#include "audio/mixer/ClipLibrary.h"
#include "audio/mixer/Ducking.h"
#include "audio/mixer/SoundLog.h"
#include "audio/mixer/VoicePool.h"
#include "base/Event.h"
#include "platform/audio/AudioSource.h"
#include "platform/math/Curve.h"
#include "platform/scene/Component.h"
#include "shared/audio/ShotSounds.h"
#include "shared/core/ItemId.h"

namespace OstrelKethra::Shared {
class GameClient;
struct Solid;
struct Structure;
}  // namespace OstrelKethra::Shared

namespace OstrelKethra::Client {

class AudioScene;
class AmbienceBeds;
class CreatureSounds;
class DrawStep;
class EffectSounds;
class Footsteps;
class PainSounds;
class RemoteShotsAhead;
class FurnaceSounds;
class KeyedLoops;
class StructureSounds;
class VehicleSounds;

// One play of a clip group. Without a point the sound is heard at the ear.
struct SoundArgs {
    std::optional<Vector3> At;
    float Volume = 1.0f;
    float Range = 1.0f;  // Metres; farther away nothing plays.
    SoundCat Mark = SoundCat::None;
    float Pitch = 1.0f;
    float PitchJitter = 0.0f;  // The pitch varies by up to this share either way.
    float Delay = 0.0f;        // Seconds.
    bool Far = false;          // The distant curve: quiet at the source.
    float Priority = 1.0f;     // Above 1 it is never ducked, and wins voices.
    std::string_view Tag;      // In the diagnostics; the group when empty.
    bool Gunshot = false;      // The gunshot falloff and distance muffle; only with a point.
};

class GameAudio final : public Component {
public:
    static constexpr int PoolSize = VoicePool::Size;

    // The live instance, while a world is shown.
    static inline GameAudio* I = nullptr;
    static inline bool& LogClips = SoundLog::LogClips;

    GameAudio();
    ~GameAudio() override;

    // Starts the sound once the world is ready. The scene tells where the ear is and what the root shows.
    void Init(GameClient& client, std::unique_ptr<AudioScene> scene);

    // The source that plays, or null when nothing does.
    AudioSource* Play(std::string_view group, const SoundArgs& args = {});
    // Keeps the loop of `key` playing for this frame; a loop that is not kept fades out.
    void Keep(std::int64_t key, std::string_view group, Vector3 at, float volume, float pitch, float range);
    void Duck(float level, float hold);
    // Loads and silently plays every clip of a group, so that its first real play does not stall.
    void Warm(std::string_view group);
    // Asks for the clips of a group to be made in the background, ahead of its first play.
    void Prepare(std::string_view group) const { _clips.Prepare(group); }
    AudioClipPtr Pick(std::string_view group) { return _clips.Pick(group); }
    bool Has(std::string_view group) const { return _clips.Has(group); }

    std::string PlayedStats() const;
    std::string RecentClips() const { return _log.RecentClips(); }
    void ClearRecent() { _log.ClearRecent(); }

    Vector3 Ear() const;
    float Ducking() const { return _duck.Factor(); }
    static float Fx();
    // Whoever owns the heard-sound overlay sets this, and clears it before the overlay dies.
    SoundMarkSink* Marks = nullptr;
    // Hands a mark to the overlay, when there is one.
    void Mark(Vector3 at, SoundCat cat, float distance, float range, int key);

    GameClient& Client() const { return *_c; }
    const AudioScene& Scene() const { return *_scene; }

    // Own and heard remote gunshots.
    int OwnRounds = 0, RemoteRounds = 0;

    // A 2D interface sound.
    static void Ui(std::string_view group, float volume);
    static const Curve& NearCurve();
    static const Curve& FarCurve();
    static const Curve& ShotCurve(float range);
    static std::string_view MarkKey(SoundCat cat) { return SoundLog::MarkKey(cat); }

    // The local player's own actions, and objects that it shows.
    static void OwnShot(ItemId gun, bool thirdPerson, int roundsLeft);
    static void DryFire();
    static void Reload(ItemId gun, float seconds, bool fromEmpty, std::optional<Vector3> at = {});
    static void Reload(std::string_view key, float seconds, bool fromEmpty, std::optional<Vector3> at = {});
    static void Rack(ItemId gun, std::optional<Vector3> at, bool own);
    // The local player's id; -1 without a world.
    static int MyId();
    static void Swing(ItemId item);
    static void OwnHit(Vector3 at, std::string_view material);
    static void TreeLanded(Vector3 at);
    // 1 accepted, 2 refused, anything else a key press.
    static void Keypad(int kind);
    static void Click();
    static void Craft();
    static void ChargeBeep(ItemId item, Vector3 at);
    static void ChargeFuse(int id, Vector3 at);
    static void ChargeLands(Vector3 at);
    static float CuePriority(ShotLayer layer, bool own);
    // The tag of a gunshot layer, such as "own shot": cached, so that no text is built per shot.
    static std::string_view Tag(std::string_view who, ShotLayer layer, std::string_view group);

    // The melee impact group of what a blow struck.
    static std::string_view StructureMaterial(const Structure* structure);
    static std::string_view SolidMaterial(const GameClient& client, const Solid* solid);
    static std::string_view SurfaceOf(const Solid& solid);

    float OwnHitAt() const { return _ownHitAt; }
    EffectSounds& Effects() { return *_effects; }
    Footsteps& Steps() { return *_steps; }
    KeyedLoops& Loops() { return *_loops; }
    CreatureSounds& Creatures() { return *_creatures; }

    void Update() override;
    void OnDestroy() override;

private:
    void SubscribeClient();
    void PlayInventory();
    void PlayCraftQueue();
    float SourceVolume(const Voice& voice) const;
    void SetUpVoice(Voice& voice, const AudioClipPtr& clip, const SoundArgs& args, float distance, bool gunshot);

    GameClient* _c = nullptr;
    std::unique_ptr<AudioScene> _scene;
    ClipLibrary _clips;
    VoicePool _pool;
    OstrelKethra::Client::Ducking _duck;
    SoundLog _log;
    Handle<LowPassFilter> _muffle;
    std::vector<ShotCue> _cues;

    std::unique_ptr<KeyedLoops> _loops;
    std::unique_ptr<AmbienceBeds> _beds;
    std::unique_ptr<DrawStep> _draws;
    std::unique_ptr<EffectSounds> _effects;
    std::unique_ptr<RemoteShotsAhead> _remoteShots;
    std::unique_ptr<StructureSounds> _structures;
    std::unique_ptr<PainSounds> _pain;
    std::unique_ptr<Footsteps> _steps;
    std::unique_ptr<CreatureSounds> _creatures;
    std::unique_ptr<VehicleSounds> _vehicles;
    std::unique_ptr<FurnaceSounds> _furnaces;
    Subscriptions _events;

    bool _inventoryWasOpen = false;
    int _craftQueued = 0;
    float _ownHitAt = -10.0f;
    float _treeLandAt = -10.0f;
};

}  // namespace OstrelKethra::Client
