// A character on a showcase, which loops through a demonstration of stances, weapons, gestures and hits while the
// camera is near.
#pragma once

#include "net/client/remote/RemotePlayer.h"
#include "platform/scene/Handle.h"
#include "platform/scene/Node.h"
#include "settings/Namespaces.h"

namespace OstrelKethra::Client {

class PlayerAvatar;

struct Mannequin {
    Handle<Node> Holder;
    Handle<PlayerAvatar> Avatar;
    Shared::RemotePlayer Body;
    Vector3 Pos;
    float T = 0.0f;  // Seconds of the demonstration played.
    int Step = -1;
};

// Builds ahead what the demonstration will hold, so that the camera coming near builds nothing.
void ReadyDemo(PlayerAvatar& avatar);

// Plays dt more seconds of the demonstration: sets how the body stands and what it holds, and starts the avatar's
// actions as their moments come. The avatar must be alive.
void Demo(Mannequin& mannequin, float dt);

}  // namespace OstrelKethra::Client
