#include "base/HelperWait.h"

namespace OstrelKethra {
namespace {

thread_local double helperWaitSeconds = 0.0;

}  // namespace

double HelperWaitSeconds() {
    return helperWaitSeconds;
}

void AddHelperWait(double seconds) {
    helperWaitSeconds += seconds;
}

}  // namespace OstrelKethra
