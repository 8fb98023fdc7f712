/*
 * Builds the table as one unbroken run of 16-bit integers and packs it on request. Records have no
 * separators, so a reader depends on the exact order and number of values put here. Vectors are
 * scaled to whole steps, and each number then passes one range check. A throw can leave part of a
 * record in the buffer.
 */
#include "TableWriter.h"

#define ZLIB_CONST
#include <zlib.h>

#include <stdexcept>
#include <utility>

#include "shared/combat/hits/PlayerHitFormat.h"

namespace OstrelKethra::HitTable {

using namespace Shared;
namespace Format = PlayerHits::Format;

void TableWriter::AddHeight(HitLook look, float height) {
    // Same shape as a set without capsules: HeightRecord stands in the base's place, hold, bin and
    // capsule count are zero, and the height fills the anchor's X.
    for (const int value : {static_cast<int>(look), Format::HeightRecord, 0, 0, 0}) Put(value);
    PutVector({height, 0.0f, 0.0f}, Format::PointSteps);
}

void TableWriter::AddSet(PoseKey key, int bin, Vec3 anchor, std::span<const HitCapsule> capsules, float scale) {
    for (const int value : {static_cast<int>(key.Look), static_cast<int>(key.Base), static_cast<int>(key.Hold), bin})
        Put(value);
    Put(static_cast<int>(capsules.size()));
    PutVector(anchor * scale, Format::PointSteps);
    for (const HitCapsule& capsule : capsules) {
        Put(static_cast<int>(capsule.Part));
        PutVector(capsule.A * scale, Format::PointSteps);
        PutVector(capsule.B * scale, Format::PointSteps);
        // U and K go in without `scale`; only the anchor, A, B and R grow with the look.
        PutVector(capsule.U, Format::AxisSteps);
        Put(RoundToInt(capsule.R * scale * Format::RadiusSteps));
        Put(RoundToInt(capsule.K * Format::StretchSteps));
    }
}

std::vector<std::uint8_t> TableWriter::Deflated() const {
    z_stream stream{.next_in = _bytes.data(), .avail_in = static_cast<uInt>(_bytes.size())};
    // Negative window bits give a raw deflate stream with no zlib header or checksum, so it must
    // be inflated the same way.
    if (deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, -MAX_WBITS, MAX_MEM_LEVEL, Z_DEFAULT_STRATEGY) != Z_OK) {
        throw std::runtime_error("cannot start deflating");
    }
    // Room for the worst case, so a single Z_FINISH call can end the stream.
    std::vector<std::uint8_t> packed(deflateBound(&stream, _bytes.size()));
    stream.next_out = packed.data();
    stream.avail_out = static_cast<uInt>(packed.size());
    const int status = deflate(&stream, Z_FINISH);
    packed.resize(stream.total_out);
    deflateEnd(&stream);
    if (status != Z_STREAM_END) throw std::runtime_error("cannot deflate the table");
    return packed;
}

void TableWriter::Put(int value) {
    if (!std::in_range<std::int16_t>(value)) throw std::range_error("a value does not fit the table");
    // Low byte first: 300 becomes 2C 01, and -2 becomes FE FF.
    _bytes.push_back(static_cast<std::uint8_t>(value));
    _bytes.push_back(static_cast<std::uint8_t>(value >> 8));
}

void TableWriter::PutVector(Vec3 vector, float steps) {
    if (!vector.IsFinite()) throw std::range_error("a posture cannot be reached");
    for (const float component : {vector.X, vector.Y, vector.Z}) Put(RoundToInt(component * steps));
}

}  // namespace OstrelKethra::HitTable
