// Plays clips at its node. Set the fields freely: they reach the mixer on `Play` and at the end of each frame's
// late updates. It never plays by itself, and there is no Doppler shift or reverb.
#pragma once

#include <memory>
#include <span>

#include "platform/audio/AudioClip.h"
#include "platform/math/Curve.h"
#include "platform/scene/Component.h"

namespace OstrelKethra::Platform {

class AudioEffect;
class MixerChannel;
struct ChannelMix;

class AudioSource final : public Component {
public:
    AudioClipPtr Clip;    // Takes effect on the next `Play`.
    float Volume = 1.0f;  // 0..1.
    float Pitch = 1.0f;
    bool Loop = false;
    float SpatialBlend = 0.0f;  // 0 is heard the same everywhere, 1 is fully positional.
    float MinDistance = 1.0f;
    float MaxDistance = 500.0f;
    // The gain over distance / `MaxDistance`. Without one it falls linearly from `MinDistance` to `MaxDistance`.
    std::shared_ptr<const Curve> Rolloff;
    int Priority = 128;  // 0 is the most important, 256 the least.

    AudioSource();
    ~AudioSource() override;

    // Starts `Clip` afresh. Nothing happens while the source is disabled or its node inactive.
    void Play() { PlayDelayed(0.0f); }
    void PlayDelayed(float seconds);
    // Plays a clip on top of whatever is playing.
    void PlayOneShot(const AudioClipPtr& clip, float volumeScale = 1.0f);
    void Stop();
    // Also true during the start delay.
    bool IsPlaying() const;

    // The position in the clip. Set while stopped, it is where the next `Play` starts.
    float PlaybackTime() const;
    void SetPlaybackTime(float seconds);

    // What a fully positional source keeps of its volume this far from the listener.
    float GainAt(float distance) const;

    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
    int UpdateOrder() const override;

private:
    friend class AudioFilter;

    ChannelMix CurrentMix() const;
    void SetEffects(std::span<AudioEffect* const> effects);

    std::unique_ptr<MixerChannel> _channel;
    float _startOffset = 0.0f;
    bool _mayBePlaying = false;  // Lets idle sources skip the lock.
};

}  // namespace OstrelKethra::Platform
