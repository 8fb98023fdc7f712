// Feeds Input from the machine's real devices.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

union SDL_Event;

namespace OstrelKethra::Platform {

class InputDevices {
public:
    // Without a window only the request to quit (a signal) is ever reported.
    InputDevices();
    ~InputDevices();
    InputDevices(const InputDevices&) = delete;
    InputDevices& operator=(const InputDevices&) = delete;

    // Posts what happened since the last call. True when the player or the system asked the program to quit.
    bool Poll();

    // Brings up the on-screen keyboard or input method while a text field has the focus.
    void SetTyping(bool typing);

private:
    void Translate(const SDL_Event& event);
    void TranslateFinger(const SDL_Event& event);
    int FingerIdOf(int64_t deviceFinger);
    void FindGyroscope();
    void PollGyroscope();
    void CloseGyroscope();

    std::vector<std::optional<int64_t>> _fingers;  // The index is the small id that the game sees.
    std::optional<int> _gyroscopeIndex;
    std::optional<int32_t> _openGyroscope;
    std::optional<bool> _typing;
};

}  // namespace OstrelKethra::Platform
