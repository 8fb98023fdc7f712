// How the fifteen finger joints of a hand are numbered, and how far each may bend.
#pragma once

#include <array>
#include <string_view>

namespace OstrelKethra::Client {

namespace Finger {
enum : int { Index, Middle, Ring, Little, Thumb, Count };
}

namespace Phalanx {
enum : int { Proximal, Intermediate, Distal, Count };
}

// One number for each finger: index, middle, ring, little, thumb.
using FingerValues = std::array<float, Finger::Count>;

constexpr FingerValues AllFingers(float value) {
    return {value, value, value, value, value};
}

struct HandJoints {
    static constexpr int Count = int{Finger::Count} * int{Phalanx::Count};
    static constexpr int HandBone = Count;  // Stands for the hand itself wherever a bone's id is stored.

    // Flex limits in degrees, from the knuckle outwards.
    static constexpr std::array FingerMin{-5.0f, 0.0f, 0.0f};
    static constexpr std::array FingerMax{90.0f, 105.0f, 75.0f};
    static constexpr std::array ThumbMin{-10.0f, -5.0f, -5.0f};
    static constexpr std::array ThumbMax{70.0f, 60.0f, 70.0f};

    static constexpr int Id(int finger, int phalanx) { return finger * Phalanx::Count + phalanx; }
    static constexpr int FingerOf(int joint) { return joint / Phalanx::Count; }
    static constexpr int PhalanxOf(int joint) { return joint % Phalanx::Count; }
    static constexpr bool IsThumb(int joint) { return FingerOf(joint) == Finger::Thumb; }

    static constexpr float MinOf(int joint) { return (IsThumb(joint) ? ThumbMin : FingerMin)[PhalanxOf(joint)]; }
    static constexpr float MaxOf(int joint) { return (IsThumb(joint) ? ThumbMax : FingerMax)[PhalanxOf(joint)]; }

    // The initials of the finger and the phalanx.
    static constexpr std::string_view NameOf(int joint) {
        constexpr std::array<std::string_view, Count> Names{"Ip", "Im", "Id", "Mp", "Mm", "Md", "Rp", "Rm",
                                                            "Rd", "Lp", "Lm", "Ld", "Tp", "Tm", "Td"};
        return joint >= 0 && joint < Count ? Names[joint] : "?";
    }
};

template <typename T>
using PerJoint = std::array<T, HandJoints::Count>;

// A whole hand's pose, in degrees away from its bind pose.
struct HandAngles {
    PerJoint<float> Flex{};  // Towards the palm.
    PerJoint<float> Side{};  // Towards the index side.
};

}  // namespace OstrelKethra::Client
