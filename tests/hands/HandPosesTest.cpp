/*
 * Checks how hand poses are read from JSON, held per item and written back. HandPoseFile turns
 * text into entries keyed by item id, and HandPoses holds such entries as static state, fed from a
 * persistent file and from one beside the program. The plain tests hand strings straight to the
 * reader or work on a hand shape alone, while the fixture's tests drive the store against real
 * files in a temporary folder. Since the whole process shares that store, the fixture points it at
 * its own paths before each test and lets go of them afterwards.
 */
#include "hands/poses/HandPoses.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "base/Files.h"
#include "hands/poses/HandPoseFile.h"
#include "support/LogCapture.h"

namespace OstrelKethra::Client {
namespace {

namespace fs = std::filesystem;

class HandPosesTest : public testing::Test {
protected:
    // The process id keeps test processes running at the same time out of each other's files.
    // Tests within one process share the folder name, so the constructor also clears what an
    // aborted run may have left.
    const fs::path Folder = fs::temp_directory_path() / ("ostrel-handposes-" + std::to_string(getpid()));
    const std::string Persistent = (Folder / "data" / "HandPoses.json").string();
    const std::string Beside = (Folder / "game" / "HandPoses.json").string();

    HandPosesTest() {
        fs::remove_all(Folder);
        HandPoses::UsePlaces(HandPoses::Places{Persistent, Beside});
    }
    ~HandPosesTest() override {
        // This also undoes a test's own call to UsePlaces, so no later test inherits its paths.
        HandPoses::UsePlaces();
        fs::remove_all(Folder);
    }

    // The folders are made first because ofstream creates none. The stream is a temporary that
    // closes at the end of its statement, so the text is on disk before the store looks for it.
    static void Put(const std::string& path, std::string_view text) {
        fs::create_directories(fs::path(path).parent_path());
        std::ofstream(path) << text;
    }
};

TEST(HandPoseFileTest, AnEntryWithOnlyAHipPoseAimsWithACopyOfIt) {
    const auto entries = HandPoseFile::Read(R"({"items": [
        {"item": "Pistol", "hip": {"itemPos": {"x": 0.1, "y": -0.2, "z": 0.3}, "right": {"trigger": true}}},
        {"item": "Count", "hip": {}}, {"item": "NoSuchThing"}, {"item": ""}, {},
        {"item": "Rifle"}]})");
    // Of the six items only Pistol and Rifle survive: Count is the enum's bound and no item, and
    // the others name nothing known. They are skipped without failing the whole text.
    ASSERT_EQ(entries.size(), 2u);
    const HandPoses::Entry& pistol = entries.at(ItemId::Pistol);
    EXPECT_EQ(pistol.Aim, pistol.Hip);
    EXPECT_FLOAT_EQ(pistol.Hip.ItemPos.Y, -0.2f);
    EXPECT_TRUE(pistol.Hip.Right.Trigger);
    EXPECT_FLOAT_EQ(pistol.Hip.Left.Fingers[Finger::Ring], 1.0f);  // Absent members keep their defaults.
    EXPECT_EQ(entries.at(ItemId::Rifle).Hip, HandPoses::ModePose{});
}

TEST(HandPoseFileTest, WritingAndReadingGivesTheSameFloats) {
    HandPoses::Entry entry;
    // A third has no short decimal form: written as 0.333333 it would read back as a different
    // float, and the exact comparison at the end would fail.
    entry.Hip.ItemPos = {0.1f, 1.0f / 3.0f, -0.07f};
    entry.Aim.Left.Euler = {359.99f, 12.345f, 0.001f};
    entry.Aim.Right.Fingers[Finger::Thumb] = -0.37f;
    entry.Aim.Right.Offsets = true;
    const std::string text = HandPoseFile::Write({{ItemId::Bow, entry}, {ItemId::Pistol, {}}});
    EXPECT_LT(text.find("\"Pistol\""), text.find("\"Bow\""));  // By item id.
    EXPECT_EQ(HandPoseFile::Read(text).at(ItemId::Bow), entry);
}

