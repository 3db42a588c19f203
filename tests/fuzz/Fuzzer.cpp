// FUZZ_TARGET=NAME brimlet-fuzz CORPUS_FOLDER [libFuzzer's options]. Without a name it lists the targets.

#include "fuzz/Fuzzer.h"

#include <fmt/format.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>

// Runs one target under libFuzzer. Registrations fill the map of makers before main starts; main
// then makes the target that FUZZ_TARGET names, writes its seeds into the corpus folder and starts
// the driver. The driver takes a plain function pointer, which can capture nothing, so the target
// is reached through a variable of the namespace.
extern "C" int LLVMFuzzerRunDriver(int* argc, char*** argv, int (*run)(const std::uint8_t*, std::size_t));

namespace Fuzz {
namespace {

// Built at its first use, so a registration in another file finds it ready whichever of the two
// initializes first.
auto& Targets() {
    static std::map<std::string, std::function<std::unique_ptr<Target>()>> targets;
    return targets;
}

Target* running = nullptr;

}

// A name already taken gives false and keeps its first maker.
bool Register(std::string name, std::function<std::unique_ptr<Target>()> make) {
    return Targets().emplace(std::move(name), std::move(make)).second;
}

void Require(bool holds, const char* what) {
    if (!holds) {
        fmt::print(stderr, "Expected that {}.\n", what);
        std::abort();
    }
}

}

int main(int argc, char** argv) {
    const char* name = std::getenv("FUZZ_TARGET");
    if (!name || argc < 2) {
        for (const auto& [known, _] : Fuzz::Targets())
            fmt::print("{}\n", known);
        return 0;
    }

    // The driver ends the process itself, so the target is never destroyed.
    Fuzz::running = Fuzz::Targets().at(name)().release();
    const std::filesystem::path corpus = argv[1];
    std::filesystem::create_directories(corpus);
    int count = 0;
    for (const std::string& seed : Fuzz::running->Seeds())
        std::ofstream(corpus / fmt::format("seed-{}", ++count), std::ios::binary) << seed;

    return LLVMFuzzerRunDriver(&argc, &argv, [](const std::uint8_t* data, std::size_t size) {
        Fuzz::running->Run(std::string(data, data + size));
        return 0;
    });
}
