// A message describes its layout once, in a member `void Transfer(Wire&)`, and that one function both writes and reads
// it. Reading also judges every value: a record of a list that holds an impossible one is left out, and anywhere else
// it spoils the whole message.
#pragma once

#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "base/ByteReader.h"
#include "base/ByteWriter.h"
#include "base/EnumNames.h"
#include "base/Math.h"
#include "shared/core/ItemId.h"
#include "shared/core/Vec3.h"

namespace OstrelKethra::Shared {

class Inventory;

class Wire {
public:
    // No coordinate or speed is anywhere near this large, not even a cargo plane's.
    static constexpr float FarAway = 10000.0f;

    explicit Wire(ByteWriter& writer) : _writer(&writer) {}
    explicit Wire(ByteReader& reader) : _reader(&reader) {}

    bool Reading() const { return _reader != nullptr; }
    ByteReader& Reader() const { return *_reader; }
    ByteWriter& Writer() const { return *_writer; }

    // Fields in the encoding of their own types. Numbers must be finite, vectors near and enumerations defined.
    template <typename... Fields>
    void operator()(Fields&... fields) {
        (Field(fields), ...);
    }

    // A field that travels as another type, unchecked.
    template <typename OnWire, typename Value>
    void As(Value& value) {
        OnWire encoded = static_cast<OnWire>(value);
        Raw(encoded);
        if (Reading())
            value = static_cast<Value>(encoded);  // NOLINT(bugprone-signed-char-misuse): a signed byte widens.
    }

    // A field that travels through a pair of conversions.
    template <typename Value, typename Pack, typename Unpack>
    void Packed(Value& value, Pack pack, Unpack unpack) {
        decltype(pack(value)) encoded{};
        if (!Reading()) encoded = pack(value);
        Raw(encoded);
        if (Reading()) value = unpack(encoded);
    }

    // A record with a `Write` and a static `Read` of its own, unchecked.
    template <typename Record>
    void Foreign(Record& record) {
        if (Reading()) {
            record = Record::Read(*_reader);
        } else {
            record.Write(*_writer);
        }
    }

    // A number as it is, unchecked.
    template <typename Number>
    void Raw(Number& value) {
        if (Reading()) {
            std::memcpy(&value, _reader->GetBytes(sizeof value).data(), sizeof value);
        } else {
            _writer->PutBytes({reinterpret_cast<const std::uint8_t*>(&value), sizeof value});
        }
    }

    // An enumeration that has no list of its members.
    template <typename Enum>
    void UpTo(Enum& value, Enum last) {
        Raw(value);
        Require(value <= last);
    }

    void Near(float& value);
    void QuantizedPos(Vec3& position);
    void Yaw16(float& degrees);
    void Unit8(float& share);

    // An item that is only shown: one that the catalogue lacks reads as none.
    void ShownItem(ItemId& item);

    // A text that another player chose: reading defuses its markup.
    void Words(std::string& text);

    // All that is left of the packet. Reading gives a view into it.
    void Rest(std::span<const std::uint8_t>& bytes);

    // A part that an older peer may leave out, recognised by the bytes left.
    template <typename Value>
    void Tail(std::optional<Value>& value, std::size_t minBytes = 1) {
        if (Reading()) value = _reader->BytesLeft() >= minBytes ? std::optional(Value{}) : std::nullopt;
        if (value) Field(*value);
    }

    // A count, then that many records. Writing leaves out what the count cannot hold.
    template <typename Count, typename Record, typename TransferRecord>
    void List(std::vector<Record>& records, std::size_t minRecordBytes, TransferRecord transfer) {
        auto count = static_cast<Count>(Min<std::size_t>(records.size(), std::numeric_limits<Count>::max()));
        Raw(count);
        Repeat(records, static_cast<std::size_t>(count), minRecordBytes, transfer);
    }

    template <typename Count = std::uint8_t, typename Record>
    void List(std::vector<Record>& records, std::size_t minRecordBytes = 1) {
        List<Count>(records, minRecordBytes, [this](Record& record) { Field(record); });
    }

    // Records whose count is known already.
    template <typename Record, typename TransferRecord>
    void Repeat(std::vector<Record>& records, std::size_t count, std::size_t minRecordBytes, TransferRecord transfer) {
        if (!Reading()) {
            for (std::size_t i = 0; i < count; ++i) transfer(records[i]);
            return;
        }
        if (count > _reader->BytesLeft() / minRecordBytes) throw MalformedData("more records than bytes");
        records.resize(count);
        std::size_t kept = 0;
        for (std::size_t i = 0; i < count; ++i) {
            if (Apart([&] { transfer(records[kept]); })) ++kept;
        }
        records.resize(kept);
    }

    // A part of a message that is refused alone: when what `transfer` reads is impossible, it counts as a record left
    // out and the rest of the message still stands. False when it was refused.
    template <typename TransferPart>
    bool Apart(TransferPart transfer) {
        const bool soundBefore = _sound;
        _sound = true;
        transfer();
        const bool sound = _sound;
        _droppedRecords += sound ? 0 : 1;
        _sound = soundBefore;
        return sound;
    }

    void Require(bool possible) { _sound = _sound && possible; }
    static bool IsNear(float value) { return std::abs(value) <= FarAway; }
    static bool IsNear(Vec3 value) { return IsNear(value.X) && IsNear(value.Y) && IsNear(value.Z); }
    static bool IsKnown(ItemId item);

    bool Sound() const { return _sound; }
    int DroppedRecords() const { return _droppedRecords; }

private:
    void Field(bool& value);
    void Field(std::string& text);
    void Field(Vec3& value);
    void Field(Inventory& inventory);

    template <typename Value>
    void Field(Value& value) {
        if constexpr (requires { value.Transfer(*this); }) {
            value.Transfer(*this);
        } else {
            static_assert(std::is_arithmetic_v<Value> || std::is_enum_v<Value>);
            Raw(value);
            if constexpr (std::is_enum_v<Value>) Require(IsDefined(value));
            if constexpr (std::is_floating_point_v<Value>) Require(std::isfinite(value));
        }
    }

    ByteReader* _reader = nullptr;
    ByteWriter* _writer = nullptr;
    bool _sound = true;
    int _droppedRecords = 0;
};

// Appends a record, or a message's payload.
template <typename Record>
void WriteRecord(ByteWriter& writer, const Record& record) {
    Wire wire(writer);
    wire(const_cast<Record&>(record));  // A writing wire only looks at the fields.
}

// Replaces the writer's content with the whole message, and returns those bytes.
template <typename Message>
std::span<const std::uint8_t> Encode(ByteWriter& writer, const Message& message) {
    writer.Reset();
    writer.PutEnum(Message::Type);
    WriteRecord(writer, message);
    return writer.Bytes();
}

// Reads the payload that follows the type byte, reusing the message's storage, and returns how many records were left
// out. Throws MalformedData.
template <typename Message>
int DecodeInto(ByteReader& reader, Message& message) {
    Wire wire(reader);
    wire(message);
    if (!wire.Sound()) throw MalformedData("impossible value");
    return wire.DroppedRecords();
}

template <typename Message>
Message Decode(ByteReader& reader) {
    Message message;
    DecodeInto(reader, message);
    return message;
}

}  // namespace OstrelKethra::Shared
