// Which draws the driver was readied for in earlier launches, kept beside the driver's own cache of the code that it
// makes for them. A rehearsal passes over a draw whose code that cache holds already, so that only a launch that finds
// the cache without it spends its loading on it. What is kept holds only for the cache, the driver and the programs it
// was kept with: where the driver's cache is another one, or was emptied and made again, or the programs or the driver
// changed, every draw is rehearsed again. A launch that found no file kept for the cache as it stands lists none of its
// draws: the code that the driver makes for a draw into a multisampled picture, in a launch whose cache held nothing
// of the programs, is filed under other names than the next launch looks for, though the code is the same, and that
// launch would stand still in the world making it again. The next launch readies every draw once more, and its list
// holds. Only the draws whose code was made each in a context that had made nothing else of its program, as the
// driver's helpers make it, are filed as the next launch looks for them, and such a launch lists those alone.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <unordered_set>
#include <vector>

#include "base/Tasks.h"

namespace OstrelKethra::Platform {

class RehearsalLedger {
public:
    // The largest file that is read; one that is larger is taken as holding nothing.
    static constexpr std::size_t MostBytes = 1 << 20;

    // What `file` holds under `stamp`, which names the driver's cache as it stands and the programs. An empty stamp
    // stands for a driver whose cache cannot be told from another, and nothing is taken as readied.
    RehearsalLedger(std::filesystem::path file, std::string stamp);

    // Whether the draw still has to be rehearsed: false only for one that an earlier launch readied with the same
    // cache. Within a launch each draw is rehearsed, however many others are told by the same number, since the
    // driver may tell them apart by more than that. Kept as readied from now on.
    bool Fresh(std::uint64_t draw);

    // Draws rehearsed in this launch whose code was made each in a context that had made nothing else of its program:
    // kept by the next save even where no file was read under the stamp.
    void KeepMadeApart(const std::unordered_set<std::uint64_t>& draws);

    // Those read and those rehearsed since, each once.
    std::size_t Readied() const { return _readied.size(); }

    // Hands the draws readied to the worker pool to be written under `stamp`, the cache's as it stands now, and
    // answers that job: those read go with them only where the stamp is the one they were read under, and none go
    // unless a file was read under it, but for those made apart. Nothing when no draw was readied afresh since the last
    // save, or when the stamp is empty.
    Job Save(const std::string& stamp);

    // The text of the file, and what is read back from one under a stamp.
    static std::string Text(const std::string& stamp, const std::unordered_set<std::uint64_t>& draws);
    static std::unordered_set<std::uint64_t> Read(std::string_view text, const std::string& stamp);

private:
    std::filesystem::path _file;
    std::string _stamp;
    std::unordered_set<std::uint64_t> _read;       // Under the stamp they were read with.
    std::unordered_set<std::uint64_t> _readied;    // Those read, and those rehearsed since.
    std::vector<std::uint64_t> _fresh;             // Rehearsed in this launch, and not read.
    std::unordered_set<std::uint64_t> _madeApart;  // Of those, the ones whose code was made apart.
    bool _unsaved = false;
    bool _inherited = false;  // A file was read under the stamp, though it may list nothing.
};

}  // namespace OstrelKethra::Platform
