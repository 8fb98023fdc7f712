/*
 * Walks the chunks of a WAV file and converts its samples to 16-bit values. The format chunk is
 * checked when it is met and then steers how the data chunk is read, so it has to come first.
 * Other chunks are stepped over, and decoding ends at the first data chunk that follows a format.
 */
#include "platform/resources/Wav.h"

#include <optional>
#include <string_view>

#include "base/ByteReader.h"

namespace OstrelKethra::Platform {
namespace {

constexpr int IntegerEncoding = 1;
constexpr int FloatEncoding = 3;
constexpr int ExtensibleEncoding = 0xFFFE;
constexpr std::uint32_t HighestRate = 384000;

struct Format {
    int Encoding = 0;
    int Channels = 0;
    std::uint32_t Rate = 0;
    int Bits = 0;
};

// The view refers to the bytes that the reader returned, not to a copy.
std::string_view ReadTag(ByteReader& reader) {
    return {reinterpret_cast<const char*>(reader.GetBytes(4).data()), 4};
}

// Takes the reader by value, so reading here does not move the caller's position.
Format ReadFormat(ByteReader chunk) {
    Format format{.Encoding = chunk.GetU16(), .Channels = chunk.GetU16(), .Rate = chunk.GetU32()};
    chunk.GetBytes(6);  // The byte rate and the block size follow from the rest.
    format.Bits = chunk.GetU16();
    if (format.Encoding == ExtensibleEncoding) {
        chunk.GetBytes(8);  // The extension's size, the valid bits and the speaker mask.
        // In the extensible layout the real encoding is the first two bytes of the subformat
        // identifier.
        format.Encoding = chunk.GetU16();
    }
    const bool integers =
        format.Encoding == IntegerEncoding && format.Bits % 8 == 0 && format.Bits >= 8 && format.Bits <= 32;
    const bool floats = format.Encoding == FloatEncoding && format.Bits == 32;
    if (!integers && !floats) throw MalformedData("unsupported sample format");
    if (format.Channels < 1 || format.Channels > 2) throw MalformedData("neither mono nor stereo");
    // The upper bound also lets ReadSamples turn the rate into an int without loss.
    if (format.Rate < 1 || format.Rate > HighestRate) throw MalformedData("impossible sample rate");
    return format;
}

float ReadSample(ByteReader& data, const Format& format) {
    if (format.Encoding == FloatEncoding) return data.GetFiniteF32();
    // 8-bit samples are unsigned with silence at 128: 0 gives -1, and 255 gives about 0.992.
    if (format.Bits == 8) return static_cast<float>(data.GetU8() - 128) / 128.0f;
    std::uint32_t topAligned = 0;
    // Each byte enters at the top and pushes the earlier ones down, which puts the sign in bit 31
    // for any width. The 16-bit bytes 34 12 (hex) become 0x34000000, then 0x12340000, which is
    // about 0.142 after the division.
    for (int bit = 0; bit < format.Bits; bit += 8) topAligned = topAligned >> 8 | std::uint32_t{data.GetU8()} << 24;
    return static_cast<float>(static_cast<std::int32_t>(topAligned)) / 2147483648.0f;
}

AudioSamples ReadSamples(ByteReader data, const Format& format) {
    // Whole frames only: 10 bytes of 16-bit stereo hold 2 frames of 4 bytes, and the last 2 bytes
    // are ignored. ReadFormat has ensured that the divisor is not zero.
    const std::size_t frames = data.BytesLeft() / static_cast<std::size_t>(format.Bits / 8 * format.Channels);
    AudioSamples samples{std::vector<std::int16_t>(frames * static_cast<std::size_t>(format.Channels)), format.Channels,
                         static_cast<int>(format.Rate)};
    for (std::int16_t& value : samples.Values) value = ToSample(ReadSample(data, format));
    return samples;
}

}  // namespace

AudioSamples DecodeWav(std::span<const std::uint8_t> file) {
    ByteReader reader(file);
    const std::string_view container = ReadTag(reader);
    reader.GetU32();
    if (container != "RIFF" || ReadTag(reader) != "WAVE") throw MalformedData("not a WAV file");

    std::optional<Format> format;
    // The loop has no end condition of its own: it is left by the return below or by an exception.
    while (true) {
        const std::string_view tag = ReadTag(reader);
        const std::uint32_t size = reader.GetU32();
        const ByteReader chunk(reader.GetBytes(size));
        if (tag == "fmt ") format = ReadFormat(chunk);
        if (tag == "data" && format) return ReadSamples(chunk, *format);
        // Chunks start at even offsets, so one of 5 bytes is followed by a padding byte that its
        // size does not count.
        reader.GetBytes(size % 2);
    }
}

}  // namespace OstrelKethra::Platform
