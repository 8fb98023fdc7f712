#include "runner/commands/FlowCommands.h"

#include "app/GameRoot.h"
#include "effects/WeaponFx.h"
#include "icons/studio/IconStudio.h"
#include "net/client/GameClient.h"
#include "platform/render/Png.h"
#include "platform/render/QualitySettings.h"
#include "platform/scene/Time.h"
#include "platform/system/Application.h"
#include "runner/stage/PlayerActions.h"
#include "runner/stage/Stage.h"
#include "settings/ScriptHooks.h"

namespace OstrelKethra::Client {
namespace {

constexpr float JoinSettleSeconds = 2.0f;
constexpr float DeathPollSeconds = 0.1f;
constexpr int DeathPolls = 50;

}  // namespace

FlowCommands::FlowCommands(Stage& stage, CommandTable& table) : CommandFamily(stage) {
    table.Add("wait", [](const ScriptLine& line) -> Routine { co_await WaitSeconds(line.Number(1)); });
    table.Add("quit", [](const ScriptLine&) { Application::Quit(); });
    table.Add("disconnect", this, &FlowCommands::Disconnect);
    // Starts connecting and goes on at once, so that the loading screen can be pictured; `join` then enters.
    table.Add("connect", [this](const ScriptLine&) { _stage.Root.Connect(); });
    table.Add("join", this, &FlowCommands::Join);
    table.Add("awaitmenu", this, &FlowCommands::AwaitMenu);
    table.Add("die", this, &FlowCommands::Die);
    table.Add("pause", [this](const ScriptLine& line) { _stage.Root.Paused = line.Flag(1); });
    table.Add("hud", [](const ScriptLine& line) { Script.HideHud = line.Word(1) == "0"; });
    table.Add("quality", [](const ScriptLine& line) {
        QualitySettings::SetLevel(line.Integer(1));
        Application::SetVSync(false);
    });
    table.Add("pos", [this](const ScriptLine& line) { _stage.LogPos(line.Name(1)); });
    table.Add("shot", this, &FlowCommands::Shot);
    table.Add("iconpng", this, &FlowCommands::IconPng);
}

Routine FlowCommands::Disconnect(const ScriptLine&) {
    _stage.Root.Disconnect();
    co_await WaitSeconds(0.5f);
    _stage.Log("left: in the world {}", FormatBool(_stage.Root.InGame()));
}

// Back into the world from the menu, as the play button would.
Routine FlowCommands::Join(const ScriptLine&) {
    co_await PlayerActions::Join(_stage);
    co_await WaitSeconds(JoinSettleSeconds);
    _stage.Log("joined: hp {:.0f}", _stage.Player().Hp);
}

// Waits, in real time, for the world to end by itself, as when the server goes away, and says what the menu shows.
Routine FlowCommands::AwaitMenu(const ScriptLine& line) {
    const float limit = line.Number(1), start = Time::UnscaledNow();
    _stage.Log("awaiting the menu");
    while (_stage.Root.InGame() && Time::UnscaledNow() - start < limit) co_await NextFrame();
    _stage.Log("menu after {} s: {}", Fixed(Time::UnscaledNow() - start, 1),
               _stage.Root.InGame() ? "still in the world" : _stage.Root.MenuMessage);
}

Routine FlowCommands::Die(const ScriptLine&) {
    _stage.Player().SendAdmin(AdminOp::Die);
    for (int poll = 0; poll < DeathPolls && !_stage.Player().Dead; ++poll) co_await WaitSeconds(DeathPollSeconds);
    _stage.Log("died: {}", FormatBool(_stage.Player().Dead));
}

Routine FlowCommands::Shot(const ScriptLine& line) {
    const std::string path = _stage.Output.PathOf(line.Word(1) + ".png");
    // The view has placed its camera for this frame already; what the lines before have changed shows in the next.
    co_await NextFrame();
    co_await EndOfFrame();
    Application::SaveScreen(path);
    _stage.Log("shot {}", path);
    co_await WaitFrames(2);
    WeaponFx::Freeze = false;
}

void FlowCommands::IconPng(const ScriptLine& line) {
    std::string name = line.Word(1);
    const int size = line.Integer(2, 256);
    if (size < 1 || size > 4096) throw std::out_of_range("the size must lie in 1..4096");
    const auto pixels = IconStudio::Render(name, size);
    if (!pixels) return _stage.Log("iconpng {}: no model", name);
    std::ranges::replace_if(
        name, [](char c) { return c == '/' || c == '+'; }, '_');
    WritePng(_stage.Output.PathOf(name + ".png"), *pixels, size, size);
}

}  // namespace OstrelKethra::Client
