/*
 * Keeps the report of a scripted run: the constructor fixes and creates its folder, PathOf maps
 * names into it, and Write appends timed lines. The text helpers format numbers and points for
 * such lines.
 */
#include "runner/script/Report.h"

#include <fmt/chrono.h>
#include <ctime>
#include <filesystem>
#include <fstream>

#include "base/Log.h"
#include "base/Numbers.h"

namespace OstrelKethra::Client {
namespace {

constexpr std::string_view ReportName = "shots_log.txt";

}  // namespace

// Made absolute once, so a later change of the working directory does not move the files.
Report::Report(std::string folder) : _folder(std::filesystem::absolute(folder)) {
    std::filesystem::create_directories(_folder);
}

std::string Report::PathOf(std::string_view fileName) const {
    std::string name(fileName);
    std::ranges::replace(name, '/', '_');  // A name from a script stays inside the folder.
    return std::filesystem::path(_folder) / name;
}

void Report::Write(std::string_view text) const {
    Log::Info("[shots] {}", text);
    std::ofstream file(PathOf(ReportName), std::ios::app);
    // Flushed before the check, since a line still in the buffer could fail after it, unseen.
    file << fmt::format("{:%H:%M:%S} {}\n", fmt::localtime(std::time(nullptr)), text) << std::flush;
    if (!file) throw std::runtime_error("cannot write " + PathOf(ReportName));
}

std::string Fixed(double value, int decimals) {
    // Two decimals give the pattern "0.00".
    return FormatNumber(static_cast<float>(value), "0." + std::string(static_cast<std::size_t>(decimals), '0'));
}

std::string PointText(Vector3 point) {
    return fmt::format("({}, {}, {})", Fixed(point.X, 2), Fixed(point.Y, 2), Fixed(point.Z, 2));
}

std::string PointText(Vector2 point) {
    return fmt::format("({}, {})", Fixed(point.X, 2), Fixed(point.Y, 2));
}

}  // namespace OstrelKethra::Client
