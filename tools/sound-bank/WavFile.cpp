/*
 * Writes a 44-byte header and then the samples, putting out each number byte by byte, lowest
 * first, so the result does not depend on the machine's byte order.
 */
#include "WavFile.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <stdexcept>
#include <vector>

namespace {

void Put(std::ofstream& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.put(static_cast<char>((value >> (8 * i)) & 0xFF));
}

}  // namespace

void WriteWav(const std::filesystem::path& path, const OstrelKethra::Client::Sounds::Signal& signal) {
    std::ofstream out(path, std::ios::binary);
    if (!out) throw std::runtime_error("cannot write " + path.string());
    const auto dataBytes = static_cast<std::uint32_t>(signal.Samples.size() * 2);
    out.write("RIFF", 4);
    // Counts what follows this field: 36 more header bytes and the data. 100 samples take 200
    // bytes, giving 236.
    Put(out, 36 + dataBytes, 4);
    out.write("WAVEfmt ", 8);
    Put(out, 16, 4);
    Put(out, 1, 2);  // Plain samples.
    Put(out, 1, 2);  // One channel.
    Put(out, static_cast<std::uint32_t>(signal.Rate), 4);
    Put(out, static_cast<std::uint32_t>(signal.Rate * 2), 4);
    Put(out, 2, 2);
    Put(out, 16, 2);
    out.write("data", 4);
    Put(out, dataBytes, 4);
    for (const float level : signal.Samples) {
        // The upper limit sits one step below 1 because 1.0 would scale to 32768, which does not
        // fit; -1.0 gives -32768, which does.
        const auto sample =
            static_cast<std::int16_t>(std::lround(std::clamp(level, -1.0f, 32767.0f / 32768.0f) * 32768.0f));
        Put(out, static_cast<std::uint16_t>(sample), 2);
    }
}
