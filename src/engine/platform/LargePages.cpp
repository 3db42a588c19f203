#include "engine/platform/LargePages.h"

#include <unistd.h>

#include <cstdlib>
#include <string>
#include <string_view>

namespace Engine {

namespace {

constexpr std::string_view Tunable = "glibc.malloc.hugetlb";

bool UnderSanitizer() {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    return true;
#elif defined(__has_feature)
    return __has_feature(address_sanitizer) || __has_feature(thread_sanitizer) || __has_feature(memory_sanitizer);
#else
    return false;
#endif
}

std::string_view Variable(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

}

void StartWithLargePages(char** argv) {
    const std::string_view tunables = Variable("GLIBC_TUNABLES");
    if (tunables.find(Tunable) != std::string_view::npos || UnderSanitizer() ||
        Variable("LD_PRELOAD").find("vgpreload") != std::string_view::npos)
        return;
    std::string value(tunables);
    value += value.empty() ? "" : ":";
    value += Tunable;
    value += "=1";
    setenv("GLIBC_TUNABLES", value.c_str(), 1);
    execv("/proc/self/exe", argv);
    // The program goes on as it started.
}

}
