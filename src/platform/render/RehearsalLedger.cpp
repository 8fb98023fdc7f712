#include "platform/render/RehearsalLedger.h"

#include <algorithm>
#include <charconv>
#include <system_error>
#include <utility>

#include <fmt/format.h>

#include "base/Files.h"
#include "base/Log.h"

namespace OstrelKethra::Platform {
namespace {

constexpr std::size_t DrawDigits = 16;  // A draw is written in hexadecimal with all its digits.
constexpr std::size_t DrawLine = DrawDigits + 1;

}  // namespace

RehearsalLedger::RehearsalLedger(std::filesystem::path file, std::string stamp)
    : _file(std::move(file)), _stamp(std::move(stamp)) {
    if (_stamp.empty() || _file.empty()) return;
    const BoundedRead read = ReadRegularFile(_file.string(), MostBytes);
    if (read.Result != BoundedRead::Outcome::Read) return;
    _inherited = read.Content.starts_with(_stamp + '\n');
    _read = _readied = Read(read.Content, _stamp);
}

bool RehearsalLedger::Fresh(std::uint64_t draw) {
    if (_read.contains(draw)) return false;
    if (_readied.insert(draw).second) {
        _fresh.push_back(draw);
        _unsaved = true;
    }
    return true;
}

void RehearsalLedger::KeepMadeApart(const std::unordered_set<std::uint64_t>& draws) {
    for (const std::uint64_t draw : draws) {
        if (!_readied.contains(draw) || _read.contains(draw)) continue;
        if (_madeApart.insert(draw).second) _unsaved = true;
    }
}

Job RehearsalLedger::Save(const std::string& stamp) {
    if (!_unsaved || stamp.empty() || _file.empty()) return {};
    _unsaved = false;
    if (stamp != _stamp) {
        _stamp = stamp;
        _read.clear();
        _readied = {_fresh.begin(), _fresh.end()};
        _inherited = false;
    }
    const std::string text = Text(_stamp, _inherited ? _readied : _madeApart);
    return Job([file = _file, text] {
        try {
            WriteFileAtomically(file.string(), text);
        } catch (const std::system_error& error) {
            Log::Warning("The driver's readied draws were not kept in {}: {}", file.string(), error.what());
        }
    });
}

// The stamp on the first line, then a draw a line in hexadecimal, in order, so that the same draws give the same file.
std::string RehearsalLedger::Text(const std::string& stamp, const std::unordered_set<std::uint64_t>& draws) {
    std::vector<std::uint64_t> ordered(draws.begin(), draws.end());
    std::sort(ordered.begin(), ordered.end());
    std::string text = stamp + '\n';
    for (const std::uint64_t draw : ordered) fmt::format_to(std::back_inserter(text), "{:0{}x}\n", draw, DrawDigits);
    return text;
}

// A file kept under another stamp, or with a line that is not a whole draw, holds nothing: a draw taken as readied that
// was not would hold a frame in the world, where one rehearsed again only lengthens the loading. Each draw has all its
// digits and its line's end, so that a file cut short anywhere gives only draws that were written.
std::unordered_set<std::uint64_t> RehearsalLedger::Read(std::string_view text, const std::string& stamp) {
    const std::size_t firstEnd = text.find('\n');
    if (firstEnd == std::string_view::npos || text.substr(0, firstEnd) != stamp) return {};
    std::unordered_set<std::uint64_t> draws;
    for (std::size_t at = firstEnd + 1; at < text.size(); at += DrawLine) {
        const std::string_view line = text.substr(at, DrawLine);
        std::uint64_t draw = 0;
        const char* digitsEnd = line.data() + DrawDigits;
        const auto [parsed, error] = std::from_chars(line.data(), digitsEnd, draw, 16);
        if (line.size() < DrawLine || line.back() != '\n' || error != std::errc() || parsed != digitsEnd) return {};
        draws.insert(draw);
    }
    return draws;
}

}  // namespace OstrelKethra::Platform
