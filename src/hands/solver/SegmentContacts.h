// The clearances that one solve has measured of its hand's segments, kept by where the bones that carry each segment
// lay and by what the target held: the solve's searches try the same angles again and again, and about half of what a
// grip's solve measured it had measured before. A segment's clearance depends on nothing else, so a kept one is the
// number that measuring again would give, to the bit.
#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "hands/rig/HandPose.h"
#include "hands/surface/GripTarget.h"

namespace OstrelKethra::Client::HandContact {

class SegmentContacts {
public:
    // While it lives, the calling thread keeps what it measures of this pose's segments against this target. One solve
    // at a time on a thread: one made while another lives keeps nothing.
    SegmentContacts(const HandPose& pose, const GripTarget& target);
    ~SegmentContacts();
    SegmentContacts(const SegmentContacts&) = delete;
    SegmentContacts& operator=(const SegmentContacts&) = delete;

    // The clearance kept for the segment where it lies now, else the one `measure` gives, kept. Outside a solve, or for
    // another rig or target, only measured.
    template <typename Measure>
    static float Of(const HandPose& pose, const GripTarget& target, int joint, const Measure& measure) {
        SegmentContacts* kept = OnThisThread();
        if (!kept || &pose.Rig() != kept->_rig || &target != kept->_target) return measure();
        if (const std::optional<float> value = kept->Find(pose, joint)) return *value;
        const float value = measure();
        kept->Keep(value);
        return value;
    }

    // The most rooms kept between solves. The game runs at most a couple of solves at once beside the main thread's;
    // where more run at once, as a sweep's workers run them, each past these takes a room of its own and lets it go.
    static constexpr std::size_t KeptRooms = 8;
    // How many rooms there are now: those kept and those that running solves hold.
    static int Rooms();

private:
    // One kept clearance: where its key starts among the keys' words, and the hash of that key; 0 marks a free slot.
    struct Slot {
        std::uint64_t Hash = 0;
        std::uint32_t KeyAt = 0;
        float Value = 0.0f;
    };
    // Taken by each solve from those that solves before it let go, so that a solve allocates nothing once one before
    // it kept as many clearances. A grip's solve keeps some 2.6 MB here: kept by each thread instead, it stayed on
    // every worker that had ever solved a grip.
    struct Room {
        Room() { Alive.fetch_add(1, std::memory_order_relaxed); }
        ~Room() { Alive.fetch_sub(1, std::memory_order_release); }
        Room(const Room&) = delete;
        Room& operator=(const Room&) = delete;

        static inline std::atomic<int> Alive = 0;
        std::vector<Slot> Slots;
        std::size_t Used = 0;
        std::vector<std::uint32_t> Keys;
        std::vector<std::vector<GripCapsule>> CapsuleStates;
        std::size_t States = 0;  // Of those, the ones that this solve has seen.
        // Of the clearance last looked up: the segment, the state of the capsules and the places of the bones read.
        std::vector<std::uint32_t> Key;
        std::uint64_t KeyHash = 0;
    };

    static SegmentContacts*& OnThisThread();
    static std::array<std::atomic<Room*>, KeptRooms>& Spares();
    static std::unique_ptr<Room> TakeRoom();
    static void GiveBack(std::unique_ptr<Room> room);

    std::optional<float> Find(const HandPose& pose, int joint);
    void Keep(float value);
    std::uint32_t CapsuleState();
    bool SameKey(std::uint32_t keyAt) const;
    void Grow();

    const HandRig* _rig;
    const GripTarget* _target;
    std::unique_ptr<Room> _room;  // None while another solve on this thread keeps what is measured.
    bool _active;
    std::uint32_t _capsuleState = 0;
    // For each segment, the bones whose place its clearance reads: its own, and each that carries its skin.
    std::array<std::uint32_t, HandRig::Count> _bonesRead{};
};

}  // namespace OstrelKethra::Client::HandContact
