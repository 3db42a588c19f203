/*
 * Commands that look at the game rather than play it: one checks a value in another command's
 * answer, one saves a picture, one reports measurements. Expect runs the other command through
 * Execute and compares one place of its answer. Shot and Expect report failure by throwing. Stats
 * gathers frame times, counts and memory sizes into one object.
 */
#include "allocations/Allocations.h"
#include "engine/async/Coroutine.h"
#include "engine/render/Renderer.h"
#include "engine/scene/World.h"
#include "playtest/Command.h"
#include "playtest/Driver.h"

#include <fmt/format.h>
#include <malloc.h>
#include <nlohmann/json.hpp>
#include <sanitizer/allocator_interface.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <fstream>

namespace Playtest {
namespace {

using namespace Engine;

// The order of an object's keys does not matter, and a stored float equals the decimal that was written for it.
bool Same(const Json& actual, const Json& wanted) {
    // Both sides are narrowed first: a stored 0.1f widens to about 0.10000000149, which differs
    // from the double 0.1 but equals it as a float.
    if (actual.is_number_float() && wanted.is_number_float())
        return actual.get<float>() == wanted.get<float>();
    return nlohmann::json(actual) == nlohmann::json(wanted);
}

Json Expect(Driver& driver, Arguments& arguments) {
    std::string command = arguments.Word();
    std::string pointer = arguments.Word();
    // The first word that starts with a slash ends the command. In "stats /errors 0" the command
    // is "stats", the pointer "/errors" and the wanted value 0.
    for (; !pointer.starts_with('/'); pointer = arguments.Word())
        command += ' ' + pointer;
    // Parsed before the command runs, so malformed JSON throws without any effect on the game.
    const Json wanted = Json::parse(arguments.Rest());

    const Json answer = Execute(driver, command);
    const Json::json_pointer place(pointer);
    if (!answer.contains(place))
        throw std::runtime_error(fmt::format("{} has no {}: {}", command, pointer, answer.dump()));
    if (!Same(answer[place], wanted))
        throw std::runtime_error(
            fmt::format("{} {} is {}, not {}", command, pointer, answer[place].dump(), wanted.dump()));
    return {};
}

Json Shot(Driver& driver, Arguments& arguments) {
    const std::string path = arguments.Rest();
    std::ofstream file(path, std::ios::binary);
    // The flush brings a failed write to light here. Without it, buffered bytes could fail in the
    // destructor, which reports nothing.
    if (!file || !(file << driver.GetApplication().Capture().ToPng()).flush())
        throw std::runtime_error(fmt::format("cannot write '{}'", path));
    return {};
}

// Takes the nearest rank, with no blending of neighbours. Of 10 values, a share of 0.5 gives rank
// 5 and 0.99 gives ceil(9.9) = 10, the largest. The list must be sorted and the share above 0 and
// at most 1, or the index leaves the list.
double Percentile(const std::vector<float>& sorted, double share) {
    if (sorted.empty())
        return 0;
    const auto rank = static_cast<size_t>(std::ceil(share * static_cast<double>(sorted.size())));
    return std::round(sorted[rank - 1] * 1e4) / 1e4;
}

double ResidentMiB() {
    int64_t pages = 0;
    int64_t residentPages = 0;
    // The first number is the whole address space, read only to get to the second. Both count
    // pages, hence the page size below. If the read fails, the result is 0.
    std::ifstream("/proc/self/statm") >> pages >> residentPages;
    return std::round(static_cast<double>(residentPages * sysconf(_SC_PAGESIZE)) / (1 << 20) * 10) / 10;
}

// The most that was resident at once, since the process began.
double PeakResidentMiB() {
    return std::round(Tools::PeakResidentKiB().value_or(0) / 1024 * 10) / 10;
}

// Unlike the resident size, this falls when memory is freed, and means the same under a sanitizer.
double HeapMiB() {
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
    const size_t bytes = __sanitizer_get_current_allocated_bytes();
#else
    const struct mallinfo2 heap = mallinfo2();
    // Large blocks that malloc maps on their own are counted in hblkhd and not in uordblks, so
    // both are needed.
    const size_t bytes = heap.uordblks + heap.hblkhd;
#endif
    return std::round(static_cast<double>(bytes) / (1 << 20) * 100) / 100;
}

Json Stats(Driver& driver, Arguments&) {
    Counters counters = driver.TakeCounters();
    // Percentile picks by position and relies on this order.
    std::ranges::sort(counters.FrameCpuMs);
    return {{"frames", counters.FrameCpuMs.size()},
            {"cpuMsMedian", Percentile(counters.FrameCpuMs, 0.5)},
            {"cpuMsP99", Percentile(counters.FrameCpuMs, 0.99)},
            {"allocations", counters.Allocations},
            {"errors", counters.Errors},
            {"nodes", Service<World>().NodeCount()},
            {"tasks", Coroutine::LiveCount()},
            {"rssMiB", ResidentMiB()},
            {"peakMiB", PeakResidentMiB()},
            {"heapMiB", HeapMiB()},
            {"drawCalls", Service<Renderer>().Stats().DrawCalls}};
}

} // namespace

PLAYTEST_COMMAND("expect", Expect);
PLAYTEST_COMMAND("shot", Shot);
PLAYTEST_COMMAND("stats", Stats);

} // namespace Playtest