TEST(HandPoseFileTest, ATextNestedDeeperThanAnyPoseIsRefusedWithoutRecursing) {
    const std::string hip = R"({"items": [{"item": "Pistol", "hip": )";
    // The prefix already opens three levels, the outer object, the items array and the item. So
    // MostDepth - 3 brackets reach the limit exactly, and one more goes past it.
    const auto nested = [&](int depth) { return hip + std::string(depth, '[') + std::string(depth, ']') + "}]}"; };
    EXPECT_NO_THROW(HandPoseFile::Read(nested(HandPoseFile::MostDepth - 3)));
    EXPECT_THROW(HandPoseFile::Read(nested(HandPoseFile::MostDepth - 2)), std::runtime_error);
    // At this depth a parser that recursed per bracket could exhaust the stack and crash instead
    // of throwing.
    EXPECT_THROW(HandPoseFile::Read(nested(200'000)), std::runtime_error);
    // Brackets inside a string nest nothing.
    EXPECT_NO_THROW(HandPoseFile::Read(R"({"items": [{"item": "[[[[[[[[[[[[[[[[[[[[\"{{{{{{{{{{{{{{{{{{{{"}]})"));
}

TEST(HandShapeTest, TheTriggerTakesTheIndexFingerOnlyInTheOlderForm) {
    HandPoses::HandShape hand;
    hand.Fingers[Finger::Index] = 0.9f;
    hand.Trigger = true;
    EXPECT_FLOAT_EQ(hand.Curls()[Finger::Index], HandPoses::TriggerCurl);
    // With Offsets set, the trigger flag no longer replaces the index finger's value, so the
    // stored 0.9 comes through.
    hand.Offsets = true;
    EXPECT_FLOAT_EQ(hand.Curls()[Finger::Index], 0.9f);
    hand.Elbow = {0.1f, 0.2f, 0.3f};
    // Refit puts the fingers back to their defaults but leaves the trigger flag and the elbow
    // alone.
    hand.Refit();
    EXPECT_EQ(hand.Fingers, FingerValues{});
    EXPECT_TRUE(hand.Trigger);
    EXPECT_EQ(hand.Elbow, (Vector3{0.1f, 0.2f, 0.3f}));
}

TEST_F(HandPosesTest, ThePlayersFileOverridesItemByItemAndBadSourcesAreReported) {
    Put(Persistent, R"({"items": [{"item": "Pistol", "hip": {"itemPos": {"x": 1}}}]})");
    Put(Beside, "not json");
    Testing::LogCapture log;
    HandPoses::Load();
    ASSERT_TRUE(HandPoses::Has(ItemId::Pistol));
    EXPECT_FLOAT_EQ(HandPoses::Get(ItemId::Pistol)->Hip.ItemPos.X, 1.0f);
    // One line for two sources: only the broken file is reported, and it does not keep the good
    // one's Pistol from loading.
    ASSERT_EQ(log.Lines.size(), 1u);
    EXPECT_NE(log.Lines[0].find("Hand poses (" + Beside + "): "), std::string::npos) << log.Lines[0];

    // A file of nothing but white space counts as having no poses, not as damaged.
    Put(Beside, "   \n");
    log.Lines.clear();
    HandPoses::Load();
    EXPECT_TRUE(log.Lines.empty());
}

TEST_F(HandPosesTest, OnlyARegularFileIsRead) {
    fs::create_directories(fs::path(Beside).parent_path());
    ASSERT_EQ(mkfifo(Beside.c_str(), 0600), 0);  // Opening it to read would wait for a writer for ever.
    Put(Persistent, R"({"items": [{"item": "Pistol", "hip": {"itemPos": {"x": 1}}}]})");
    Testing::LogCapture log;
    HandPoses::Load();
    EXPECT_TRUE(HandPoses::Has(ItemId::Pistol));
    ASSERT_EQ(log.Lines.size(), 1u);
    EXPECT_NE(log.Lines[0].find("Hand poses (" + Beside + "): not a file"), std::string::npos) << log.Lines[0];
}

TEST_F(HandPosesTest, TheSuppressedItemIsHiddenFromGetButNotFromHas) {
    HandPoses::Set(ItemId::Rifle, HandPoses::Entry{});
    HandPoses::Suppress = ItemId::Rifle;
    EXPECT_EQ(HandPoses::Get(ItemId::Rifle), nullptr);
    EXPECT_TRUE(HandPoses::Has(ItemId::Rifle));
    // Count matches no item, so it means that nothing is suppressed. Suppress is static and the
    // fixture does not restore it, so the test must.
    HandPoses::Suppress = ItemId::Count;
    EXPECT_NE(HandPoses::Get(ItemId::Rifle), nullptr);
    HandPoses::Set(ItemId::Rifle, std::nullopt);
    EXPECT_FALSE(HandPoses::Has(ItemId::Rifle));
}

TEST_F(HandPosesTest, SavingReplacesTheFileWholeAndLeavesNoTemporaryBehind) {
    Put(Persistent, R"({"version": 1, "items": []})");
    HandPoses::Entry entry;
    entry.Aim.ItemPos.Z = 0.25f;
    HandPoses::Set(ItemId::Smg, entry);

    const HandPoses::WriteResult saved = HandPoses::Save();
    EXPECT_TRUE(saved.Written);
    EXPECT_EQ(saved.Status, "Сохранено: " + Persistent);
    EXPECT_FALSE(fs::exists(Beside));  // Not made beside the program when there was none.
    EXPECT_EQ(ReadFile(Persistent), HandPoses::ToJson());
    // A leftover temporary would fail here, and so would a set-aside copy, since the old file was
    // readable and may simply be replaced.
    for (const auto& file : fs::directory_iterator(fs::path(Persistent).parent_path()))
        EXPECT_EQ(file.path().filename(), "HandPoses.json");

    // Unlike Save, Export creates the file beside the program when there is none.
    const HandPoses::WriteResult exported = HandPoses::Export();
    EXPECT_EQ(exported.Status, "Экспортировано: " + Beside);
    EXPECT_EQ(exported.Path, Beside);
    HandPoses::UsePlaces(HandPoses::Places{Persistent, Beside});
    EXPECT_EQ(*HandPoses::Get(ItemId::Smg), entry);
}

TEST_F(HandPosesTest, AFileThatCouldNotBeReadIsKeptAsideRatherThanSavedOver) {
    HandPoses::Entry entry;
    entry.Hip.ItemPos.X = 0.5f;
    const std::string played = HandPoseFile::Write({{ItemId::Pistol, entry}, {ItemId::Rifle, entry}});
    const std::string damaged = played.substr(0, played.size() - 3);  // A cut tail.
    Put(Persistent, damaged);
    Put(Beside, "{\"items\": [");
    Testing::LogCapture log;
    HandPoses::Set(ItemId::Smg, entry);

    // Both files exist this time, so Save writes both, first keeping the unreadable bytes of each
    // under a numbered name.
    EXPECT_TRUE(HandPoses::Save().Written);
    EXPECT_EQ(ReadFile(Persistent + ".unreadable-1"), damaged);
    EXPECT_EQ(ReadFile(Beside + ".unreadable-1"), "{\"items\": [");
    EXPECT_EQ(ReadFile(Persistent), HandPoses::ToJson());
    EXPECT_EQ(ReadFile(Beside), HandPoses::ToJson());

    HandPoses::Save();  // What this program wrote is saved over as usual.
    EXPECT_FALSE(fs::exists(Persistent + ".unreadable-2"));
    EXPECT_FALSE(fs::exists(Beside + ".unreadable-2"));
}

TEST_F(HandPosesTest, AFailedWriteIsReportedAsSuch) {
    // A plain file cannot act as a folder whatever the user's rights, so the write fails even for
    // root, which a read-only folder would not ensure.
    Put((Folder / "blocked").string(), "a file where the folder should be");
    HandPoses::UsePlaces(HandPoses::Places{(Folder / "blocked" / "HandPoses.json").string(), ""});
    HandPoses::Set(ItemId::Smg, HandPoses::Entry{});
    const HandPoses::WriteResult saved = HandPoses::Save();
    EXPECT_FALSE(saved.Written);
    EXPECT_TRUE(saved.Status.starts_with("Ошибка сохранения: ")) << saved.Status;
    const HandPoses::WriteResult exported = HandPoses::Export();
    EXPECT_FALSE(exported.Written);
    EXPECT_TRUE(exported.Status.starts_with("Ошибка экспорта: ")) << exported.Status;
}

}  // namespace
}  // namespace OstrelKethra::Client
