#include "app/GameRoot.h"
#include "audio/mixer/AmbienceBeds.h"
#include "base/CrashReport.h"
#include "content/Content.h"
#include "icons/Icons.h"
#include "platform/scene/Node.h"
#include "platform/system/Application.h"
#include "poseeditor/HandPoseEditor.h"
#include "runner/ShotRunner.h"
#include "screens/Boot.h"
#include "screens/Hud.h"
#include "settings/Branding.h"
#include "settings/MobileQuality.h"
#include "vehicles/VehicleView.h"

namespace OstrelKethra::Client {
namespace {

constexpr std::string_view OwnUsage =
    "  -tier low|mid|high    use this quality tier whatever the device\n"
    "  -procedural-animals   the code-built animals instead of the models loaded by name\n"
    "  -noprewarm            draw no effect in advance\n"
    "  -icons-runtime        render every item icon instead of taking it from the atlas\n"
    "  -poseeditor [ITEM]    open the hand-pose editor on that item (default Pistol)\n"
    "  -posemode aim         start the editor in the aimed pose\n"
    "  -poseshot FILE        save a picture of the editor after four seconds, then quit\n";

void StartGame() {
    RegisterContent();
    GameRoot& root = Boot();
    root.WorldShown = [] { StartContentOnceShown(VehicleView::CrashSounds); };
    ShotRunner::TryStart(root);
    HandPoseEditor::TryStartFromArgs();
    static Subscription editorRequests = root.GetNode()->GetComponent<Hud>()->PoseEditorRequested.Subscribe(
        [](ItemId item) { HandPoseEditor::Open(item); });
}

// What a world needs of the content and of no device, begun while the window opens.
void StartBeforeWindow() {
    StartContentBeforeWindow(AmbienceBeds::Groups);
}

// The world's pictures, begun once the first frame is up. The device's tier depends on nothing of the world, and its
// settings say how the pictures begun here are packed (a weak device's scene never sends their largest levels, so none
// are made), so they apply first; the view applies them again as it builds each world.
void StartAhead() {
    MobileQuality::Apply();
    StartContentAhead();
}

}  // namespace
}  // namespace OstrelKethra::Client

int main(int argumentCount, char** arguments) {
    using namespace OstrelKethra::Client;
    OstrelKethra::CrashReport::Install();
    const std::string usage = std::string(OwnUsage).append(ShotRunner::Usage);
    const int status = Application::Main(argumentCount, arguments,
                                         {.Title = Branding::Name,
                                          .Usage = usage,
                                          .BeforeWindow = StartBeforeWindow,
                                          .Boot = StartGame,
                                          .FirstFrameShown = StartAhead});
    // An icon's meshes made ahead may still be waiting for their job, which then runs here and reads the content's
    // tables: the cache goes while those tables still stand, not among the program's statics, which leave in no set
    // order.
    Icons::Forget();
    return status;
}
