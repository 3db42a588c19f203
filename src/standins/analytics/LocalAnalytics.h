#pragma once

#include <string_view>

namespace Standins {

// In the data folder: one line of JSON for each call, in order.
inline constexpr std::string_view AttributionFile = "analytics/attribution.jsonl";
inline constexpr std::string_view CrashReportFile = "analytics/crash-reports.jsonl";

// Provides an attribution SDK and a crash reporter that send nothing anywhere.
void InstallLocalAnalytics();

}
