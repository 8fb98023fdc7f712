// Waits until the first-person hands hold the item: each hand that the view model puts on it to be fitted to its
// surface has its fingers fitted there and at rest. A check of the hands that follows then measures the hold itself,
// not the first grip arriving, however long a busy machine takes over the solves.
#pragma once

#include <string>

#include "platform/scene/Routine.h"
#include "settings/Namespaces.h"

namespace OstrelKethra::Client {

class Stage;
class ViewModel;

class GripWait {
public:
    // Reports a failure when the hands still wait after that many seconds.
    static Routine Run(const Stage& stage, float seconds);

private:
    // What the hands still wait for; empty once they hold the item.
    static std::string Waiting(const ViewModel* view);
};

}  // namespace OstrelKethra::Client
