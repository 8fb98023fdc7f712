/*
 * Builds a child node with a looping audio source on it, silent and not yet playing.
 */
#include "audio/mixer/LoopSource.h"

#include "platform/math/Rand.h"
#include "platform/scene/Node.h"

namespace OstrelKethra::Client {
namespace {

constexpr float StartWithin = 0.9f;  // Of the clip.

}  // namespace

AudioSource* MakeLoopSource(Node& parent, const std::string& name, const AudioClipPtr& clip, float spatialBlend) {
    Node* node = Node::Create(name, &parent);
    AudioSource* source = node->AddComponent<AudioSource>();
    source->Clip = clip;
    source->Loop = true;
    source->SpatialBlend = spatialBlend;
    source->Volume = 0.0f;
    // `clip` must not be null, as its length is read here; a 10-second clip starts between 0 and 9
    // seconds.
    source->SetPlaybackTime(Rand::Range(0.0f, StartWithin * clip->Length()));
    return source;
}

}  // namespace OstrelKethra::Client
