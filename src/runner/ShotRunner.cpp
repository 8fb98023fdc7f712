/*
 * Turns a script named on the command line into a component that joins a server, plays the script
 * and quits the game. TryStart reads the file and attaches the runner, whose constructor fills one
 * command table from the families. Start launches the Run routine, which awaits EnterWorld, then
 * Play, then the Finish of each family. Update goes on every frame beside that routine, so
 * families keep working while a command is being awaited.
 */
#include "runner/ShotRunner.h"

#include <filesystem>

#include "app/GameRoot.h"
#include "base/Files.h"
#include "base/Log.h"
#include "base/Utf8.h"
#include "hands/solver/HandGrip.h"
#include "net/transport/UsbRelay.h"
#include "platform/scene/Node.h"
#include "platform/scene/Time.h"
#include "platform/system/Application.h"
#include "platform/system/CommandLine.h"
#include "platform/system/LaunchOptions.h"
#include "platform/system/Window.h"
#include "runner/commands/ActionCommands.h"
#include "runner/commands/AirdropCommands.h"
#include "runner/commands/AnimalCommands.h"
#include "runner/commands/AudioCommands.h"
#include "runner/commands/AvatarCommands.h"
#include "runner/commands/BaseCommands.h"
#include "runner/commands/BenchCommands.h"
#include "runner/commands/BotCommands.h"
#include "runner/commands/BowCommands.h"
#include "runner/commands/BuildCommands.h"
#include "runner/commands/CameraCommands.h"
#include "runner/commands/ChargeCommands.h"
#include "runner/commands/CrashCommands.h"
#include "runner/commands/FidgetCommands.h"
#include "runner/commands/FirstPersonCommands.h"
#include "runner/commands/FlowCommands.h"
#include "runner/commands/HudCommands.h"
#include "runner/commands/InteractCommands.h"
#include "runner/commands/InterfaceCommands.h"
#include "runner/commands/ItemCommands.h"
#include "runner/commands/LegsCommands.h"
#include "runner/commands/LookCommands.h"
#include "runner/commands/MapCommands.h"
#include "runner/commands/MoveCommands.h"
#include "runner/commands/OverlayCommands.h"
#include "runner/commands/RenderCommands.h"
#include "runner/commands/RoundCommands.h"
#include "runner/commands/SocialCommands.h"
#include "runner/commands/TechCommands.h"
#include "runner/commands/VehicleCommands.h"
#include "runner/commands/ViewCommands.h"
#include "runner/stage/PlayerActions.h"
#include "settings/ScriptHooks.h"
#include "settings/ServerList.h"
#include "settings/Settings.h"

