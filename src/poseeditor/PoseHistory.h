// The undo steps of the hand-pose editor: each one the whole working entry as it was before a change.
#pragma once

#include <deque>
#include <optional>
#include <string>

#include "hands/poses/HandPoses.h"

namespace OstrelKethra::Client {

class PoseHistory {
public:
    static constexpr std::size_t MostSteps = 40;

    void Push(const HandPoses::Entry& entry);
    // The last one kept, which it forgets; none when there is none.
    std::optional<HandPoses::Entry> Pop();
    void Clear() { _steps.clear(); }
    std::size_t Size() const { return _steps.size(); }

    // The text of one entry, as the hand-pose file writes it, and back.
    static std::string ToText(const HandPoses::Entry& entry);
    static HandPoses::Entry FromText(const std::string& text);

private:
    std::deque<std::string> _steps;
};

}  // namespace OstrelKethra::Client
