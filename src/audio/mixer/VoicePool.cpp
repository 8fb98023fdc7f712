/*
 * Builds the voices once and lends them out; Grab leaves Until and Priority as they were, so until
 * the caller sets them the next call can return the same voice.
 */
#include "audio/mixer/VoicePool.h"

#include <string>

#include "audio/mixer/DistanceCurves.h"
#include "platform/scene/Node.h"

namespace OstrelKethra::Client {

void VoicePool::Create(Node& parent) {
    for (int slot = 0; slot < Size; ++slot) {
        Node* node = Node::Create("Sfx" + std::to_string(slot), &parent);
        Voice& voice = _voices[static_cast<std::size_t>(slot)];
        voice.Src = node->AddComponent<AudioSource>();
        voice.Src->Rolloff = DistanceCurves::Near();
        voice.LowPass = node->AddComponent<LowPassFilter>(LowPassFilter::OpenHz, 1.0f);
        voice.LowPass->SetEnabled(false);
    }
}

Voice* VoicePool::Grab(float priority, float now) {
    Voice* weakest = nullptr;
    for (Voice& voice : _voices) {
        if (voice.Until <= now) return &voice;
        if (!weakest || voice.Priority < weakest->Priority) weakest = &voice;
    }
    // Strictly greater, so a sound of equal priority does not cut off one that is playing.
    if (!weakest || !(priority > weakest->Priority)) return nullptr;
    if (weakest->Src) weakest->Src->Stop();
    return weakest;
}

}  // namespace OstrelKethra::Client
