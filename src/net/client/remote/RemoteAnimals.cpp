/*
 * Collects the reported states of animals and draws them InterpolationDelay behind the session's
 * clock. ReadAnimals appends a sample to each animal in a message; UpdateAnimals then blends the
 * drawn place between samples, keeps the solids at the newest one, and hides and later forgets
 * animals that are no longer reported. Records go round through _keptAnimalRecords, so that
 * animals coming and going reuse them with their sample buffers.
 */
#include "net/client/remote/RemoteAnimals.h"

#include "net/client/ClientLimits.h"
#include "net/client/ClientWorld.h"
#include "net/client/Session.h"
#include "net/client/remote/Samples.h"
#include "net/protocol/toclient/BodyMessages.h"
#include "shared/combat/animals/AnimalSolids.h"
#include "shared/combat/hits/AnimalHits.h"

namespace OstrelKethra::Shared {
namespace {

RemoteAnimalPtr NewAnimalRecord() {
    auto record = std::make_shared<RemoteAnimal>();
    record->Samples.reserve(SampleTrack::MaxSamples);
    return record;
}

// A kept record made the new animal's, with the room that its samples took; its solids are made again when it is first
// shown, for its own kind and id.
void Refit(RemoteAnimal& record, int id, AnimalKind kind) {
    // Moved out first, as the assignment below replaces the whole record, its vector included;
    // clear keeps the capacity.
    std::vector<RemoteAnimal::Sample> samples = std::move(record.Samples);
    samples.clear();
    record = RemoteAnimal{.Id = id, .Kind = kind};
    record.Samples = std::move(samples);
}

}  // namespace

const RemoteAnimal* RemoteAnimals::FindAnimal(int id) const {
    const auto found = Animals.find(id);
    return found == Animals.end() ? nullptr : found->second.get();
}

std::optional<AnimalRayHit> RemoteAnimals::RaycastAnimal(Vec3 origin, Vec3 direction, float maxDistance,
                                                         float pad) const {
    std::optional<AnimalRayHit> nearest;
    HitRay ray{origin, direction, maxDistance, pad};
    for (const auto& [id, animal] : Animals) {
        if (!animal->Visible) continue;
        const AnimalPose pose = AnimalHits::PoseOf(animal->Dead(), animal->Knocked(), animal->State);
        const AnimalBody body{animal->Kind, id, animal->Male(), pose, animal->Position(), animal->Yaw};
        const std::optional<BodyHit> hit = AnimalHits::RayOnGround(_world.Field.get(), body, ray);
        // Each hit shortens the ray, so a later animal must be at least as near to replace it.
        // With hits at 12, 7 and 9, the 7 replaces the 12 and the 9 is passed over.
        if (!hit || hit->Distance > ray.Max) continue;
        nearest = AnimalRayHit{animal.get(), hit->Distance, hit->Part};
        ray.Max = hit->Distance;
    }
    return nearest;
}

double RemoteAnimals::AnimalViewTime() const {
    // The same moment that ShowAnimal draws, put on the server's time by the clock that
    // ReadAnimals feeds.
    return _animalClock.At(_session.Clock - InterpolationDelay);
}

void RemoteAnimals::ReadAnimals(const ToClient::Animals& message) {
    // Comes first, so that the crowding check is over before the clock or any record changes.
    RequireRoomFor(message);
    const double now = _session.Clock;
    _animalClock.Add(now, message.ServerTime);
    for (const ToClient::AnimalEntry& entry : message.Entries) {
        RemoteAnimal& animal = GetAnimal(entry.Id, entry.Kind);
        animal.LastSeen = now;
        animal.Health = entry.Health;
        // Stamped with this side's clock at arrival, not with ServerTime, because ShowAnimal looks
        // samples up by the session's clock.
        SampleTrack::Append(animal.Samples, {now, entry.Pos, entry.Yaw, entry.State, entry.Flags});
    }
}

// Each animal that is not dead stands in the world where it was last reported.
void RemoteAnimals::RequireRoomFor(const ToClient::Animals& message) {
    _crowding.Begin();
    for (const auto& [id, animal] : Animals) {
        // An animal hidden after a silence has no samples, and so takes up no room here.
        if (animal->Samples.empty() || animal->Dead()) continue;
        const Vec3 newest = animal->Samples.back().Pos;
        _crowding.Place(id, newest.X, newest.Z);
    }
    // The entries go in after the known places, so the check is of the world as this message would
    // leave it.
    for (const ToClient::AnimalEntry& entry : message.Entries) {
        if ((entry.Flags & AnimalFlags::Dead) != 0) {
            _crowding.Remove(entry.Id);
        } else {
            _crowding.Place(entry.Id, entry.Pos.X, entry.Pos.Z);
        }
    }
    _crowding.Require(ClientLimits::AnimalsInOneCell, "animals in one place");
}

void RemoteAnimals::UpdateAnimals() {
    const double now = _session.Clock;
    for (const auto& [id, animal] : Animals) {
        // With the old samples gone, an animal that is reported again starts at its new place
        // instead of gliding there from the old one.
        if (now - animal->LastSeen >= SampleTrack::HideAfterSeconds) animal->Samples.clear();
        animal->Visible = !animal->Samples.empty();
        if (animal->Visible) {
            ShowAnimal(*animal);
        } else {
            DropAnimalSolids(*animal);
        }
    }
    // A pass of its own, since erasing would break the range loop above. The record is moved out
    // before its entry is erased.
    for (auto entry = Animals.begin(); entry != Animals.end();) {
        if (now - entry->second->LastSeen <= SampleTrack::ForgetAfterSeconds) {
            ++entry;
            continue;
        }
        KeepAnimalRecord(std::move(entry->second));
        entry = Animals.erase(entry);
    }
}

void RemoteAnimals::ResetAnimals() {
    // This capacity is also the limit of the pool: KeepAnimalRecord lets a record go rather than
    // grow the vector.
    _keptAnimalRecords.reserve(ClientLimits::Animals + AnimalsAhead);
    for (auto& [id, animal] : Animals) KeepAnimalRecord(std::move(animal));
    Animals.clear();
    MakeRoomForEntries<AnimalTable>(AnimalsAhead);
    while (std::ssize(_keptAnimalRecords) < AnimalsAhead) _keptAnimalRecords.push_back(NewAnimalRecord());
}

RemoteAnimal& RemoteAnimals::GetAnimal(int id, AnimalKind kind) {
    // Must come before Animals[id], which adds an empty entry for an unknown id.
    ClientLimits::RequireRoom(Animals, id, ClientLimits::Animals, "animals");
    RemoteAnimalPtr& animal = Animals[id];
    if (animal && animal->Kind == kind) return *animal;
    // Taken before the old record is kept, so that the old one cannot come straight back as the
    // new. An id that returns with another kind thus shares neither samples nor solids with its
    // predecessor.
    RemoteAnimalPtr record = TakeAnimalRecord(id, kind);
    if (animal) {
        // Refit will overwrite Solids, so they have to leave the world while the record still
        // names them.
        DropAnimalSolids(*animal);
        KeepAnimalRecord(std::move(animal));
    }
    animal = std::move(record);
    return *animal;
}

RemoteAnimalPtr RemoteAnimals::TakeAnimalRecord(int id, AnimalKind kind) {
    if (_keptAnimalRecords.empty()) _keptAnimalRecords.push_back(NewAnimalRecord());
    RemoteAnimalPtr record = std::move(_keptAnimalRecords.back());
    _keptAnimalRecords.pop_back();
    Refit(*record, id, kind);
    return record;
}

// One that a view still holds is left to it.
void RemoteAnimals::KeepAnimalRecord(RemoteAnimalPtr record) {
    // A count of 1 means that this parameter is the sole holder, which is why callers move the
    // pointer in; a copy left with them would keep the record out of the pool.
    if (record && record.use_count() == 1 && _keptAnimalRecords.size() < _keptAnimalRecords.capacity()) {
        _keptAnimalRecords.push_back(std::move(record));
    }
}

void RemoteAnimals::ShowAnimal(RemoteAnimal& animal) {
    const auto bracket = SampleTrack::Advance(animal.Samples, _session.Clock - InterpolationDelay);
    const Vec3 position = SampleTrack::Blend(bracket.From.Pos, bracket.To.Pos, bracket.Clamped());
    animal.X = position.X;
    animal.Y = position.Y;
    animal.Z = position.Z;
    animal.Yaw = SampleTrack::BlendYaw(bracket.From.Yaw, bracket.To.Yaw, bracket.Clamped());

    // The server collides with the animal where it is, not where it is drawn.
    const RemoteAnimal::Sample& newest = animal.Samples.back();
    // State and flags are not delayed as the place is: a death takes effect here while the body is
    // still drawn on its way to where it died.
    animal.State = newest.State;
    animal.Flags = newest.Flags;
    if (animal.Dead()) return DropAnimalSolids(animal);
    // Made once for each use of a record and kept when dropped from the world, so an animal that
    // is shown again places the same ones.
    if (!animal.Solids.front()) animal.Solids = Shared::Animals::MakeSolids(animal.Kind, animal.Id);
    Shared::Animals::PlaceSolids(*_world.World, animal.Solids, animal.SolidsIn, animal.Kind, newest.Pos, newest.Yaw);
    animal.SolidsIn = true;
}

void RemoteAnimals::DropAnimalSolids(RemoteAnimal& animal) {
    // Makes repeated calls harmless, as UpdateAnimals calls this every time for a hidden animal.
    if (!animal.SolidsIn) return;
    Shared::Animals::RemoveSolids(*_world.World, animal.Solids);
    animal.SolidsIn = false;
}

}  // namespace OstrelKethra::Shared
