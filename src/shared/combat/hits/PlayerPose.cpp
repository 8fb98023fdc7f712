/*
 * Assembles the two halves of a player's body from the stored sets and places them in the world.
 * The upper half is blended between neighbouring pitches and, for a moving body with a phase,
 * takes its stride from the walk cycle; the lower half follows the cycle or falls back to its
 * single stored pose. A half is either a view of a stored set or a view of this thread's scratch
 * buffers, so it holds only until the same half is assembled again on that thread. Its primary set
 * supplies the anchor for the frames and is null when nothing was found.
 */
#include "shared/combat/hits/PlayerPose.h"

#include <cmath>

#include "shared/combat/hits/PlayerHitFormat.h"
#include "shared/combat/hits/PlayerStance.h"

namespace OstrelKethra::Shared::PlayerHits {
namespace {

// This close to either end the stored set is returned as it is, which saves the mixing.
constexpr float FirstSetUpTo = 0.001f;
constexpr float SecondSetFrom = 0.999f;
constexpr float NoAxisSq = 1e-8f;
constexpr float ReferenceHeight = 1.8f;

// Reused, so that assembling a body allocates nothing.
struct Scratch {
    // One buffer for each result that must exist at the same time: the upper half reads the pitch
    // and phase blends while it writes its own, and the lower half must not disturb it.
    std::vector<HitCapsule> Pitch;
    std::vector<HitCapsule> UpperPhase;
    std::vector<HitCapsule> Upper;
    std::vector<HitCapsule> Lower;
};
thread_local Scratch scratch;

const Set* FindFor(const HitBody& body, const SetMap& sets, int bin) {
    return Find(sets, body.Look, body.Base, body.Hold, bin);
}

HitCapsule Mix(const HitCapsule& from, const HitCapsule& to, float blend) {
    const auto mix = [&](Vec3 first, Vec3 second) { return first * (1.0f - blend) + second * blend; };
    const Vec3 axis = mix(from.U, to.U);
    return {from.Part,
            mix(from.A, to.A),
            mix(from.B, to.B),
            axis.LengthSq() > NoAxisSq ? axis.Normalized() : from.U,
            from.R + (to.R - from.R) * blend,
            from.K + (to.K - from.K) * blend};
}

BodyHalf AsStored(const Set* set) {
    return set ? BodyHalf{set->Caps, set} : BodyHalf{};
}

BodyHalf ByPitch(const HitBody& body, const Table& table) {
    // Bases that do not pitch have their one upper set under bin 0.
    if (!Pitched(body.Base)) return AsStored(FindFor(body, table.Upper, 0));
    const Between pitch = Bin(body.Pitch);
    const Set* from = FindFor(body, table.Upper, pitch.Index);
    const Set* to = FindFor(body, table.Upper, pitch.Index + 1);
    // With one neighbour missing, the other stands in unblended; with both missing, the half is
    // empty.
    if (!from || !to) return AsStored(from ? from : to);
    return {Blend(*from, *to, pitch.Blend, scratch.Pitch), from};
}

// Without a primary set when the body has no walk cycle.
BodyHalf ByPhase(const HitBody& body, const SetMap& sets, std::vector<HitCapsule>& blended) {
    if (!body.HasPhase || !Moving(body.Base)) return {};
    const Between phase = PhaseBin(body.Phase);
    const Set* from = FindFor(body, sets, phase.Index);
    // The last phase leads back to the first: phase 0.95 lies at step 7.6 and blends 0.6 of the
    // way from set 7 to set 0.
    const Set* to = FindFor(body, sets, (phase.Index + 1) % GaitPhases);
    // Unlike a pitch, a phase needs both neighbours; otherwise the caller falls back to the pose
    // without a stride.
    if (!from || !to) return {};
    return {Blend(*from, *to, phase.Blend, blended), from};
}

}  // namespace

Between Bin(float pitch) {
    pitch = Clamp(pitch, PitchBins.front(), PitchBins.back());
    // Five bins have four spans between them, 0 to 3, so `index + 1` is always a valid bin.
    constexpr int LastSpan = static_cast<int>(PitchBins.size()) - 2;
    for (int index = 0; index <= LastSpan; ++index) {
        const float low = PitchBins[index];
        const float high = PitchBins[index + 1];
        // A pitch of 10 lies in span 2, from 0 to 35, with a blend of about 0.29. A pitch right on
        // an inner bin belongs to the span below it, with a blend of 1.
        if (pitch <= high) return {index, (pitch - low) / (high - low)};
    }
    return {LastSpan, 1.0f};
}

Between PhaseBin(float phase) {
    // Subtracting the floor also brings negative phases into the cycle: -0.25 becomes 0.75, which
    // is step 6.
    const float steps = (phase - std::floor(phase)) * static_cast<float>(GaitPhases);
    // The fraction of a tiny negative phase rounds up to a whole cycle.
    if (!(steps < static_cast<float>(GaitPhases))) return {};
    const int index = FloorToInt(steps);
    return {index, steps - static_cast<float>(index)};
}

std::span<const HitCapsule> Blend(const Set& from, const Set& to, float blend, std::vector<HitCapsule>& blended) {
    // Capsules are paired by their position, so sets of different sizes cannot be mixed and the
    // first is used.
    if (blend <= FirstSetUpTo || from.Caps.size() != to.Caps.size()) return from.Caps;
    if (blend >= SecondSetFrom) return to.Caps;
    blended.resize(from.Caps.size());
    for (std::size_t index = 0; index < blended.size(); ++index)
        blended[index] = Mix(from.Caps[index], to.Caps[index], blend);
    return blended;
}

BodyHalf UpperCaps(const HitBody& body, const Table& table) {
    const BodyHalf pitched = ByPitch(body, table);
    const BodyHalf striding = ByPhase(body, table.UpperPhase, scratch.UpperPhase);
    if (!pitched.Primary || !striding.Primary) return pitched;

    // A base that does not pitch is its own level pose, so the differences below are zero and the
    // stride stays as it is.
    const Set* level = Pitched(body.Base) ? FindFor(body, table.Upper, LevelBin) : pitched.Primary;
    const std::size_t count = pitched.Caps.size();
    if (!level || level->Caps.size() != count || striding.Caps.size() != count) return pitched;

    // The stride's pose, moved by as much as the pitch moves the level one.
    scratch.Upper.assign(striding.Caps.begin(), striding.Caps.end());
    for (std::size_t index = 0; index < count; ++index) {
        // If the pitch takes an end from Z 0.10 to 0.25, the stride's end at 0.30 goes to 0.45.
        // Only the ends move; stretch axis, radius and stretch stay those of the stride.
        scratch.Upper[index].A += pitched.Caps[index].A - level->Caps[index].A;
        scratch.Upper[index].B += pitched.Caps[index].B - level->Caps[index].B;
    }
    return {scratch.Upper, pitched.Primary};
}

BodyHalf LowerCaps(const HitBody& body, const Table& table) {
    const BodyHalf striding = ByPhase(body, table.LowerPhase, scratch.Lower);
    return striding.Primary ? striding : AsStored(FindFor(body, table.Lower, 0));
}

BodyFrames Frames(const HitBody& body, const Set& upper, const Table& table) {
    // Subtracting the turned anchor puts the anchor exactly on the seat. The whole body then
    // follows the seat's rotation, and both yaws are ignored.
    if (Seated(body.Base)) return {body.Hip - body.SeatRot.Rotate(upper.Anchor), body.SeatRot, body.SeatRot};

    BodyFrames frames{{body.X, body.Y, body.Z}, Quat::FromYaw(body.Yaw), Quat::FromYaw(body.FeetYaw)};
    if (Swimming(body.Base) && !body.Underwater) {
        // Only the height is replaced, so that the anchor floats at an offset from the surface
        // that grows with the look's height: a look 1.62 m tall gets 0.9 of `SwimShoulders`.
        // Turning by a yaw does not change heights, so the anchor's Y is used as stored.
        frames.Origin.Y = body.Surface + table.Height(body.Look) / ReferenceHeight * SwimShoulders - upper.Anchor.Y;
    }
    return frames;
}

}  // namespace OstrelKethra::Shared::PlayerHits
