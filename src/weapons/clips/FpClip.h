// A baked first-person clip: both hands, elbows, shoulders and finger curls at a fixed frame rate, with named events.
// Clips are JSON text resources under "FpClips/"; every user has a keyed motion to fall back on. Times are seconds.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math/Pose.h"
#include "settings/Namespaces.h"

namespace OstrelKethra::Client {

struct FpEvent {
    std::string Name;
    float T = 0.0f;
};

struct FpClip {
    // One arm's values, frame after frame. All but the hand may be missing.
    struct Arm {
        std::vector<float> Hand;      // Position, then rotation quaternion.
        std::vector<float> Elbow;     // Position.
        std::vector<float> Shoulder;  // Position.
        std::vector<float> Curls;     // Index, middle, ring, little, thumb.
    };
    // A moment between frame `Index` and the next.
    struct FrameBlend {
        int Index = 0;
        float Blend = 0.0f;
    };

    std::string Name;
    float Fps = 30.0f;
    float Length = 0.0f;
    int Frames = 0;
    Arm Right, Left;
    std::vector<FpEvent> Events;

    // While it is off, every clip is missing.
    static inline bool Enabled = true;
    // Loaded once, and kept for the life of the program. Null for a missing or invalid clip. Main thread only.
    static const FpClip* Get(std::string_view name);
    // Nothing for a text that is no clip; `name` is for the warning.
    static std::optional<FpClip> Parse(std::string_view name, std::string_view json);

    // The time of the first event of that name.
    float Event(std::string_view event, float fallback = -1.0f) const;
    bool Has(std::string_view event) const { return Event(event) >= 0.0f; }
    // The same as a share of the length.
    float Share(std::string_view event, float fallback) const;

    FrameBlend Frame(float time) const;
    Pose Hand(bool left, float time) const;
    Vector3 Elbow(bool left, float time) const;  // Zero when not recorded, as is the shoulder.
    Vector3 Shoulder(bool left, float time) const;
    float Curl(bool left, int finger, float time) const;
    float Curl(bool left, float time) const;  // The mean of the four fingers.
    Pose LeftInRight(float time) const;
    // How far a hand has moved and turned since `from`, in the clip's space.
    Pose Delta(bool left, float from, float time) const;
    // Across the plane x = 0.
    static Pose Mirror(const Pose& pose);
};

}  // namespace OstrelKethra::Client
