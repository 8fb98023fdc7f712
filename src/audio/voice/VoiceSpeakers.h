// The voices of other players: one entry, with its own jitter buffer and audio source, per speaker and channel.
// Proximity voice comes from near the speaker's head and is muffled behind walls; team and clan voice is a radio at
// the listener's ear, a little quieter. Entries go ten seconds after their last frame. Main thread only; the sources
// read the streams on the audio thread.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <utility>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/scene/Handle.h"
#include "settings/Namespaces.h"
#include "shared/social/SocialRules.h"

namespace OstrelKethra::Shared {
class GameClient;
}

namespace OstrelKethra::Platform {
class LowPassFilter;
class Node;
}  // namespace OstrelKethra::Platform

namespace OstrelKethra::Client {

class VoiceHost;
class VoiceStream;

class VoiceSpeakers {
public:
    static constexpr float ForgetSeconds = 10.0f;
    static constexpr float SpeakingSeconds = 0.3f;  // A player counts as speaking this long after a frame.
    static constexpr float RadioGain = 0.8f;
    static constexpr float MinDistance = 2.0f;
    static constexpr float OcclusionInterval = 0.25f;
    static constexpr float OccludedHz = 1100.0f;
    static constexpr int Priority = 32;

    // The speakers' objects go under `parent`.
    explicit VoiceSpeakers(Node& parent) : _parent(&parent) {}

    // A frame received from a server, unless the player does not hear its channel or its speaker.
    void OnVoice(const GameClient& client, int speaker, VoiceChannel channel, std::uint16_t seq,
                 std::span<const std::uint8_t> frame, float now);
    // Once a frame in the world: follows the speakers, muffles those behind walls, and forgets the silent.
    void UpdateSpeakers(const GameClient& client, const VoiceHost& host, float now);
    // Removes every speaker. Their objects are not removed otherwise, except with the parent.
    void Clear();

    // The channel heard from the player in the last moment, proximity first; false when none.
    bool IsSpeaking(int id, VoiceChannel& channel, float now) const;
    // The radio speakers heard in the last moment.
    void RadioSpeakers(std::vector<std::pair<int, VoiceChannel>>& list, float now) const;

    static std::int64_t Key(int id, VoiceChannel channel) { return std::int64_t{id} * 4 + static_cast<int>(channel); }

private:
    struct Speaker {
        int Id = 0;
        VoiceChannel Channel = VoiceChannel::Proximity;
        Handle<Node> Go;
        Handle<LowPassFilter> LowPass;  // Proximity only.
        std::shared_ptr<VoiceStream> Stream;
        float LastHeard = 0.0f;
        float NextOcclusion = 0.0f;
    };

    Speaker MakeSpeaker(int id, VoiceChannel channel) const;
    void Place(Speaker& speaker, const GameClient& client, const VoiceHost& host, float now) const;

    // One second of ones at the output rate: the clip that every voice source plays, looping, for its filter to
    // multiply by the voice. Made with the first speaker.
    static inline AudioClipPtr _ones;

    Node* _parent;
    std::map<std::int64_t, Speaker> _speakers;  // By `Key`.
    std::vector<std::int64_t> _gone;            // Reused every frame.
};

}  // namespace OstrelKethra::Client
