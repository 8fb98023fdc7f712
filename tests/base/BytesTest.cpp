/*
 * Pins the exact results of the base helpers for bytes, floats and files. The byte stream is
 * checked against a literal, and that literal is then read back, so an error shared by writer and
 * reader cannot cancel out.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "base/ByteReader.h"
#include "base/ByteWriter.h"
#include "base/Files.h"
#include "base/Math.h"
#include "base/SecureRandom.h"

namespace OstrelKethra {
namespace {

using Bytes = std::vector<std::uint8_t>;

TEST(Bytes, AreLittleEndianWithCountedStrings) {
    ByteWriter writer;
    writer.PutI16(-2);
    writer.PutF32(1.0f);
    writer.PutString("");
    writer.PutString("я");
    // Low byte first: -2 is 0xFFFE and 1.0f is 0x3F800000. A string's count is its byte length
    // plus one, so the two bytes of "я" give 3.
    const Bytes expected = {0xFE, 0xFF, 0, 0, 0x80, 0x3F, 0, 0, 3, 0, 0xD1, 0x8F};
    EXPECT_EQ(Bytes(writer.Bytes().begin(), writer.Bytes().end()), expected);
    // 65535 + 1 no longer fits the sixteen-bit count.
    EXPECT_THROW(writer.PutString(std::string(65535, 'a')), std::length_error);

    ByteReader reader(expected);
    EXPECT_EQ(reader.GetI16(), -2);
    EXPECT_EQ(reader.GetFiniteF32(), 1.0f);
    EXPECT_EQ(reader.GetString(), "");
    EXPECT_EQ(reader.GetString(), "я");
    EXPECT_THROW(reader.GetU8(), MalformedData);
}

TEST(Bytes, RefuseWhatCannotBe) {
    // A count of 9 promises eight bytes, but one follows.
    EXPECT_THROW(ByteReader(Bytes{9, 0, 'a'}).GetString(), MalformedData);
    // 0x7FC00000 is a NaN.
    EXPECT_THROW(ByteReader(Bytes{0, 0, 0xC0, 0x7F}).GetFiniteF32(), MalformedData);
    EXPECT_FALSE(ByteReader(Bytes{2}).GetBool());
}

TEST(Math, IsDefinedForEveryFloat) {
    for (const float result : {Min(NaN, 1.0f), Min(1.0f, NaN), Max(NaN, 1.0f), Max(1.0f, NaN)}) {
        EXPECT_TRUE(std::isnan(result));
    }
    // Ties go to the even neighbour.
    EXPECT_EQ(RoundToInt(2.5f), 2);
    EXPECT_EQ(RoundToInt(-3.5f), -4);
    EXPECT_EQ(ToInt(NaN), 0);
    EXPECT_EQ(FloorToInt(1e20f), std::numeric_limits<int>::max());
}

TEST(Files, AreReplacedWholeOrNotAtAll) {
    namespace fs = std::filesystem;
    const fs::path folder = fs::temp_directory_path() / SecureRandomHex(8);
    const std::string path = folder / "new/file";
    WriteFileAtomically(path, "first");
    WriteFileAtomically(path, "second", FileAccess::OwnerOnly);
    EXPECT_EQ(ReadFile(path), "second");
    EXPECT_EQ(fs::status(path).permissions(), fs::perms::owner_read | fs::perms::owner_write);
    // The first write made "new" a folder, which a file cannot replace.
    EXPECT_THROW(WriteFileAtomically(folder / "new", "over a folder"), std::system_error);
    EXPECT_FALSE(ReadFile(folder / "new"));
    fs::remove_all(folder);
}

}  // namespace
}  // namespace OstrelKethra
