// The recorder of the final mix: the file it writes, and a recording that runs while the audio thread delivers.
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include <unistd.h>

#include "audio/AudioTap.h"
#include "platform/scene/Node.h"
#include "support/Rendering.h"
#include "support/SceneTest.h"

namespace OstrelKethra::Client {
namespace {

std::vector<std::uint8_t> ReadAll(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

std::int16_t SampleAt(const std::vector<std::uint8_t>& file, std::size_t index) {
    const std::size_t at = 44 + 2 * index;
    return static_cast<std::int16_t>(file[at] | (file[at + 1] << 8));
}

std::uint32_t U32At(const std::vector<std::uint8_t>& file, std::size_t at) {
    return file[at] | (file[at + 1] << 8) | (file[at + 2] << 16) | (static_cast<std::uint32_t>(file[at + 3]) << 24);
}

class AudioTapTest : public Testing::SceneTest {
protected:
    // A folder of each test's own: the tests run side by side in separate processes, and a shared one would be
    // removed by one test while another writes into it.
    std::filesystem::path Folder =
        std::filesystem::temp_directory_path() / ("ostrel_audiotap_" + std::to_string(::getpid()) + "_" +
                                                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
    void SetUp() override { std::filesystem::create_directories(Folder); }
    void TearDown() override { std::filesystem::remove_all(Folder); }
};

TEST_F(AudioTapTest, WritesSixteenBitSamplesRoundedAndClamped) {
    const auto path = (Folder / "plain.wav").string();
    const std::vector<float> samples = {1.0f, -1.0f, 2.0f, -2.0f, 0.5f / 32767.0f, 1.5f / 32767.0f, 0.0f, 0.25f};
    AudioTap::Write(path, samples, 2, 48000);
    const std::vector<std::uint8_t> file = ReadAll(path);
    ASSERT_EQ(file.size(), 44 + 2 * samples.size());
    EXPECT_EQ(std::string(file.begin(), file.begin() + 4), "RIFF");
    EXPECT_EQ(U32At(file, 4), 36 + 2 * samples.size());
    EXPECT_EQ(std::string(file.begin() + 8, file.begin() + 16), "WAVEfmt ");
    EXPECT_EQ(U32At(file, 24), 48000u);
    EXPECT_EQ(U32At(file, 28), 2u * 48000u * 2u);
    EXPECT_EQ(U32At(file, 40), 2 * samples.size());
    const std::vector<std::int16_t> expected = {32767, -32767, 32767, -32768, 0, 2, 0, 8192};
    for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(SampleAt(file, i), expected[i]) << i;
    EXPECT_THROW(AudioTap::Write((Folder / "none" / "x.wav").string(), samples, 2, 48000), std::runtime_error);
}

TEST_F(AudioTapTest, RecordsWhatTheAudioThreadDeliversWhileItRuns) {
    EXPECT_FALSE(AudioTap::Record((Folder / "early.wav").string(), 1.0f));  // No tap yet.
    Node* listener = Node::Create("Listener");
    AudioTap::Ensure(listener);
    AudioTap::Ensure(listener);
    AudioTap* tap = listener->GetComponent<AudioTap>();
    ASSERT_NE(tap, nullptr);

    std::atomic<bool> stop = false;
    std::thread audioThread([tap, &stop] {
        std::vector<float> block(1024, 0.5f);
        while (!stop) tap->OnAudioFilter(block, 2);
    });
    const auto path = (Folder / "live.wav").string();
    ASSERT_TRUE(AudioTap::Record(path, 0.1f));
    EXPECT_TRUE(AudioTap::Busy());
    ASSERT_TRUE(AudioTap::Record(path, 0.1f));  // Replaces the first.
    // Real time for the audio thread to deliver: a busy machine may not run it for a while, so wait up to 10 s.
    for (int frame = 0; frame < 2000 && AudioTap::Busy(); ++frame) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        Testing::StepFrame(0.02f);
    }
    stop = true;
    audioThread.join();
    EXPECT_FALSE(AudioTap::Busy());

    const std::vector<std::uint8_t> file = ReadAll(path);
    ASSERT_GT(file.size(), 44u);
    EXPECT_EQ(file[22], 2);
    // The buffer holds the time asked for and half a second more, and never more.
    EXPECT_LE(file.size() - 44, 2u * static_cast<std::size_t>(0.6f * 48000 * 2));
    EXPECT_EQ(SampleAt(file, 0), 16384);
    listener->DestroyNow();
}

}  // namespace
}  // namespace OstrelKethra::Client
