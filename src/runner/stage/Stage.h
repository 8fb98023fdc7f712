// What every family of commands works on: the game, the report, the scripted camera and the test bot.
#pragma once

#include <functional>

#include "base/Event.h"
#include "platform/math/Vector3.h"
#include "runner/script/Report.h"
#include "runner/stage/LoadingWatch.h"
#include "runner/stage/ScriptCamera.h"
#include "runner/stage/TestBot.h"

namespace OstrelKethra::Client {

class GameRoot;
class Hud;
class WorldView;

class Stage {
public:
    // From `Wall`, in plan, the reach of a base: its triangles and their walls.
    static constexpr float BaseReach = 5.0f;

    Stage(GameRoot& root, std::string outputFolder) : Root(root), Output(std::move(outputFolder)) {}

    // These throw ScriptError once the script has left the world.
    GameClient& Player() const;
    WorldView& View() const;
    Client::Hud& Hud() const;

    template <typename... Args>
    void Log(fmt::format_string<Args...> format, Args&&... args) const {
        Output.Write(fmt::format(format, std::forward<Args>(args)...));
    }

    // Where the player is drawn.
    Vector3 Feet() const;
    Vector3 Eye() const;
    // In plan, from the player.
    float DistanceTo(Vector3 point) const { return (point - Feet()).Flat().Length(); }
    float YawTo(Vector3 point) const { return (point - Feet()).Yaw(); }
    // On the terrain, that far along the player's look.
    Vector3 Ahead(float distance) const;

    void Look(float yaw, float pitch) const;
    void LookAt(Vector3 point) const { LookFrom(Eye(), point); }
    void LookFrom(Vector3 eye, Vector3 point) const;

    // The nearest place whose ground lies that deep under the sea; it is reported too.
    Vector3 DeepWater(float depth) const;
    // Reports where the player is and what moves them.
    void LogPos(std::string_view name) const;

    GameRoot& Root;
    const Report Output;
    ScriptCamera Camera{*this};
    TestBot Bot{*this};
    Vector3 Wall;                // The wall or the base last built.
    LoadingWatch Loading{Root};  // The frames of the last entry into a world.
    // Left by a word that aimed at something that moves, for a burst on the next line: turns the view back onto where
    // that thing is drawn now. Empty otherwise.
    std::function<void()> KeepAim;

    Event<const std::string&> LineStarted;
};

}  // namespace OstrelKethra::Client