namespace OstrelKethra::Client {
namespace {

constexpr float SettleSeconds = 2.0f;
constexpr int PhoneFrameRate = 60;

// The relay wins over -connect when both are given: UsbRelay::Start returns the port to use on
// loopback. EnterWorld calls this inside Run's try, so the throw for a bad port comes before the
// world is entered.
std::string ServerAddress() {
    const std::optional<std::string> relay = CommandLine::ValueOf("-usbrelay");
    if (!relay) return CommandLine::ValueOf("-connect").value_or(std::string(ServerList::Loopback));
    const std::optional<int> port = ParseInt(*relay);
    if (!port) throw ScriptError("-usbrelay takes a port number");
    return fmt::format("{}:{}", ServerList::Loopback, UsbRelay::Start(*port));
}

}  // namespace

void ShotRunner::TryStart(GameRoot& root) {
    const std::optional<std::string> path = CommandLine::ValueOf("-shots");
    std::optional<std::string> script = path ? ReadFile(*path) : std::nullopt;
    if (!script) return;
    // A play whose frames are each a 60th of a second however long they take poses the hands alike however busy the
    // machine is too: each grip that a hand asks for is there the next frame, as where every solve ends within one.
    if (CommandLine::Has(SteadySwitch)) HandGrip::Lockstep = true;
    // The path is made absolute first because a bare "a.txt" has an empty parent; from /work it
    // becomes /work/a.txt, and the folder /work. Reading *path is sound here, as a script exists
    // only where a path did.
    const std::string folder =
        CommandLine::ValueOf("-shotdir").value_or(std::filesystem::absolute(*path).parent_path());
    root.GetNode()->AddComponent<ShotRunner>(root, std::move(*script), folder);
}

ShotRunner::ShotRunner(GameRoot& root, std::string script, std::string outputFolder)
    : _script(std::move(script)), _stage(root, std::move(outputFolder)), _entry(root) {
    // Families update in this order, and the first to add a word has it.
    AddFamilies<HudCommands, FlowCommands, BenchCommands, RenderCommands, RoundCommands>();
    // AddFamilies appends from left to right, so the order inside a call and from one call to the
    // next is the order of _families, which Update and Finish both walk. Moving a family can
    // change which one owns a shared word.
    AddFamilies<CameraCommands, LookCommands, MoveCommands, ViewCommands>();
    AddFamilies<ActionCommands, ItemCommands, BuildCommands, BaseCommands>();

    AddFamilies<InterfaceCommands, MapCommands, MarksCommands, SocialCommands, TechCommands>();
    AddFamilies<OverlayCommands>();

    AddFamilies<AudioCommands>();

    AddFamilies<VehicleCommands, CrashCommands>();

    AddFamilies<FidgetCommands, FirstPersonCommands>();

    AddFamilies<InteractCommands>();
    AddFamilies<AvatarCommands, LegsCommands>();

    AddFamilies<AirdropCommands, ChargeCommands, AnimalCommands>();

    AddFamilies<BotCommands, BowCommands>();
}

void ShotRunner::Start() {
    StartRoutine(Run());
}

// Runs whether or not the script has reached the world yet, so a family's Update can come before
// the join is done.
void ShotRunner::Update() {
    _entry.Frame();
    for (const auto& family : _families) family->Update();
}

Routine ShotRunner::Run() {
    bool entered = false;
    try {
        co_await EnterWorld();
        entered = true;
        co_await Play();
        // Still inside the try: an error thrown while a family finishes is reported under the last
        // command played, since _position keeps its text.
        for (const auto& family : _families) co_await family->Finish();
        Application::Quit();
    } catch (const std::exception& error) {
        // A run that never got in, or a headless one that nobody watches, ends failed. In a window the script stops
        // where it failed and the game stays open, to be looked at.
        if (!entered || Window::IsHeadless()) Application::Quit(EXIT_FAILURE);
        // The position is empty until Play meets its first command, so a failed join logs its
        // message alone.
        _stage.Log("{}{}", _position, error.what());
    }
}

Routine ShotRunner::EnterWorld() {
    GameRoot& root = _stage.Root;
    ServerList::Custom = root.Address = ServerAddress();
    ServerList::SelectCustom();
    root.PlayerName = "Shots";
    co_await NextFrame();

    co_await PlayerActions::Join(_stage);
    _stage.Log("start-up: in the world {:.2f} s after start", _stage.Loading.EnteredAt());

    Script.HideHud = true;
    Application::SetVSync(false);
    Application::SetTargetFrameRate(Settings::IsMobile() ? PhoneFrameRate : Application::UnlimitedFrameRate);
    // Update keeps feeding _entry through this wait, so the watch has seen the settling frames
    // before it sums up.
    co_await WaitSeconds(SettleSeconds);
    _stage.Log("{}", _entry.Summary());
}

Routine ShotRunner::Play() {
    // The lines are views into _script, which must stay unchanged while Play is suspended between
    // commands.
    const std::vector<std::string_view> lines = Utf8::Split(_script, '\n');
    // Quitting is looked at between commands only; one already running is awaited to its end, and
    // Run then still finishes the families.
    for (std::size_t index = 0; index < lines.size() && !Application::IsQuitting(); ++index) {
        const ScriptLine line(lines[index]);
        if (!line.IsCommand()) continue;
        _position = fmt::format("FAIL line {} \"{}\": ", index + 1, line.Text());
        _stage.LineStarted.Raise(line.Text());
        co_await _commands.Run(line);
    }
}

}  // namespace OstrelKethra::Client
