// Doings of the local player that take several frames. They send what the game's own controls would, and watch the
// replicated state for the answer.
#pragma once

#include <functional>
#include <optional>

#include "platform/scene/Routine.h"
#include "runner/stage/Stage.h"
#include "shared/core/Inventory.h"

namespace OstrelKethra::Client {
namespace PlayerActions {

// Connects to the root's address and waits for the world; throws when none comes.
Routine Join(Stage& stage);

Routine Give(Stage& stage, ItemId item, int count);
// None is bare hands.
Routine Equip(Stage& stage, ItemId item);

// Until the server has answered a step sent after everything asked of it so far: requests reach it before the steps
// sent after them, and its answer to a step comes after what it sent back for them. A server that does not answer in
// time is reported as a failure of `word`.
Routine AwaitServer(Stage& stage, std::string word);

// Until within `reach` of the target, which is asked for every frame, or out of time, or the target is gone.
Routine WalkTo(Stage& stage, std::function<std::optional<Vector3>()> target, float reach, float limitSeconds);
// Walks there, stays facing that way and reports the position.
Routine GoTo(Stage& stage, Vector3 goal, float limitSeconds);

// The last occupied backpack slot of a pack without a free slot; otherwise -1.
int SlotToFree(const Inventory& pack);

}  // namespace PlayerActions

}  // namespace OstrelKethra::Client
