// The sounds of other players' shots, made in the background before the first is heard: those of a shooter whose gun
// is not known with the world, and those of each gun as soon as someone is seen holding it. Made on the spot, the
// first remote shot held its frame for 4-5 ms.
#pragma once

#include <string_view>
#include <vector>

#include "settings/Namespaces.h"
#include "shared/audio/ShotSounds.h"
#include "shared/core/ItemId.h"

namespace OstrelKethra::Client {

class GameAudio;

class RemoteShotsAhead {
public:
    explicit RemoteShotsAhead(GameAudio& audio);

    // Once a frame.
    void Update();

private:
    void Prepare(int source, ItemId held);

    GameAudio& _audio;
    std::vector<std::string_view> _keys;  // Of the guns whose sounds are asked for.
    std::vector<ShotCue> _cues;
};

}  // namespace OstrelKethra::Client
