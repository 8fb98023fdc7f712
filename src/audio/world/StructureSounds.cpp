/*
 * Turns the client's events about pieces, doors, resource nodes and gained items into one-shot
 * sounds. A removal brings only an id and a change only the new state, so a record of each piece
 * is kept: the constructor fills it, additions and changes overwrite entries, and removals erase
 * them. Comparing the record with the event tells what opened, closed or finished. Whether a
 * vanished piece was broken is judged by the time and place of the last blow, which the effect
 * sounds hold.
 */
#include "audio/world/StructureSounds.h"

#include "audio/GameAudio.h"
#include "audio/world/EffectSounds.h"
#include "net/client/GameClient.h"
#include "platform/scene/Time.h"
#include "shared/core/Crafting.h"
#include "shared/loot/Loot.h"
#include "shared/world/building/DoorLocks.h"
#include "shared/world/building/Structure.h"
#include "shared/world/building/StructureDefs.h"
#include "shared/world/building/StructureTable.h"
#include "shared/world/wrecks/Wrecks.h"

namespace OstrelKethra::Client {
namespace {

constexpr float HitMemory = 1.2f;         // Seconds in which a vanished piece counts as broken by the last blow.
// A radius of 4 m, kept squared to match LengthSq.
constexpr float HitReachSquared = 16.0f;  // Square metres around the blow.
constexpr float BarrelHeard = 40.0f;      // Metres within which a barrel breaks audibly however it goes.
constexpr float PickupGap = 0.25f;        // Seconds between two pickup sounds.
constexpr std::uint8_t SmelterFull = 100;
constexpr int PiecesAhead = 256;  // Room made for the pieces that the server adds later.

Vector3 Above(const Structure& s, float height) {
    return {s.X, s.Y + height, s.Z};
}

bool MakesBuildSound(StructureKind kind) {
    return StructureDefs::IsGraded(kind) || StructureDefs::IsDoor(kind) || StructureDefs::IsCraftDeployable(kind) ||
           kind == StructureKind::Box || kind == StructureKind::Bag || kind == StructureKind::Cupboard;
}

}  // namespace

// Pieces already standing go straight to Remember and not through OnStructureAdded, so they make
// no knock.
StructureSounds::StructureSounds(GameAudio& audio) : _audio(audio) {
    for (const auto& [id, piece] : _audio.Client().Structures->All) Remember(*piece);
    MakeRoomForEntries<Pieces>(PiecesAhead);
}

// A second record under the same id replaces the first. The lock byte is stored for every kind,
// but is read back as heat only for a smelter.
void StructureSounds::Remember(const Structure& s) {
    _known[s.Id] = {s.Kind, {s.X, s.Y, s.Z}, s.Open, s.Lock};
}

// Both tests must hold. A blow 1 s ago and 3 m away counts (1.0 < 1.2 and 9 < 16); at 5 m it does
// not, since 25 exceeds 16.
bool StructureSounds::NearHit(Vector3 pos) const {
    const EffectSounds& effects = _audio.Effects();
    return Time::Now() - effects.LastStructHit() < HitMemory &&
           (pos - effects.LastStructHitAt()).LengthSq() < HitReachSquared;
}

// `mine` only drops the mark; the sound itself is the same for everyone.
void StructureSounds::Knock(GameAudio& audio, Vector3 at, bool mine) {
    audio.Play("build", {.At = at,
                         .Volume = 0.8f,
                         .Range = 70.0f,
                         .Mark = mine ? SoundCat::None : SoundCat::Build,
                         .PitchJitter = 0.06f});
}

void StructureSounds::OnStructureAdded(const Structure& s) {
    Remember(s);
    // Other kinds arrive silently, but are already recorded by now, so their later changes and
    // removal are still recognised.
    if (!MakesBuildSound(s.Kind)) return;
    const Vector3 at = Above(s, 0.5f);
    const bool mine = s.Owner == _audio.Client().MyId;
    Knock(_audio, at, mine);
    // A second, softer knock 0.22 s after the first. It carries no mark, so one placement marks
    // the screen at most once.
    _audio.Play("build",
                {.At = at, .Volume = 0.6f, .Range = 70.0f, .Pitch = 1.05f, .PitchJitter = 0.05f, .Delay = 0.22f});
}

void StructureSounds::OnStructureRemoved(int id) {
    const auto entry = _known.find(id);
    if (entry == _known.end()) return;
    // A copy, because the erase below destroys the entry that the sounds still need.
    const Known piece = entry->second;
    _known.erase(entry);
    const bool nearHit = NearHit(piece.Pos);
    // Barrels have a looser rule: a recent blow close to them is enough at any distance from the
    // ear, and within 40 m of the ear no blow is needed.
    if (piece.Kind == StructureKind::Barrel || piece.Kind == StructureKind::FuelBarrel) {
        if (nearHit || Vector3::Distance(_audio.Ear(), piece.Pos) <= BarrelHeard) {
            _audio.Play("barrel_break",
                        {.At = piece.Pos, .Range = 60.0f, .Mark = SoundCat::Gather, .PitchJitter = 0.06f});
        }
        return;
    }
    // Anything else that vanishes without a recent blow beside it goes silently. Even after a
    // blow, a kind that is neither crate nor graded makes no sound here.
    if (!nearHit) return;
    if (Loot::IsCrate(piece.Kind)) {
        _audio.Play("crate_break",
                    {.At = piece.Pos, .Volume = 0.9f, .Range = 55.0f, .Mark = SoundCat::Gather, .PitchJitter = 0.06f});
    } else if (StructureDefs::IsGraded(piece.Kind)) {
        _audio.Play("demolish", {.At = piece.Pos, .Range = 90.0f, .Mark = SoundCat::Build, .PitchJitter = 0.06f});
    }
}

void StructureSounds::OnStructureChanged(const Structure& s) {
    const auto entry = _known.find(s.Id);
    const bool known = entry != _known.end();
    // Copied before Remember overwrites the same entry. For a piece not on record the defaults are
    // no real former state, so `known` guards each comparison below.
    const Known old = known ? entry->second : Known{};
    Remember(s);
    // A smelter that stops counts as done only if its byte has just become 100: from 60 to 100 it
    // sounds, while from 60 to 0, or with 100 already on record, it stays quiet.
    if (s.Kind == StructureKind::Smelter && known && old.Open && !s.Open) {
        if (s.Lock == SmelterFull && old.Heat != SmelterFull) SmelterDone(s);
        return;
    }
    if (known && old.Open != s.Open) OpenedOrClosed(s);
}

// Three sounds staggered by 0, 0.05 and 0.12 s make up one event, and only the first carries the
// mark.
void StructureSounds::SmelterDone(const Structure& s) {
    const Vector3 at = Above(s, 1.0f);
    _audio.Play("crate_break", {.At = at, .Range = 80.0f, .Mark = SoundCat::Gather, .PitchJitter = 0.06f});
    _audio.Play("unlock",
                {.At = at, .Volume = 0.9f, .Range = 40.0f, .Pitch = 0.7f, .PitchJitter = 0.04f, .Delay = 0.05f});
    _audio.Play("debris",
                {.At = at, .Volume = 0.8f, .Range = 60.0f, .Pitch = 0.9f, .PitchJitter = 0.05f, .Delay = 0.12f});
}

// Called only when the open flag has flipped, so `s.Open` gives the direction. Doors and wreck
// parts sound both ways; ovens, smelters and boxes only on opening.
void StructureSounds::OpenedOrClosed(const Structure& s) {
    if (StructureDefs::IsDoor(s.Kind)) {
        // Any door kind but the plain one takes the second set, so closing such a door plays
        // mdoor_close.
        const char* prefix = s.Kind == StructureKind::Door ? "door_" : "mdoor_";
        _audio.Play(std::string(prefix) + (s.Open ? "open" : "close"),
                    {.At = Above(s, 1.0f), .Volume = 0.8f, .Range = 35.0f, .PitchJitter = 0.06f});
    } else if (Crafting::IsOven(s.Kind)) {
        if (s.Open)
            _audio.Play("build",
                        {.At = Above(s, 1.0f), .Volume = 0.3f, .Range = 15.0f, .Pitch = 1.4f, .PitchJitter = 0.06f});
    } else if (s.Kind == StructureKind::Smelter) {
        if (s.Open)
            _audio.Play("engine_start",
                        {.At = Above(s, 1.2f), .Volume = 0.8f, .Range = 60.0f, .Pitch = 0.6f, .PitchJitter = 0.06f});
    } else if (s.Kind == StructureKind::LargeBox) {
        if (!s.Open) return;
        const Vector3 at = Above(s, 0.6f);
        _audio.Play("unlock", {.At = at, .Volume = 0.6f, .Range = 18.0f, .Pitch = 1.1f, .PitchJitter = 0.05f});
        _audio.Play("mdoor_open",
                    {.At = at, .Volume = 0.35f, .Range = 18.0f, .Pitch = 1.8f, .PitchJitter = 0.06f, .Delay = 0.1f});
    } else if (s.Kind == StructureKind::Box) {
        if (s.Open)
            _audio.Play("door_open",
                        {.At = Above(s, 0.4f), .Volume = 0.45f, .Range = 16.0f, .Pitch = 1.7f, .PitchJitter = 0.08f});
    } else if (Wrecks::IsPart(s.Kind)) {
        _audio.Play("car_door", {.At = Above(s, 1.0f), .Volume = 0.6f, .Range = 25.0f, .PitchJitter = 0.06f});
    }
}

// A refusal wins over an opening if both flags are set. An opening beeps only when the piece's
// lock byte says that it has a code, and the bolt follows the beep by 0.15 s.
void StructureSounds::OnDoorLock(int door, std::uint8_t flags, float /*lockout*/) {
    const Structure* piece = _audio.Client().FindStructure(door);
    if (!piece) return;
    const Vector3 at = Above(*piece, 1.2f);
    if (flags & (DoorLocks::FlagWrong | DoorLocks::FlagLockedOut)) {
        _audio.Play("beep_bad", {.At = at, .Volume = 0.5f, .Range = 12.0f, .PitchJitter = 0.06f});
    } else if ((flags & DoorLocks::FlagOpened) && (piece->Lock & DoorLocks::HasCode)) {
        _audio.Play("beep_ok", {.At = at, .Volume = 0.5f, .Range = 12.0f, .PitchJitter = 0.06f});
        _audio.Play("unlock", {.At = at, .Volume = 0.6f, .Range = 15.0f, .PitchJitter = 0.04f, .Delay = 0.15f});
    }
}

// The event carries no position, so the node must still be in the client's table when this runs;
// if it is not, nothing plays.
void StructureSounds::OnNodeChanged(int id, bool alive) {
    if (alive) return;
    const auto entry = _audio.Client().Nodes.find(id);
    if (entry == _audio.Client().Nodes.end()) return;
    const NodeSpawn& node = entry->second;
    const Vector3 at{node.X, node.Y + 1.0f, node.Z};
    switch (node.Kind) {
        case NodeKind::Bush:
            _audio.Play("chop_tree", {.At = at, .Volume = 0.5f, .Range = 30.0f, .Pitch = 1.3f, .PitchJitter = 0.06f});
            break;
        case NodeKind::Tree:
            _audio.Play("tree_crack",
                        {.At = at, .Volume = 0.9f, .Range = 90.0f, .Mark = SoundCat::Gather, .PitchJitter = 0.06f});
            // The creak comes from 3 m above the crack and 0.35 s later, so the two are heard one
            // after the other.
            _audio.Play("tree_creak", {.At = at + Vector3(0.0f, 3.0f, 0.0f),
                                       .Volume = 0.7f,
                                       .Range = 80.0f,
                                       .Pitch = 0.8f,
                                       .PitchJitter = 0.08f,
                                       .Delay = 0.35f});
            break;
        // Every kind other than bush and tree breaks as rock.
        default:
            _audio.Play("rock_break", {.At = at, .Range = 90.0f, .Mark = SoundCat::Gather, .PitchJitter = 0.06f});
            break;
    }
}

void StructureSounds::OnNodeLayer(int id, std::uint8_t layer) {
    // Layer 0 makes no sound; any other value plays the same break, whatever its number.
    if (layer == 0) return;
    const auto entry = _audio.Client().Nodes.find(id);
    if (entry == _audio.Client().Nodes.end()) return;
    const NodeSpawn& node = entry->second;
    _audio.Play("rock_break", {.At = Vector3(node.X, node.Y + 1.5f, node.Z),
                               .Volume = 0.7f,
                               .Range = 70.0f,
                               .Mark = SoundCat::Gather,
                               .Pitch = 1.15f,
                               .PitchJitter = 0.06f});
}

void StructureSounds::OnGained(ItemId /*item*/, int /*count*/, bool /*bonus*/) {
    const float now = Time::Now();
    if (now - _pickupAt < PickupGap) return;
    // Moved only when a sound plays, so swallowed gains do not stretch the gap: gains at 0, 0.2
    // and 0.3 s sound at 0 and 0.3 s.
    _pickupAt = now;
    GameAudio::Ui("pickup", 0.25f);
}

}  // namespace OstrelKethra::Client
