/*
 * Turns received voice frames into sounds in the world. OnVoice filters a frame, finds or makes
 * the entry for its speaker and channel, stamps the time and pushes the frame into that entry's
 * stream. UpdateSpeakers then sets each stream's gain and each source's place, and picks out the
 * entries that have gone silent. The time stamp is what the speaking queries and the forgetting go
 * by, so they follow the arrival of frames and not the playback, which lags behind it.
 */
#include "audio/voice/VoiceSpeakers.h"

#include <fmt/format.h>

#include "audio/voice/VoiceHost.h"
#include "audio/voice/VoiceOutput.h"
#include "audio/voice/VoiceStream.h"
#include "net/client/ClientLimits.h"
#include "net/client/GameClient.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/LowPassFilter.h"
#include "platform/scene/Node.h"
#include "settings/Convert.h"
#include "settings/VoiceSettings.h"
#include "shared/world/collision/CollisionWorld.h"

namespace OstrelKethra::Client {
namespace {

// One entry for each player on each channel, taking Clan as the last channel.
constexpr std::size_t MaxSpeakers = Shared::ClientLimits::Players * (static_cast<std::size_t>(VoiceChannel::Clan) + 1);

constexpr float MouthBelowTag = 0.35f;  // From the name tag down to the mouth.
constexpr float MouthAboveFeet = 1.6f;  // Without a world view, from the replicated feet.
constexpr float NeverOccludedWithin = 0.5f;
constexpr float RayShortOfSpeaker = 0.4f;  // So that the speaker's own body or the wall he leans on does not count.

}  // namespace

void VoiceSpeakers::OnVoice(const GameClient& client, int speaker, VoiceChannel channel, std::uint16_t seq,
                            std::span<const std::uint8_t> frame, float now) {
    // A channel past the last would give the speaker another speaker's key.
    if (!IsDefined(channel) || !VoiceSettings::Hears(channel) || speaker == client.MyId) return;
    if (!VoiceSettings::Muted.empty()) {
        const std::string name = client.MemberName(speaker);
        if (!name.empty() && VoiceSettings::Muted.contains(name)) return;
    }

    const std::int64_t key = Key(speaker, channel);
    // Entries that exist are still served at the limit; only a new one is refused.
    if (!_speakers.contains(key) && _speakers.size() >= MaxSpeakers) return;  // A server that names speakers at will.
    // The entry is made empty and filled in afterwards, so that a frame from a known speaker
    // builds no node or stream.
    auto [entry, added] = _speakers.try_emplace(key);
    if (added) entry->second = MakeSpeaker(speaker, channel);
    entry->second.LastHeard = now;
    entry->second.Stream->Push(seq, frame);
}

VoiceSpeakers::Speaker VoiceSpeakers::MakeSpeaker(int id, VoiceChannel channel) const {
    if (!_ones) {
        _ones = AudioClip::Create("Voice carrier", AudioSamples::FromLevels(std::vector<float>(AudioOutputRate, 1.0f)));
    }
    const bool radio = channel != VoiceChannel::Proximity;
    Speaker speaker{.Id = id, .Channel = channel, .Stream = std::make_shared<VoiceStream>(radio)};
    Node* node = Node::Create(fmt::format("Voice {} {}", id, NameOf(channel)), _parent);
    speaker.Go = node;

    AudioSource& source = *node->AddComponent<AudioSource>();
    source.Clip = _ones;
    source.Loop = true;
    source.SpatialBlend = radio ? 0.0f : 1.0f;
    source.MinDistance = MinDistance;
    source.MaxDistance = VoiceRules::ProximityRange;
    source.Priority = Priority;
    // The voice first, then the muffling of it.
    node->AddComponent<VoiceOutput>(speaker.Stream);
    if (!radio) speaker.LowPass = node->AddComponent<LowPassFilter>(LowPassFilter::OpenHz);
    source.Play();
    return speaker;
}

void VoiceSpeakers::UpdateSpeakers(const GameClient& client, const VoiceHost& host, float now) {
    _gone.clear();
    for (auto& [key, speaker] : _speakers) {
        // An entry whose object is gone, as when the parent was destroyed, must not reach Place,
        // which goes through the handle unchecked. Keys are gathered here because erasing the
        // current entry would break the loop.
        if (now - speaker.LastHeard > ForgetSeconds || !speaker.Go) {
            _gone.push_back(key);
            continue;
        }
        const bool radio = speaker.Channel != VoiceChannel::Proximity;
        speaker.Stream->Gain = VoiceSettings::VoiceVolume * (radio ? RadioGain : 1.0f);
        Place(speaker, client, host, now);
    }
    for (const int key : _gone) {
        if (Node* node = _speakers[key].Go.Get()) node->Destroy();
        _speakers.erase(key);
    }
}

void VoiceSpeakers::Place(Speaker& speaker, const GameClient& client, const VoiceHost& host, float now) const {
    const std::optional<Vector3> listener = host.Listener();
    if (speaker.Channel != VoiceChannel::Proximity) {
        if (listener) speaker.Go->SetPosition(*listener);
        return;
    }
    const auto player = client.Players.find(speaker.Id);
    // A speaker who is no longer in the player list keeps his last position while the rest of his
    // voice plays out.
    if (player == client.Players.end()) return;
    const RemotePlayer& remote = *player->second;
    const std::optional<Vector3> tag = host.LabelPoint(remote);
    const Vector3 mouth =
        tag ? *tag - Vector3::Up * MouthBelowTag : Vector3(remote.X, remote.Y, remote.Z) + Vector3::Up * MouthAboveFeet;
    speaker.Go->SetPosition(mouth);

    // The ray is cast at most four times a second for each speaker. NextOcclusion starts at zero,
    // so a new speaker is tested at his first placing that has a listener.
    if (!listener || now < speaker.NextOcclusion || !speaker.LowPass) return;
    speaker.NextOcclusion = now + OcclusionInterval;
    const Vector3 toSpeaker = mouth - *listener;
    const float distance = toSpeaker.Length();
    // The distance test must come first: it keeps the division from meeting zero and the ray's
    // length above 0.1 m. A speaker 10 m away gets a ray of 9.6 m. Without a world nothing is
    // muffled.
    const bool occluded = distance > NeverOccludedWithin && client.World &&
                          client.World->Raycast(ToVec3(*listener), ToVec3(toSpeaker / distance),
                                                distance - RayShortOfSpeaker, RayFilter::BlockersOnly);
    speaker.LowPass->SetCutoff(occluded ? OccludedHz : LowPassFilter::OpenHz);
}

void VoiceSpeakers::Clear() {
    for (auto& [key, speaker] : _speakers) {
        if (Node* node = speaker.Go.Get()) node->Destroy();
    }
    _speakers.clear();
}

// The first channel with a fresh frame wins, not the one heard last: with proximity 0.2 s ago and
// team 0.1 s ago the answer is proximity. On false the channel is still set, to proximity.
bool VoiceSpeakers::IsSpeaking(int id, VoiceChannel& channel, float now) const {
    for (const VoiceChannel each : {VoiceChannel::Proximity, VoiceChannel::Team, VoiceChannel::Clan}) {
        const auto found = _speakers.find(Key(id, each));
        if (found != _speakers.end() && now - found->second.LastHeard < SpeakingSeconds) {
            channel = each;
            return true;
        }
    }
    channel = VoiceChannel::Proximity;
    return false;
}

// Replaces what the list held. A player heard on both team and clan appears twice, once for each
// channel.
void VoiceSpeakers::RadioSpeakers(std::vector<std::pair<int, VoiceChannel>>& list, float now) const {
    list.clear();
    for (const auto& [key, speaker] : _speakers) {
        if (speaker.Channel != VoiceChannel::Proximity && now - speaker.LastHeard < SpeakingSeconds) {
            list.emplace_back(speaker.Id, speaker.Channel);
        }
    }
}

}  // namespace OstrelKethra::Client
