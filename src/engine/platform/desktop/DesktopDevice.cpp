/*
 * Answers the game's questions about a desktop system from the C library, POSIX and SDL: time,
 * language, names, clipboard and network links. It also starts other programs. Spawn leaves the
 * child for its caller to reap, which OpenUrl does by polling and Launch does on a thread of its
 * own.
 */
#include "engine/platform/desktop/DesktopDevice.h"

#include "engine/async/Wait.h"

#include <SDL.h>
#include <fmt/format.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <spawn.h>
#include <sys/utsname.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <random>
#include <thread>

namespace Engine {
namespace {

// Follows the usual precedence of the locale variables; an empty one counts as unset. With LC_ALL
// empty, LC_MESSAGES unset and LANG "de_DE.UTF-8", the last decides. The C and POSIX locales name
// no language and give English.
Language LanguageOfLocale() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (!value || !*value)
            continue;
        const std::string_view locale = value;
        return locale == "C" || locale.starts_with("C.") || locale == "POSIX" ? Language::English
                                                                              : ParseLanguage(locale);
    }
    return Language::English;
}

utsname SystemNames() {
    utsname names{};
    uname(&names);
    return names;
}

} // namespace

DateTime SystemClock::UtcNow() const {
    using Ticks = std::chrono::duration<int64_t, std::ratio<1, TimeSpan::TicksPerSecond>>;
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return DateTime::UnixEpoch() + TimeSpan(std::chrono::duration_cast<Ticks>(sinceEpoch).count());
}

// Worked out anew on each call, so it follows daylight saving while the game runs. The system
// gives seconds east of UTC: 3600 for one hour ahead.
TimeSpan SystemClock::UtcOffset() const {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return TimeSpan(local.tm_gmtoff * TimeSpan::TicksPerSecond);
}

double SystemClock::SecondsSinceStart() const {
    // The steady clock does not jump when the system time is changed.
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - _start).count();
}

DesktopDevice::DesktopDevice(std::string id, std::optional<Language> language)
    : _id(std::move(id)), _language(language.value_or(LanguageOfLocale())) {}

std::string DesktopDevice::Model() const {
    return fmt::format("PC ({})", SystemNames().machine);
}

std::string DesktopDevice::OperatingSystem() const {
    const utsname names = SystemNames();
    return fmt::format("{} {}", names.sysname, names.release);
}

uint64_t DesktopDevice::NewSeed() {
    std::random_device entropy;
    return std::uniform_int_distribution<uint64_t>()(entropy);
}

std::string DesktopDevice::ClipboardText() const {
    // SDL hands over memory that must be released with SDL_free.
    const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
    return text ? text.get() : "";
}

void DesktopDevice::SetClipboardText(std::string_view text) {
    SDL_SetClipboardText(std::string(text).c_str());
}

// Where no browser is set up, the opener starts and then fails.
Task<bool> DesktopDevice::OpenUrl(std::string url) {
    // An absolute URI begins with a letter, so the opener cannot take it for an option.
    const std::optional<pid_t> child = IsAbsoluteUri(url) ? Spawn({"xdg-open", url}) : std::nullopt;
    if (!child)
        co_return false;
    int status = 0;
    pid_t waited = 0;
    co_await WaitUntil([child, &status, &waited] {
        // Does not block: 0 means that the opener is still running, so the wait goes on. An
        // interrupted call is tried again, and another error ends the wait with -1, which reads as
        // failure below.
        waited = waitpid(*child, &status, WNOHANG);
        return waited != 0 && (waited > 0 || errno != EINTR);
    });
    // A child that cannot be waited for, as one that was reaped elsewhere, has not been seen to open the page.
    co_return waited == *child&& WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

bool Launch(std::vector<std::string> command) {
    const std::optional<pid_t> child = Spawn(std::move(command));
    // The thread exists to collect the exit status; without it the ended child would stay a zombie
    // as long as the game runs. It holds the process id by value, since it outlives this call.
    if (child)
        std::thread([child = *child] { waitpid(child, nullptr, 0); }).detach();
    return child.has_value();
}

// The command's first entry is the program and must be there. The argument pointers lead into the
// command's own strings, which live until the call returns, and the list has to end with a null
// pointer.
std::optional<pid_t> Spawn(std::vector<std::string> command) {
    std::vector<char*> arguments;
    arguments.reserve(command.size() + 1);
    for (std::string& argument : command)
        arguments.push_back(argument.data());
    arguments.push_back(nullptr);

    pid_t child = 0;
    // Reports failure through its result, not through errno.
    if (posix_spawnp(&child, arguments.front(), nullptr, nullptr, arguments.data(), environ) != 0)
        return std::nullopt;
    return child;
}

bool HasNetworkLink() {
    ifaddrs* first = nullptr;
    if (getifaddrs(&first) != 0)
        return false;
    const std::unique_ptr<ifaddrs, decltype(&freeifaddrs)> guard(first, freeifaddrs);
    for (const ifaddrs* link = first; link; link = link->ifa_next) {
        // An interface may have no address at all, and then the pointer is null.
        const int family = link->ifa_addr ? link->ifa_addr->sa_family : AF_UNSPEC;
        // Masking both flags and comparing with one tests two things at once: running is set and
        // loopback is not.
        if ((family == AF_INET || family == AF_INET6) &&
            (link->ifa_flags & (IFF_RUNNING | IFF_LOOPBACK)) == IFF_RUNNING)
            return true;
    }
    return false;
}

} // namespace Engine
