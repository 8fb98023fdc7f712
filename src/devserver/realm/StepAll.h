// Steps a list of short-lived things and drops those that are over.
#pragma once

#include <vector>

namespace OstrelKethra::DevServer {

// `step` may change its item and returns whether it is over. It must not add to this list.
template <typename Item, typename Step>
void StepAll(std::vector<Item>& items, Step step) {
    for (auto item = items.begin(); item != items.end();) item = step(*item) ? items.erase(item) : item + 1;
}

}  // namespace OstrelKethra::DevServer
