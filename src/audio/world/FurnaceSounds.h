// The fire loops of lit ovens and the fire and machinery of working smelters near the ear.
#pragma once

#include <memory>
#include <vector>

namespace OstrelKethra::Shared {
struct Structure;
}

namespace OstrelKethra::Client {

class GameAudio;

class FurnaceSounds {
public:
    explicit FurnaceSounds(GameAudio& audio) : _audio(audio) {}

    void UpdateFurnaces(float now);

private:
    void Refresh();

    GameAudio& _audio;
    std::vector<std::shared_ptr<const Shared::Structure>> _fires;
    float _firesAt = 0.0f;  // Game-clock seconds of the next refresh.
};

}  // namespace OstrelKethra::Client
