#include "engine/platform/LargePages.h"

#include <sys/auxv.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <string_view>

namespace Engine {

namespace {

constexpr std::string_view Tunable = "glibc.malloc.hugetlb";
constexpr const char* Tunables = "GLIBC_TUNABLES";
// Set across the restart: "-" when the caller had no tunables, else "=" and what they were.
constexpr const char* CallersTunables = "BRIMLET_CALLERS_TUNABLES";

// Sanitizers bring an allocator of their own, which the tunable does not reach.
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer) || __has_feature(memory_sanitizer)
constexpr bool UnderSanitizer = true;
#else
constexpr bool UnderSanitizer = false;
#endif

std::string_view Variable(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

// The library has read its tunables by now, so what this program starts gets the caller's again.
void RestoreCallersTunables(std::string_view saved) {
    if (saved.starts_with('='))
        setenv(Tunables, std::string(saved.substr(1)).c_str(), 1);
    else
        unsetenv(Tunables);
    unsetenv(CallersTunables);
}

}

void StartWithLargePages(char** argv) {
    if (const std::string_view saved = Variable(CallersTunables); !saved.empty())
        return RestoreCallersTunables(saved);
    const char* tunables = std::getenv(Tunables);
    // A program that the loader was asked to run has the loader for its image, and a secure one gets no tunables.
    if ((tunables && std::string_view(tunables).find(Tunable) != std::string_view::npos) || UnderSanitizer ||
        Variable("LD_PRELOAD").find("vgpreload") != std::string_view::npos || getauxval(AT_BASE) == 0 ||
        getauxval(AT_SECURE) != 0)
        return;

    const std::string saved = tunables ? "=" + std::string(tunables) : "-";
    std::string value = tunables ? std::string(tunables) + ":" : "";
    value += Tunable;
    value += "=1";
    setenv(CallersTunables, saved.c_str(), 1);
    setenv(Tunables, value.c_str(), 1);
    execv("/proc/self/exe", argv);
    // The program goes on as it started.
    RestoreCallersTunables(saved);
}

}
