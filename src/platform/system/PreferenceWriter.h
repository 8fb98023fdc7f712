// Writes the preferences' file on a thread of its own, so that a frame need not wait for the disk: making a new file
// last through a power cut can take tens of milliseconds on a busy one. Of the texts handed over while one is being
// written, only the latest is written after it.
#pragma once

#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace OstrelKethra::Platform {

class PreferenceWriter {
public:
    PreferenceWriter() = default;
    PreferenceWriter(const PreferenceWriter&) = delete;
    PreferenceWriter& operator=(const PreferenceWriter&) = delete;
    // Writes what waits, then ends its thread.
    ~PreferenceWriter();

    // Replaces the file with `text` in one step, soon.
    void Write(std::filesystem::path file, std::string text);
    // Waits until all that was handed over is written; false when the last write failed, which is logged.
    bool Settle();

private:
    struct Text {
        std::filesystem::path File;
        std::string Content;
    };

    void Run();

    std::mutex _lock;
    std::condition_variable _changed;
    std::optional<Text> _waiting;
    bool _writing = false;
    bool _failed = false;
    bool _ending = false;
    std::thread _thread;  // Started with the first text.
};

}  // namespace OstrelKethra::Platform
