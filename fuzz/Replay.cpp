// Runs a fuzz target once on every file of a folder, for builds without libFuzzer.
#include <cstdint>
#include <filesystem>

#include "base/Files.h"
#include "base/Log.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

int main(int argc, char** argv) {
    if (argc != 2) {
        OstrelKethra::Log::Error("usage: {} CORPUS_FOLDER", argv[0]);
        return 2;
    }
    int replayed = 0;
    for (const auto& file : std::filesystem::directory_iterator(argv[1])) {
        const std::string input = OstrelKethra::ReadFile(file.path()).value();
        fmt::print("{}\n", file.path().filename().string());
        LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(input.data()), input.size());
        ++replayed;
    }
    return replayed > 0 ? 0 : 1;
}
