/*
 * Keeps earlier poses as text in the pose file's format, adding at the back, dropping the oldest
 * beyond MostSteps and giving back the newest first.
 */
#include "poseeditor/PoseHistory.h"

#include "hands/poses/HandPoseFile.h"

namespace OstrelKethra::Client {
namespace {

// Any item will do: the text only carries the entry across.
constexpr ItemId Carrier = ItemId::Pistol;

}  // namespace

void PoseHistory::Push(const HandPoses::Entry& entry) {
    _steps.push_back(ToText(entry));
    if (_steps.size() > MostSteps) _steps.pop_front();
}

std::optional<HandPoses::Entry> PoseHistory::Pop() {
    if (_steps.empty()) return std::nullopt;
    // Moved out before pop_back destroys the element.
    const std::string text = std::move(_steps.back());
    _steps.pop_back();
    return FromText(text);
}

std::string PoseHistory::ToText(const HandPoses::Entry& entry) {
    return HandPoseFile::Write({{Carrier, entry}});
}

HandPoses::Entry PoseHistory::FromText(const std::string& text) {
    // Relies on ToText having written under the same Carrier; at throws if it is absent.
    return HandPoseFile::Read(text).at(Carrier);
}

}  // namespace OstrelKethra::Client
