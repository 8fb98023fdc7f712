#include "app/GameRoot.h"
#include "content/Content.h"
#include "platform/system/Application.h"
#include "screens/Boot.h"

namespace OstrelKethra::Client {
namespace {

constexpr std::string_view Usage = "  -tier low|mid|high    use this quality tier whatever the device\n";

void StartGame() {
    RegisterContent();
    [[maybe_unused]] GameRoot& root = Boot();
    // TODO(runner): ShotRunner::TryStart(root).
    // TODO(poseeditor): HandPoseEditor::TryStartFromArgs(), and HandPoseEditor::Open on the Hud's PoseEditorRequested.
}

}  // namespace
}  // namespace OstrelKethra::Client

int main(int argumentCount, char** arguments) {
    using namespace OstrelKethra::Client;
    return Application::Main(argumentCount, arguments, {.Title = "Ostrel Kethra", .Usage = Usage, .Boot = StartGame});
}
