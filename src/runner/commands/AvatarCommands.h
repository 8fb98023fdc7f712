// The words about the player's own character, its hands and what it holds: switches of the rigs, so that a script
// can compare a correction on and off in one run, a few administrator requests, and the rig self-checks.
#pragma once

#include "runner/checks/PlainCopy.h"
#include "runner/checks/Studio.h"
#include "runner/script/CommandTable.h"

namespace OstrelKethra::Client {

class AvatarCommands final : public CommandFamily {
public:
    AvatarCommands(Stage& stage, CommandTable& table);

private:
    void AddStudioWords(CommandTable& table);
    void Inland() const;
    // One line for each forearm twist in the scene.
    void LogTwists(const std::string& name) const;
    void PlayOnAvatar(const ScriptLine& line) const;

    StudioCameras _studioCameras;
    PlainCopy _plainCopy;
};

}  // namespace OstrelKethra::Client
