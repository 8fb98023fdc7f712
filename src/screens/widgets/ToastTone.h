// Guesses from its wording whether a server's message is good or bad news.
#pragma once

#include <string_view>

namespace OstrelKethra::Client {

enum class ToastTone { Info, Good, Bad };

ToastTone ToneOf(std::string_view message);

}  // namespace OstrelKethra::Client
