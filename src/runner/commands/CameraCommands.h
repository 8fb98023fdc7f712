// "cam", which places the scripted camera, and "time".
#pragma once

#include "runner/script/CommandTable.h"
#include "runner/stage/ScriptCamera.h"

namespace OstrelKethra::Client {

// The handlers share one signature, taking the whole script line and returning nothing. A handler
// like this finishes within its call and cannot co_await a later frame, as the handlers that
// return Routine can.
class CameraCommands final : public CommandFamily {
public:
    CameraCommands(Stage& stage, CommandTable& table);

    // Runs apart from the script lines, so it must not count on one of the handlers having run
    // first.
    void Update() override;

private:
    void Camera(const ScriptLine& line);
    void FromOwnEyes(const ScriptLine& line);
    void Absolute(const ScriptLine& line);
    void Overhead(const ScriptLine& line);
    void OnBase(const ScriptLine& line);
    void OnLastBuilt(const ScriptLine& line);
    void OnWorkbench(const ScriptLine& line);
    void OnStructure(const ScriptLine& line);
    void OnNode(const ScriptLine& line);
    void OnAnimal(const ScriptLine& line);
    void OnVehicle(const ScriptLine& line);
    void OnBot(const ScriptLine& line);
    void OnBotVehicle(const ScriptLine& line);
    void OnSite(const ScriptLine& line);
    void OnLake(const ScriptLine& line);
    void OnMonument(const ScriptLine& line);
};

}  // namespace OstrelKethra::Client
