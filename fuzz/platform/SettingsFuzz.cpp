// Reads any bytes as the settings file: what is read is an object, it is written no larger than a reader takes, and
// writing it and reading that back gives the same values, whole.
#include <cstdlib>

#include "platform/system/PreferenceText.h"

namespace OstrelKethra::Platform {
namespace {

void Read(std::string_view text) {
    const PreferenceText::Reading first = PreferenceText::Read(text);
    if (!first.Values.is_object()) std::abort();
    const std::string written = PreferenceText::Write(first.Values);
    if (written.size() > PreferenceText::MostBytes) std::abort();
    const PreferenceText::Reading again = PreferenceText::Read(written);
    if (!again.Whole || again.Values != first.Values) std::abort();
}

}  // namespace
}  // namespace OstrelKethra::Platform

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    OstrelKethra::Platform::Read({reinterpret_cast<const char*>(data), size});
    return 0;
}
