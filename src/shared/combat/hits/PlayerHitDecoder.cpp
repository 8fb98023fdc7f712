// Reads the player hit-capsule table from the form described in PlayerHitFormat.h.
#define ZLIB_CONST
#include <zlib.h>

#include <memory>

#include "base/ByteReader.h"
#include "shared/combat/hits/PlayerHitFormat.h"
#include "shared/combat/hits/PlayerHitTable.h"

namespace OstrelKethra::Shared::PlayerHits {
namespace {

constexpr std::size_t InflateChunk = 64 * 1024;
// `RayCapsule` divides by the stretch, so a stored zero must not get through.
constexpr float MinStretch = 0.05f;
constexpr float NoAxisSq = 1e-6f;

std::vector<std::uint8_t> Inflate(std::span<const std::uint8_t> packed) {
    z_stream stream{.next_in = packed.data(), .avail_in = static_cast<uInt>(packed.size())};
    // Negative window bits tell zlib to expect raw deflate, without a header or checksum.
    if (inflateInit2(&stream, -MAX_WBITS) != Z_OK) throw std::bad_alloc();
    // Made only after the stream is set up, so that it is released on the throw below as well.
    const std::unique_ptr<z_stream, decltype(&inflateEnd)> cleanUp(&stream, inflateEnd);

    std::vector<std::uint8_t> bytes;
    int status = Z_OK;
    while (status == Z_OK) {
        // Growing may move the buffer, so the output pointer is set again from `total_out` on
        // every pass. Input that ends too early stops the loop with a status other than
        // `Z_STREAM_END` and is reported as malformed.
        bytes.resize(stream.total_out + InflateChunk);
        stream.next_out = bytes.data() + stream.total_out;
        stream.avail_out = InflateChunk;
        status = inflate(&stream, Z_NO_FLUSH);
    }
    if (status != Z_STREAM_END) throw MalformedData("hit-capsule table is not deflate data");
    bytes.resize(stream.total_out);
    return bytes;
}

float ReadFixed(ByteReader& reader, float steps) {
    // With 1000 steps per unit, a stored 1250 reads as 1.25 and the range ends just short of 33
    // units.
    return static_cast<float>(reader.GetI16()) / steps;
}

Vec3 ReadVector(ByteReader& reader, float steps) {
    Vec3 vector;
    for (float* component : {&vector.X, &vector.Y, &vector.Z}) *component = ReadFixed(reader, steps);
    return vector;
}

HitCapsule ReadCapsule(ByteReader& reader) {
    HitCapsule capsule;
    capsule.Part = static_cast<AnimalHitPart>(static_cast<std::uint8_t>(reader.GetU16()));
    capsule.A = ReadVector(reader, Format::PointSteps);
    capsule.B = ReadVector(reader, Format::PointSteps);
    const Vec3 axis = ReadVector(reader, Format::AxisSteps);
    // Rounding to steps leaves the stored axis not quite of unit length, which the ray test relies
    // on; an axis of almost no length cannot be normalized at all.
    capsule.U = axis.LengthSq() < NoAxisSq ? Vec3::Forward : axis.Normalized();
    capsule.R = ReadFixed(reader, Format::RadiusSteps);
    capsule.K = Max(MinStretch, ReadFixed(reader, Format::StretchSteps));
    return capsule;
}

Set& SlotOf(Table& table, int poseKey, int bin) {
    // The upper phases must be tested first, since their bins are also below the first lower
    // phase. Bin -102 is upper phase 2 and bin -5 is lower phase 3.
    if (bin <= Format::FirstUpperPhaseBin) return table.UpperPhase[poseKey + Format::FirstUpperPhaseBin - bin];
    if (bin <= Format::FirstLowerPhaseBin) return table.LowerPhase[poseKey + Format::FirstLowerPhaseBin - bin];
    return bin == Format::LowerBin ? table.Lower[poseKey] : table.Upper[poseKey + bin];
}

void ReadRecord(ByteReader& reader, Table& table) {
    const auto look = static_cast<std::uint8_t>(reader.GetU16());
    const int base = reader.GetU16();
    const auto hold = static_cast<std::uint8_t>(reader.GetU16());
    const int bin = reader.GetI16();
    const int count = reader.GetU16();
    Set set{.Anchor = ReadVector(reader, Format::PointSteps)};
    // Checked while `base` is still a plain number. A height record ends with its header, so
    // returning here leaves the reader at the next record.
    if (base == Format::HeightRecord) {
        table.Heights[look] = set.Anchor.X;
        return;
    }

    set.Caps.resize(count);
    for (HitCapsule& capsule : set.Caps) capsule = ReadCapsule(reader);
    set.Bounds = Bound(set.Caps);
    const int poseKey = Key(HitLook{look}, HitBase{static_cast<std::uint8_t>(base)}, HitHold{hold}, 0);
    SlotOf(table, poseKey, bin) = std::move(set);
}

}  // namespace

Table Decode(std::span<const std::uint8_t> packed) {
    Table table;
    // An empty input gives an empty table, where inflating it would throw.
    if (packed.empty()) return table;
    const std::vector<std::uint8_t> bytes = Inflate(packed);
    // Records follow one another without a count, so reading goes on while a whole header fits. A
    // later record with the same key replaces the earlier one.
    ByteReader reader(bytes);
    while (reader.BytesLeft() >= Format::HeaderBytes) ReadRecord(reader, table);
    return table;
}

}  // namespace OstrelKethra::Shared::PlayerHits
