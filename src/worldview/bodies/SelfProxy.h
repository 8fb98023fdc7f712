// The own player as others would see it, taken from the prediction instead of the server's late copy.
#pragma once

#include "net/client/remote/RemotePlayer.h"
#include "settings/Namespaces.h"

namespace OstrelKethra::Shared {
class GameClient;
}

namespace OstrelKethra::Client {

// `listed` is the server's record of the own player.
void FillSelfProxy(RemotePlayer& proxy, const RemotePlayer& listed, const GameClient& client, ItemId held);

}  // namespace OstrelKethra::Client
