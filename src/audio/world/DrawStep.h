// The draw and holster sounds: of the own player when the item in its hands changes, and of nearby players.
#pragma once

#include <vector>

#include "platform/math/Vector3.h"
#include "settings/Namespaces.h"
#include "shared/audio/DrawSounds.h"
#include "shared/audio/DrawWatcher.h"

namespace OstrelKethra::Client {

class GameAudio;

class DrawStep {
public:
    explicit DrawStep(GameAudio& audio) : _audio(audio) { _drawCues.reserve(4); }

    void Update();

private:
    ItemId OwnHeld() const;
    void PrepareGun(ItemId held);
    void UpdateOthers();
    void PlayDraw(ItemId from, ItemId to, float holster, const Vector3* at, bool own);

    GameAudio& _audio;
    DrawWatcher _drawWatch;
    std::vector<DrawCue> _drawCues;
    std::vector<int> _drawGone;
    ItemId _ownHeld = ItemId::Count;  // Count until the first frame has recorded it.
};

}  // namespace OstrelKethra::Client
