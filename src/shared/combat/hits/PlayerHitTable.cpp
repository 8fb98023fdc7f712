/*
 * Keeps the decoded player poses and finds the nearest stored match for the one asked for. Look,
 * base pose, hold and bin are packed into one integer key, which the decoder uses to store a set
 * and the lookup uses to find it. The built-in table is decoded once, on the first call that needs
 * it, and is only read after that.
 */
#include "shared/combat/hits/PlayerHitTable.h"

#include "embedded/PlayerHitData.h"

namespace OstrelKethra::Shared::PlayerHits {
namespace {

constexpr float DefaultHeight = 1.8f;
// Each factor must exceed the largest value packed below it, or keys collide. The eight walk
// phases, 0 to 7, fill the lowest range completely.
constexpr int KeysPerHold = 8;
constexpr int KeysPerBase = 256;
constexpr int KeysPerLook = 8192;

const Set* FindInLook(const SetMap& sets, HitLook look, HitBase base, HitHold hold, int bin) {
    for (;; base = FallbackBase(base)) {
        // Each base pose is tried with the hold and then with empty hands before a simpler base is
        // taken. `CrouchWalk` with `Bow` thus goes through `CrouchWalk`, `Crouch` and `Stand`,
        // twice each, always with the same bin.
        for (const HitHold tried : {hold, HitHold::Unarmed}) {
            if (const auto found = sets.find(Key(look, base, tried, bin)); found != sets.end()) return &found->second;
        }
        // `Stand` falls back to itself, so without this the loop would not end.
        if (base == HitBase::Stand) return nullptr;
    }
}

}  // namespace

float Table::Height(HitLook look) const {
    const auto found = Heights.find(static_cast<int>(look));
    return found == Heights.end() ? DefaultHeight : found->second;
}

const Table& Load() {
    // A static local is initialized once even when several threads arrive together; if decoding
    // throws, the next call tries again.
    static const Table table = Decode(Embedded::PlayerHitData().front().Bytes);
    return table;
}

bool Baked() {
    return !Load().Upper.empty();
}

float Height(HitLook look) {
    return Load().Height(look);
}

int Key(HitLook look, HitBase base, HitHold hold, int bin) {
    // `Bot`, `Crouch`, `TwoHand` and bin 3 give 8192 + 256 + 16 + 3 = 8467.
    return static_cast<int>(look) * KeysPerLook + static_cast<int>(base) * KeysPerBase +
           static_cast<int>(hold) * KeysPerHold + bin;
}

HitBase FallbackBase(HitBase base) {
    switch (base) {
        case HitBase::Run: return HitBase::Walk;
        case HitBase::CrouchWalk: return HitBase::Crouch;
        case HitBase::SwimStroke: return HitBase::Swim;
        case HitBase::Drive: return HitBase::Sit;
        default: return HitBase::Stand;
    }
}

const Set* Find(const SetMap& sets, HitLook look, HitBase base, HitHold hold, int bin) {
    // Counting down from `Bot` reaches `Player`, whose value is 0.
    for (int tried = static_cast<int>(look); tried >= 0; --tried) {
        if (const Set* set = FindInLook(sets, static_cast<HitLook>(tried), base, hold, bin)) return set;
    }
    return nullptr;
}

BoundingSphere Bound(std::span<const HitCapsule> capsules) {
    if (capsules.empty()) return {};
    Vec3 low = capsules.front().A;
    Vec3 high = low;
    for (const HitCapsule& capsule : capsules) {
        for (const Vec3 end : {capsule.A, capsule.B}) {
            low = {Min(low.X, end.X), Min(low.Y, end.Y), Min(low.Z, end.Z)};
            high = {Max(high.X, end.X), Max(high.Y, end.Y), Max(high.Z, end.Z)};
        }
    }
    // The centre comes from the box around the axis ends alone; the radius then grows until each
    // capsule fits with its thickness.
    BoundingSphere sphere{(low + high) * 0.5f};
    for (const HitCapsule& capsule : capsules) sphere.Radius = Max(sphere.Radius, capsule.ReachFrom(sphere.Centre));
    return sphere;
}

}  // namespace OstrelKethra::Shared::PlayerHits
