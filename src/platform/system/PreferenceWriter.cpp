/*
 * A single slot under one mutex carries texts from callers to a lazily started thread. The one
 * condition variable serves both directions: it wakes the thread for work or for the end, and
 * wakes Settle once nothing waits or is being written.
 */
#include "platform/system/PreferenceWriter.h"

#include <system_error>
#include <utility>

#include "base/Files.h"
#include "base/Log.h"

namespace OstrelKethra::Platform {

PreferenceWriter::~PreferenceWriter() {
    {
        const std::lock_guard guard(_lock);
        _ending = true;
    }
    _changed.notify_all();
    if (_thread.joinable()) _thread.join();
}

void PreferenceWriter::Write(std::filesystem::path file, std::string text) {
    {
        const std::lock_guard guard(_lock);
        _waiting = Text{std::move(file), std::move(text)};
        if (!_thread.joinable()) _thread = std::thread([this] { Run(); });
    }
    _changed.notify_all();
}

bool PreferenceWriter::Settle() {
    std::unique_lock guard(_lock);
    _changed.wait(guard, [this] { return !_waiting && !_writing; });
    return !_failed;
}

void PreferenceWriter::Run() {
    std::unique_lock guard(_lock);
    while (true) {
        _changed.wait(guard, [this] { return _waiting || _ending; });
        // A waiting text goes first even when the writer is ending, so the thread leaves only with
        // the slot empty.
        if (!_waiting) return;
        const Text text = *std::exchange(_waiting, std::nullopt);
        // The slot is empty by now, so this flag alone keeps Settle waiting while the lock is
        // released for the disk work.
        _writing = true;
        guard.unlock();
        bool failed = false;
        try {
            RemoveAbandonedCopies(text.File.string());
            WriteFileAtomically(text.File.string(), text.Content, FileAccess::OwnerOnly);
        } catch (const std::system_error& error) {
            Log::Error("Cannot save the preferences: {}", error.what());
            failed = true;
        }
        guard.lock();
        _writing = false;
        _failed = failed;
        _changed.notify_all();
    }
}

}  // namespace OstrelKethra::Platform
