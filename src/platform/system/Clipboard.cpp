/*
 * Reads and writes the clipboard's text through SDL; a failed write is logged and not reported to
 * the caller.
 */
#include "platform/system/Clipboard.h"

#include <SDL.h>

#include <memory>

#include "base/Log.h"

namespace OstrelKethra::Platform::Clipboard {

std::string Get() {
    const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
    // Copied into the result before SDL_free runs.
    return text ? text.get() : "";
}

void Set(const std::string& text) {
    if (SDL_SetClipboardText(text.c_str()) != 0) Log::Warning("Cannot copy to the clipboard: {}", SDL_GetError());
}

}  // namespace OstrelKethra::Platform::Clipboard
