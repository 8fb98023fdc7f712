/*
 * Registers the script words that switch clip logging, print or clear the game audio's recent
 * clips and counters, and record sound to .wav files. The reading words go through the global
 * GameAudio instance and log "no audio" when there is none. Record notes each recording that
 * started, and Finish later checks those files on disk.
 */
#include "runner/commands/AudioCommands.h"

#include <filesystem>

#include "app/GameRoot.h"
#include "audio/AudioTap.h"
#include "audio/GameAudio.h"
#include "platform/render/Camera.h"
#include "runner/stage/Stage.h"
#include "worldview/WorldView.h"

namespace OstrelKethra::Client {

AudioCommands::AudioCommands(Stage& stage, CommandTable& table) : CommandFamily(stage) {
    table.Add("audiolog", [](const ScriptLine& line) { GameAudio::LogClips = line.Is(1, "1"); });
    table.Add("audioclips", [this](const ScriptLine& line) {
        _stage.Log("audioclips {}: {}", line.Name(1), GameAudio::I ? GameAudio::I->RecentClips() : "no audio");
    });
    table.Add("clearclips", [](const ScriptLine&) {
        if (GameAudio::I) GameAudio::I->ClearRecent();
    });
    table.Add("audio", [this](const ScriptLine& line) {
        _stage.Log("audio {}: {}", line.Name(1), GameAudio::I ? GameAudio::I->PlayedStats() : "no audio");
    });
    table.Add("audiorounds", [this](const ScriptLine& line) {
        const GameAudio* audio = GameAudio::I;
        if (!audio) return _stage.Log("audiorounds {}: no audio", line.Name(1));
        _stage.Log("audiorounds {}: own {} remote {}", line.Name(1), audio->OwnRounds, audio->RemoteRounds);
    });
    table.Add("audiorec", [this](const ScriptLine& line) { Record(line); });
}

void AudioCommands::Record(const ScriptLine& line) {
    const WorldView* view = _stage.Root.View;
    const Camera* camera = view ? view->Cam() : nullptr;
    AudioTap::Ensure(camera ? camera->GetNode() : nullptr);
    const std::string path = _stage.Output.PathOf(line.Word(1) + ".wav");
    const bool started = AudioTap::Record(path, line.Number(2));
    // A recording that did not start is left out, so Finish does not fail it for a file it never
    // had.
    if (started) _recordings.emplace_back(line.Word(1), path);
    _stage.Log("audiorec {}: {}", line.Word(1), FormatBool(started));
}

Routine AudioCommands::Finish() {
    while (AudioTap::Busy()) co_await NextFrame();
    for (const auto& [name, path] : _recordings) {
        std::error_code error;
        // On an error file_size returns the largest possible value, which would pass the size
        // test, so a missing file is caught by `error`. A file no longer than its header holds no
        // sound.
        if (std::filesystem::file_size(path, error) <= AudioTap::HeaderBytes || error)
            _stage.Log("  FAIL audiorec {}: nothing was written to {}", name, path);
    }
}

}  // namespace OstrelKethra::Client
