/*
 * Collects the conditions met in this run, each once if added through Apply, until Init forgets
 * them.
 */
#pragma once

#include <algorithm>
#include <string>
#include <vector>

// Rate-us conditions that were met. In memory only.
class UserRateUsInfo {
public:
    void Init() { RateUsInfos.clear(); }
    bool IsOpenCondition(const std::string& val) const { return std::ranges::count(RateUsInfos, val) > 0; }

    void Apply(const std::string& val) {
        if (!IsOpenCondition(val))
            RateUsInfos.push_back(val);
    }

    // Adding here directly skips the check for duplicates.
    std::vector<std::string> RateUsInfos;
};
