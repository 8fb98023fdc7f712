// The system's text clipboard. Headless runs have a private one.
#pragma once

#include <string>

namespace OstrelKethra::Platform::Clipboard {

std::string Get();
void Set(const std::string& text);

}  // namespace OstrelKethra::Platform::Clipboard
