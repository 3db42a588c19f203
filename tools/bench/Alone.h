#pragma once

#include <ostream>
#include <string_view>

namespace Bench {

// Followed by a measurement's name, the bench runs only that, in a process of its own, since a peak of memory never
// comes down and a process starts only once.
inline constexpr std::string_view AloneOption = "--alone";

// Runs the named measurement in this process, writes its peak resident memory in KiB on `out` when done, and answers
// the exit status.
int RunAlone(std::string_view name, std::ostream& out);

} // namespace Bench
