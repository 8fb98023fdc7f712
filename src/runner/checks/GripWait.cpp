#include "runner/checks/GripWait.h"

#include "firstperson/ViewModel.h"
#include "firstperson/arms/ViewArms.h"
#include "platform/math/Scalar.h"
#include "platform/scene/Time.h"
#include "runner/script/Report.h"
#include "runner/stage/Stage.h"

namespace OstrelKethra::Client {

Routine GripWait::Run(const Stage& stage, float seconds) {
    const float start = Platform::Time::Now();
    std::string waiting;
    do {
        co_await EndOfFrame();
        waiting = Waiting(ViewModel::Main());
        if (waiting.empty()) {
            stage.Log("gripwait: the hands hold the item after {} s", Fixed(Platform::Time::Now() - start, 1));
            co_return;
        }
    } while (Platform::Time::Now() - start < seconds);
    stage.Log("  FAIL gripwait: {} after {} s", waiting, Fixed(seconds, 0));
}

std::string GripWait::Waiting(const ViewModel* view) {
    const ViewArms* arms = view ? view->RealArms() : nullptr;
    if (!arms) return "no first-person arms";
    std::string waiting;
    for (const bool left : {false, true}) {
        if (!view->GripOf(left) || !arms->MeshFitAsked(left)) continue;
        const char* hand = left ? "the left hand" : "the right hand";
        const char* missing = !arms->MeshFitted(left)       ? " has no grip yet"
                              : !arms->FingersSettled(left) ? "'s fingers still close"
                                                            : nullptr;
        if (missing) waiting += fmt::format("{}{}{}", waiting.empty() ? "" : ", ", hand, missing);
    }
    return waiting;
}

}  // namespace OstrelKethra::Client
