// Runs a fuzz target once on every file of a folder, in the order of their names, for builds without libFuzzer.
#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <vector>

#include "base/Files.h"
#include "base/Log.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);
// Defined by the targets that make what all their inputs share before the first.
extern "C" __attribute__((weak)) int LLVMFuzzerInitialize(int* argc, char*** argv);

int main(int argc, char** argv) {
    if (argc != 2) {
        OstrelKethra::Log::Error("usage: {} CORPUS_FOLDER", argv[0]);
        return 2;
    }
    if (LLVMFuzzerInitialize) LLVMFuzzerInitialize(&argc, &argv);
    std::vector<std::filesystem::path> files;
    for (const auto& file : std::filesystem::directory_iterator(argv[1])) files.push_back(file.path());
    std::ranges::sort(files);
    for (const std::filesystem::path& file : files) {
        const std::string input = OstrelKethra::ReadFile(file).value();
        fmt::print("{}\n", file.filename().string());
        LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(input.data()), input.size());
    }
    return files.empty() ? 1 : 0;
}
