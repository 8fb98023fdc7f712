/*
 * Checks that separate Report objects given one folder append to a single log, that a name with
 * parent steps still resolves inside that folder, and how a point is printed.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <regex>

#include <fmt/format.h>

#include "runner/script/Report.h"

namespace OstrelKethra::Client {
namespace {

std::vector<std::string> LinesOf(const std::string& path) {
    std::ifstream file(path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(file, line);) lines.push_back(line);
    return lines;
}

struct ReportFolder : ::testing::Test {
    // Removing a root that was never created is not an error.
    ~ReportFolder() override { std::filesystem::remove_all(root); }

    // The process id keeps test processes running at once apart.
    const std::filesystem::path root =
        std::filesystem::temp_directory_path() /
        fmt::format("{}-{}", ::testing::UnitTest::GetInstance()->current_test_info()->name(), getpid());
    // Must follow root, since members initialise in declaration order; nothing here creates these
    // directories, so Report has to.
    const std::string folder = root / "runs" / "today";
};

TEST_F(ReportFolder, RunsIntoOneFolderAddToOneReport) {
    Report(folder).Write("first run");
    Report(folder).Write("second run");
    const std::vector<std::string> lines = LinesOf(Report(folder).PathOf("shots_log.txt"));
    // A second Report that truncated the log would leave one line.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_TRUE(std::regex_match(lines[0], std::regex(R"(\d\d:\d\d:\d\d first run)"))) << lines[0];
    EXPECT_TRUE(std::regex_match(lines[1], std::regex(R"(\d\d:\d\d:\d\d second run)"))) << lines[1];
}

TEST_F(ReportFolder, ANameFromAScriptStaysInTheFolder) {
    const Report report(folder);
    EXPECT_EQ(std::filesystem::path(report.PathOf("../../etc/passwd.png")).parent_path(),
              std::filesystem::absolute(folder));
    EXPECT_EQ(PointText({1.0f, -2.5f, 1234.567f}), "(1.00, -2.50, 1234.57)");
}

}  // namespace
}  // namespace OstrelKethra::Client
