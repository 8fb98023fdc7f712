/*
 * Turns the effects that reach OnFx into sounds, choosing group, volume, range and delay by kind
 * and handing them to GameAudio. Some effects of the own player are dropped here or played without
 * a place, while those of others sound at their point and may also be marked by category. Who
 * fired, and what was struck, is looked up in the client's state at the moment the effect arrives,
 * so a late or unknown source has to be expected. What carries over between effects is the time
 * and place of the last structure hit, and a cue list that is refilled shot by shot.
 */
#include "audio/world/EffectSounds.h"

#include <array>
#include <cmath>
#include <span>

#include <fmt/format.h>

#include "audio/AudioScene.h"
#include "audio/GameAudio.h"
#include "audio/world/StructureSounds.h"
#include "net/client/GameClient.h"
#include "net/client/ImpactSurfaces.h"
#include "platform/math/Rand.h"
#include "platform/math/Scalar.h"
#include "platform/scene/Time.h"
#include "settings/Convert.h"
#include "shared/audio/SoundBank.h"
#include "shared/core/GameConfig.h"
#include "shared/defenders/TurretRules.h"
#include "shared/world/building/StructureTable.h"

namespace OstrelKethra::Client {
namespace {

constexpr int FirstGuardSource = 1048576;

constexpr std::string_view BoarCall = "boar";
constexpr std::string_view DeerCall = "deer_call", DeerSnort = "deer_snort";
constexpr std::string_view WolfHowl = "wolf_howl", WolfGrowl = "wolf_growl";
constexpr std::string_view BearCall = "bear", BearGrowl = "bear_growl";

// Every group that an animal of the kind calls with.
std::span<const std::string_view> VoiceGroups(AnimalKind kind) {
    // The arrays are static because the returned span only points at them; as plain locals they
    // would be gone once the function returned.
    static constexpr std::array<std::string_view, 1> Boar{BoarCall};
    static constexpr std::array<std::string_view, 2> Deer{DeerCall, DeerSnort};
    static constexpr std::array<std::string_view, 2> Wolf{WolfHowl, WolfGrowl};
    static constexpr std::array<std::string_view, 2> Bear{BearCall, BearGrowl};
    switch (kind) {
        case AnimalKind::Boar: return Boar;
        case AnimalKind::Deer: return Deer;
        case AnimalKind::Wolf: return Wolf;
        case AnimalKind::Bear: return Bear;
    }
    // A kind outside the four cases gives an empty span, so a loop over it does nothing.
    return {};
}
constexpr float OwnBlowGap = 1.0f;  // Seconds during which the server's echo of the own blow is silent.
// Also the divisor of the ducking in RemoteShot, so a change moves both the cut-off and the slope.
constexpr float DuckShotsWithin = 60.0f;
constexpr float CasingDrop = 1.4f;      // Metres below the shot at which the casing lands.
constexpr float QuietMarkScale = 3.0f;  // A string shot marks as if three times as far.
constexpr float QuietMarkRange = 140.0f;
constexpr float StructureHeightTolerance = 4.0f;
// Metres within which an explosion ducks the other sounds, and within which its debris is heard.
constexpr float BlastDuckWithin = 120.0f, HeavyBlastDuckWithin = 160.0f;
// Each value serves both as the test for playing debris and as the Range of that sound, which
// keeps the two in step.
constexpr float DebrisRange = 60.0f, HeavyDebrisRange = 80.0f;

bool IsGuard(int source) {
    return source >= FirstGuardSource;
}

// A missing piece sounds like wood, and so does any grade below stone; everything above stone
// shares the metal sound.
std::string_view GradeUpgradeGroup(const Structure* piece) {
    if (!piece) return "upgrade_wood";
    if (piece->Grade > BuildGrade::Stone) return "upgrade_metal";
    return piece->Grade == BuildGrade::Stone ? "upgrade_stone" : "upgrade_wood";
}

}  // namespace

bool EffectSounds::Mine(int source) const {
    return source == _audio.Client().MyId;
}

float EffectSounds::DistanceTo(Vector3 at) const {
    return Vector3::Distance(_audio.Ear(), at);
}

// Dispatches by kind. For most kinds the source is compared with the own id; for AnimalAttack it
// is the id of the animal instead. Swings and reloads of the own player stop here, while shots and
// blows are passed on, because their methods decide for themselves whether the echo is heard.
void EffectSounds::OnFx(FxKind kind, Vec3 point, int source) {
    const Vector3 at = ToVector3(point);
    const bool mine = Mine(source);
    switch (kind) {
        case FxKind::Swing:
            if (!mine) _audio.Play("swing", {.At = at, .Volume = 0.45f, .Range = 18.0f, .PitchJitter = 0.08f});
            break;
        case FxKind::Shot: RemoteShot(at, source); break;
        case FxKind::Explosion: Explosion(at); break;
        case FxKind::HeavyExplosion: HeavyExplosion(at); break;
        case FxKind::Heal:
        case FxKind::Drink: Remedy(kind, at, mine); break;
        case FxKind::Upgrade: Upgrade(at, mine); break;
        case FxKind::AnimalAttack: AnimalVoice(source, at, true, false); break;
        case FxKind::BulletWood:
        case FxKind::BulletStone: BulletFx(kind, at, 0.75f, 45.0f, {}); break;
        case FxKind::BulletMetal: BulletFx(kind, at, 0.8f, 55.0f, {}); break;
        case FxKind::BulletDirt: BulletFx(kind, at, 0.7f, 40.0f, {}); break;
        // Hits on a body skip BulletFx: the surface is already known to be flesh, so nothing is
        // resolved and the sound stays at the given point.
        case FxKind::BulletBody: Impact(SurfaceKind::Flesh, at, 0.85f, 40.0f, true, {}); break;
        case FxKind::BulletHead: Impact(SurfaceKind::Flesh, at, 0.85f, 40.0f, true, "headshot"); break;
        case FxKind::Reload:
            if (!mine) RemoteReload(at, source);
            break;
        case FxKind::BowShot: StringShot(at, source); break;
        case FxKind::ArrowStick: BulletFx(kind, at, 0.6f, 35.0f, "arrow"); break;
        case FxKind::TurretAlert: TurretAlert(at); break;
        case FxKind::HitNode:
        case FxKind::HitStructure:
        case FxKind::HitPlayer:
        case FxKind::HitAnimal:
        case FxKind::Harvest: MeleeHit(kind, at, mine); break;
        // These kinds make no sound here. They are listed rather than caught by a default, so a
        // compiler that checks enum switches can point out a newly added kind.
        case FxKind::Tracer:
        case FxKind::Eat:
        case FxKind::Loot:
        case FxKind::PickUp:
        case FxKind::Build:
        case FxKind::Interact: break;
    }
}

// Heard from the player who heals or drinks; the own one without a place.
void EffectSounds::Remedy(FxKind kind, Vector3 at, bool mine) {
    const bool heal = kind == FxKind::Heal;
    SoundArgs args{.Volume = heal ? 0.5f : 0.55f, .Range = 15.0f, .PitchJitter = 0.06f};
    if (!mine) args.At = at;
    _audio.Play(heal ? "heal" : "drink", args);
}

// Two quick beeps as a turret takes a target.
void EffectSounds::TurretAlert(Vector3 at) {
    SoundArgs beep{.At = at, .Volume = 0.9f, .Range = 35.0f, .Pitch = 1.35f, .Tag = "turret beep"};
    _audio.Play("beep", beep);
    // Both beeps are handed over at once and the second waits through its Delay, so no timer has
    // to be kept between frames.
    beep.Delay = 0.16f;
    beep.Tag = "turret beep 2";
    _audio.Play("beep", beep);
}

// Plays one shot as a set of layers. EchoSounds decides first whether this source is heard at all;
// then the weapon is worked out from the source, since the effect itself does not carry it.
void EffectSounds::RemoteShot(Vector3 at, int source) {
    const GameClient& client = _audio.Client();
    if (!ShotSounds::EchoSounds(FxKind::Shot, Mine(source), ItemId::None)) return;
    ItemId held = ItemId::None;
    // The turret test comes first, so a source that met both tests would sound as a turret. A
    // player who is not found leaves the item at None, and KeyOf still gets the source to choose
    // by.
    if (TurretRules::IsTurretSource(source)) {
        held = ItemId::MachineGun;
    } else if (IsGuard(source)) {
        held = ItemId::AssaultRifle;
    } else if (const RemotePlayer* player = client.FindPlayer(source)) {
        held = player->Held;
    }
    const std::string_view key = ShotSounds::KeyOf(source, held);
    const bool quiet = SoundBank::Quiet(key);
    const float distance = DistanceTo(at);
    ++_audio.RemoteRounds;
    // The level rises with distance: 0.45 at the ear, 0.65 at 30 m and close to 0.85 just inside
    // 60 m. Quiet guns never duck.
    if (distance < DuckShotsWithin && !quiet) _audio.Duck(0.45f + 0.4f * Clamp01(distance / DuckShotsWithin), 0.18f);
    // The list is a member with room reserved, so a burst of fire does not allocate a new one for
    // each round.
    ShotSounds::Remote(key, held, distance, _cues, GameConfig::HearShotRadius);
    for (const ShotCue& cue : _cues) {
        const bool casing = cue.Layer == ShotLayer::Casing;
        const bool loud = cue.Layer == ShotLayer::Report || cue.Layer == ShotLayer::Far;
        // Only the casing gets a random shift, from 0.08 s earlier to 0.12 s later than its cue,
        // so casings in rapid fire do not land in a steady beat.
        const float scatter = casing ? Rand::Range(-0.08f, 0.12f) : 0.0f;
        // The far layer alone carries the mark; if the near layers had it too, one shot would be
        // marked several times.
        _audio.Play(cue.Group, {.At = casing ? at - Vector3(0.0f, CasingDrop, 0.0f) : at,
                                .Volume = cue.Volume,
                                .Range = cue.Range,
                                .Mark = cue.Layer == ShotLayer::Far ? SoundCat::Shot : SoundCat::None,
                                .Pitch = cue.Pitch,
                                .PitchJitter = casing ? 0.08f : 0.04f,
                                .Delay = cue.Delay + scatter,
                                .Far = cue.Layer == ShotLayer::Far,
                                .Priority = loud ? 2.0f : 1.0f,
                                .Tag = GameAudio::Tag("", cue.Layer, cue.Group),
                                .Gunshot = loud && !quiet});
    }
    // A quiet shot is marked directly, with its distance tripled: one 30 m away is passed as 90
    // against the range of 140, and from about 47 m on the tripled value exceeds that range.
    if (quiet) _audio.Mark(at, SoundCat::Shot, QuietMarkScale * distance, QuietMarkRange, 0);
}

// Bows and crossbows get their own sound; anything else that arrives as a string shot falls back
// to a low swing. The own shot is played without a place and is not marked.
void EffectSounds::StringShot(Vector3 at, int source) {
    const GameClient& client = _audio.Client();
    const bool mine = Mine(source);
    const int slot = _audio.Scene().HotbarSlot();
    // HasSlot must be asked before indexing, since the selected hotbar slot may not exist in the
    // inventory; the item is then None.
    const ItemId ownHeld =
        client.Inv.HasSlot(slot) ? client.Inv.Slots[static_cast<std::size_t>(slot)].Item : ItemId::None;
    if (!ShotSounds::EchoSounds(FxKind::BowShot, mine, ownHeld)) return;
    std::string_view key;
    const RemotePlayer* shooter = mine ? nullptr : client.FindPlayer(source);
    // A shooter who is not found is taken to hold a bow, so the shot is still heard. A known
    // shooter who has already switched to some other item gets the swing below.
    const ItemId held = mine ? ownHeld : shooter ? shooter->Held : ItemId::Bow;
    if (held == ItemId::Bow) key = "bow";
    if (held == ItemId::Crossbow) key = "xbow";
    if (!key.empty()) {
        const std::string tag = fmt::format("string {}", key);
        SoundArgs args{
            .Volume = mine ? 0.85f : 1.0f, .Range = 45.0f, .PitchJitter = 0.05f, .Priority = 1.5f, .Tag = tag};
        if (!mine) args.At = at;
        _audio.Play(SoundBank::Shot(key), args);
    } else {
        SoundArgs args{.Volume = 0.55f, .Range = 20.0f, .Pitch = 0.8f, .PitchJitter = 0.08f};
        if (!mine) args.At = at;
        _audio.Play("swing", args);
    }
    if (!mine) _audio.Mark(at, SoundCat::Shot, QuietMarkScale * DistanceTo(at), QuietMarkRange, 0);
}

void EffectSounds::Explosion(Vector3 at) {
    const float distance = DistanceTo(at);
    if (distance < BlastDuckWithin) _audio.Duck(0.25f + 0.55f * Clamp01(distance / BlastDuckWithin), 0.5f);
    _audio.Play("explosion", {.At = at, .Range = 220.0f, .PitchJitter = 0.05f, .Priority = 3.0f, .Tag = "explosion"});
    // The far layer waits for the time sound needs to cover the distance, while the near one
    // starts at once. It also carries the only mark of the explosion.
    _audio.Play("explosionfar", {.At = at,
                                 .Range = 480.0f,
                                 .Mark = SoundCat::Shot,
                                 .PitchJitter = 0.05f,
                                 .Delay = distance / ShotSounds::SpeedOfSound,
                                 .Far = true,
                                 .Priority = 3.0f,
                                 .Tag = "explosion far"});
    if (distance < DebrisRange) {
        _audio.Play(
            "debris",
            {.At = at, .Volume = 0.8f, .Range = DebrisRange, .PitchJitter = 0.08f, .Delay = 0.35f, .Tag = "debris"});
    }
}

// Built like Explosion but heavier: the ducking starts at 0.15, passes 0.45 at 80 m and ends near
// 0.75 at 160 m.
void EffectSounds::HeavyExplosion(Vector3 at) {
    const float distance = DistanceTo(at);
    if (distance < HeavyBlastDuckWithin) _audio.Duck(0.15f + 0.6f * Clamp01(distance / HeavyBlastDuckWithin), 0.8f);
    _audio.Play("explosion",
                {.At = at, .Range = 280.0f, .Pitch = 0.82f, .PitchJitter = 0.04f, .Priority = 3.0f, .Tag = "c4 blast"});
    // The same group again, lower and 0.03 s later, thickens the blast. Its shorter range of 120 m
    // means that only listeners fairly close get this extra layer.
    _audio.Play("explosion", {.At = at,
                              .Volume = 0.7f,
                              .Range = 120.0f,
                              .Pitch = 0.62f,
                              .PitchJitter = 0.04f,
                              .Delay = 0.03f,
                              .Priority = 3.0f,
                              .Tag = "c4 blast low"});
    _audio.Play("explosionfar", {.At = at,
                                 .Range = 500.0f,
                                 .Mark = SoundCat::Shot,
                                 .Pitch = 0.85f,
                                 .PitchJitter = 0.05f,
                                 .Delay = distance / ShotSounds::SpeedOfSound,
                                 .Far = true,
                                 .Priority = 3.0f,
                                 .Tag = "c4 far"});
    if (distance < HeavyDebrisRange) {
        _audio.Play("debris", {.At = at,
                               .Range = HeavyDebrisRange,
                               .Pitch = 0.9f,
                               .PitchJitter = 0.08f,
                               .Delay = 0.3f,
                               .Tag = "c4 debris"});
    }
}

void EffectSounds::Upgrade(Vector3 at, bool mine) {
    StructureSounds::Knock(_audio, at, mine);
    // The delay of 0.18 s lets the knock be heard first. The group follows the grade that the
    // client's copy of the piece has at this moment; with no piece within 2.5 m it is the wood
    // sound.
    _audio.Play(GradeUpgradeGroup(StructureNear(at, 2.5f)),
                {.At = at, .Volume = 0.9f, .Range = 70.0f, .PitchJitter = 0.05f, .Delay = 0.18f});
}

void EffectSounds::MeleeHit(FxKind kind, Vector3 at, bool mine) {
    // The own blow is timed by OwnHitAt, and its echo is dropped for one second after that: a blow
    // at 10.0 silences an echo at 10.3 but not one at 11.0. A dropped echo also leaves the last
    // structure hit unchanged, as the return comes before it is recorded.
    if (mine && Time::Now() - _audio.OwnHitAt() < OwnBlowGap) return;
    switch (kind) {
        case FxKind::HitNode: {
            const std::optional<NodeKind> node = NodeNear(at, 3.0f);
            // With no node within 3 m the optional is empty and equals neither kind, so the blow
            // sounds like rock.
            const bool wood = node == NodeKind::Tree || node == NodeKind::Bush;
            // Own blows carry no mark; only those of others are marked as gathering.
            _audio.Play(wood ? "chop_tree" : "mine_rock", {.At = at,
                                                           .Volume = 0.85f,
                                                           .Range = 70.0f,
                                                           .Mark = mine ? SoundCat::None : SoundCat::Gather,
                                                           .PitchJitter = 0.06f,
                                                           .Tag = "blow node"});
            break;
        }
        case FxKind::HitStructure:
            _audio.Play(GameAudio::StructureMaterial(StructureNear(at, 3.0f)),
                        {.At = at,
                         .Volume = 0.85f,
                         .Range = 75.0f,
                         .Mark = mine ? SoundCat::None : SoundCat::Build,
                         .PitchJitter = 0.06f,
                         .Tag = "blow structure"});
            // Recorded whether or not a piece was found near the point, and for blows of any
            // player. The header's getters hand both values out, so they have to be set together.
            _lastStructHit = Time::Now();
            _lastStructHitAt = at;
            break;
        case FxKind::HitPlayer:
        case FxKind::HitAnimal:
            _audio.Play("melee_flesh",
                        {.At = at, .Volume = 0.8f, .Range = 35.0f, .PitchJitter = 0.06f, .Tag = "blow flesh"});
            break;
        // Of the kinds that OnFx sends here, only Harvest is left for the default.
        default:
            _audio.Play("skin", {.At = at, .Volume = 0.8f, .Range = 30.0f, .PitchJitter = 0.05f, .Tag = "harvest"});
            break;
    }
}

void EffectSounds::RemoteReload(Vector3 at, int source) {
    std::string_view key = "guard";
    if (!IsGuard(source)) {
        const RemotePlayer* player = _audio.Client().FindPlayer(source);
        // A player who is not found reloads with the sound of the assault rifle instead of staying
        // silent.
        key = SoundBank::GunKey(player ? player->Held : ItemId::AssaultRifle);
    }
    GameAudio::Reload(key, 1.6f, Rand::Chance(0.4f), at);
}

void EffectSounds::BulletFx(FxKind kind, Vector3 at, float volume, float range, std::string_view tag) {
    // Resolve is given a direction straight down, as the effect brings only a point and no flight
    // path. The surface it returns chooses the sound, and the sound is placed at the resolved
    // point instead of the given one.
    const SurfaceHit hit =
        ImpactSurfaces::Resolve(_audio.Client(), _audio.Scene().Ground(), kind, ToVec3(at), Vec3{0.0f, -1.0f, 0.0f});
    // Arrows are passed as non-bullets, which keeps them from ricocheting.
    Impact(hit.Surface, ToVector3(hit.Point), volume, range, kind != FxKind::ArrowStick, tag);
}

// Plays the hit and, for some bullets, a ricochet on top. Volume and range of the ricochet are
// scaled from those of the hit: 0.75 and 45 m become 0.6 and 63 m.
void EffectSounds::Impact(SurfaceKind surface, Vector3 at, float volume, float range, bool bullet,
                          std::string_view tag) {
    const std::string_view name = SoundBank::Name(surface);
    // An empty tag is replaced by a general word, so the sound's tag still says whether it was a
    // bullet.
    const std::string hitTag = fmt::format("{} {}", tag.empty() ? (bullet ? "bullet" : "hit") : tag, name);
    _audio.Play(SoundBank::Bullet(surface),
                {.At = at, .Volume = volume, .Range = range, .PitchJitter = 0.06f, .Priority = 1.2f, .Tag = hitTag});
    const std::string ricochet = SoundBank::Ricochet(surface);
    // The chance is drawn last, only for bullets on a surface that has a ricochet group.
    if (!bullet || ricochet.empty() || !(Rand::Value() < SoundBank::RicochetChance)) return;
    const std::string ricochetTag = fmt::format("ricochet {}", name);
    _audio.Play(ricochet, {.At = at,
                           .Volume = 0.8f * volume,
                           .Range = 1.4f * range,
                           .PitchJitter = 0.08f,
                           .Delay = 0.02f,
                           .Priority = 1.1f,
                           .Tag = ricochetTag});
}

void EffectSounds::PrepareAnimalVoice(AnimalKind kind) const {
    // VoiceGroups has to name every group that AnimalVoice below can play. A call added there but
    // not in the list would not be prepared ahead.
    for (const std::string_view group : VoiceGroups(kind)) _audio.Prepare(group);
}

// An animal that the client does not know, perhaps because it has just gone, stays silent. Idle
// calls and angry ones differ in group, loudness or reach, depending on the kind.
void EffectSounds::AnimalVoice(int id, Vector3 at, bool angry, bool idle) {
    const RemoteAnimal* animal = _audio.Client().FindAnimal(id);
    if (!animal) return;
    // A point within a hundredth of a millimetre of the origin counts as not given. The call then
    // comes from 1 m above the animal's position, nearer its head than its feet.
    if (at.LengthSq() < 1e-10f) at = ToVector3(animal->Position()) + Vector3(0.0f, 1.0f, 0.0f);
    switch (animal->Kind) {
        case AnimalKind::Boar:
            _audio.Play(BoarCall, {.At = at,
                                   .Volume = angry ? 1.0f : 0.7f,
                                   .Range = 50.0f,
                                   .Pitch = angry ? 0.9f : 1.0f,
                                   .PitchJitter = 0.1f});
            break;
        case AnimalKind::Deer:
            // An idle deer always uses the call; otherwise call and snort are equally likely.
            _audio.Play(idle || Rand::Chance(0.5f) ? DeerCall : DeerSnort,
                        {.At = at, .Volume = 0.7f, .Range = 60.0f, .PitchJitter = 0.06f});
            break;
        case AnimalKind::Wolf:
            // The idle howl carries 260 m, the growl only 60 m, so a howl can announce wolves long
            // before they are near.
            _audio.Play(idle ? WolfHowl : WolfGrowl, {.At = at,
                                                      .Volume = idle || angry ? 1.0f : 0.8f,
                                                      .Range = idle ? 260.0f : 60.0f,
                                                      .PitchJitter = idle ? 0.06f : 0.08f});
            break;
        case AnimalKind::Bear:
            // An angry bear always uses the full call; a calm one does so four times in ten and
            // growls otherwise.
            _audio.Play(angry || Rand::Chance(0.4f) ? BearCall : BearGrowl,
                        {.At = at, .Range = 90.0f, .Pitch = 0.95f, .PitchJitter = 0.06f});
            break;
    }
}

// The pointer refers to a piece owned by the client's structure list, so it should be used at once
// and not kept across changes to that list.
const Structure* EffectSounds::StructureNear(Vector3 at, float r) const {
    const Structure* best = nullptr;
    // Squared distances are compared to spare a root per piece. With r = 3 the limit starts at 9;
    // a piece 2 m away lowers it to 4, and one at 2.5 m (6.25) is then passed over. A piece at
    // exactly r is not found.
    float bestSquared = r * r;
    for (const auto& [id, piece] : _audio.Client().Structures->All) {
        // Height is only a filter and does not count towards the distance, so pieces on different
        // floors within the 4 m compete by their place on the map alone.
        if (std::abs(piece->Y - at.Y) >= StructureHeightTolerance) continue;
        const float dx = piece->X - at.X, dz = piece->Z - at.Z;
        const float squared = dx * dx + dz * dz;
        if (squared < bestSquared) {
            bestSquared = squared;
            best = piece.get();
        }
    }
    return best;
}

// Measures across the ground only, with no height limit, and returns the kind by value, so the
// result stays valid after the node is gone. Empty when no node is nearer than r.
std::optional<NodeKind> EffectSounds::NodeNear(Vector3 at, float r) const {
    std::optional<NodeKind> best;
    float bestDistance = r;
    for (const auto& [id, node] : _audio.Client().Nodes) {
        const float distance = std::hypot(node.X - at.X, node.Z - at.Z);
        if (distance < bestDistance) {
            bestDistance = distance;
            best = node.Kind;
        }
    }
    return best;
}

}  // namespace OstrelKethra::Client
