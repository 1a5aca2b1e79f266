// Runs a fuzz target over every file of the folders given, in name order, as a regular test: its
// seeds and every input a fuzz run found. Fails when the folders hold no input at all.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size);

namespace {

std::vector<std::filesystem::path> inputsIn(char **folders, int count)
{
    std::vector<std::filesystem::path> inputs;
    for (int i = 0; i < count; ++i) {
        for (const auto &entry : std::filesystem::directory_iterator(folders[i])) {
            if (entry.is_regular_file())
                inputs.push_back(entry.path());
        }
    }
    std::sort(inputs.begin(), inputs.end());
    return inputs;
}

std::vector<std::uint8_t> bytesOf(const std::filesystem::path &file)
{
    std::ifstream in(file, std::ios::binary);
    return { std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>() };
}

} // namespace

int main(int argc, char **argv)
{
    const std::vector<std::filesystem::path> inputs = inputsIn(argv + 1, argc - 1);
    for (const auto &input : inputs) {
        std::fprintf(stderr, "%s\n", input.c_str());
        const std::vector<std::uint8_t> bytes = bytesOf(input);
        LLVMFuzzerTestOneInput(bytes.data(), bytes.size());
    }
    std::printf("%zu inputs read without a finding\n", inputs.size());
    return inputs.empty() ? 1 : 0;
}
