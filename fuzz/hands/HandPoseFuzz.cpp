// Reads any text as a hand-pose file: it is refused as malformed or read, every number read is finite, and what is
// read is written and read back unchanged.
#include <cmath>
#include <cstdlib>
#include <exception>

#include "hands/poses/HandPoseFile.h"
#include "support/LogCapture.h"

namespace OstrelKethra::Client {
namespace {

using HandPoses::HandShape;
using HandPoses::ModePose;

bool IsFinite(Vector3 vector) {
    return std::isfinite(vector.X) && std::isfinite(vector.Y) && std::isfinite(vector.Z);
}

bool IsFinite(const HandShape& hand) {
    for (const float value : hand.Fingers) {
        if (!std::isfinite(value)) return false;
    }
    return IsFinite(hand.Pos) && IsFinite(hand.Euler) && IsFinite(hand.Elbow);
}

bool IsFinite(const ModePose& mode) {
    return IsFinite(mode.ItemPos) && IsFinite(mode.ItemEuler) && IsFinite(mode.Right) && IsFinite(mode.Left);
}

void Read(std::string_view text) {
    Testing::LogCapture log;
    HandPoseFile::Entries entries;
    try {
        entries = HandPoseFile::Read(text);
    } catch (const std::exception&) {
        return;
    }
    for (const auto& [item, entry] : entries) {
        if (!IsFinite(entry.Hip) || !IsFinite(entry.Aim)) std::abort();
    }
    if (HandPoseFile::Read(HandPoseFile::Write(entries)) != entries) std::abort();
}

}  // namespace
}  // namespace OstrelKethra::Client

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    OstrelKethra::Client::Read({reinterpret_cast<const char*>(data), size});
    return 0;
}
