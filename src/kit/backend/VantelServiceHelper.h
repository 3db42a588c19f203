/*
 * Declares the records that are read from the device library's JSON, and the requests that carry
 * them to the server. Both requests inherit their record, so one that was parsed on its own can be
 * assigned into a request in one step.
 */
#pragma once

#include "kit/backend/ApiRequest.h"

namespace Ostrel {

struct RegistStatInfo {
    ENGINE_RECORD(RegistStatInfo);

    std::int64_t exp = 0, level = 0, coin = 0, gold = 0;
    std::string exp_desc, level_desc, coin_desc, gold_desc;
    bool is_complete = false;
};

struct AchievementInfo {
    ENGINE_RECORD(AchievementInfo);

    std::string name;
    std::int64_t count = 0;
};

struct AchievementInfos {
    ENGINE_RECORD(AchievementInfos);

    bool is_lobby = false;
    std::vector<AchievementInfo> achievements;
};

// Request overwrites the whole record part, so fields set on the object beforehand are lost.
struct RegistStat : VantelApiRequest, RegistStatInfo {
    ENGINE_OBJECT(RegistStat);
    Answer<RegistStat> Request(RegistStatInfo info);
};

struct GetReward : VantelApiRequest, AchievementInfos {
    ENGINE_OBJECT(GetReward);
    Answer<GetReward> Request(AchievementInfos infos);
};

// Reports what the device's own library has counted. Without such a library, nothing is sent.
namespace VantelServiceHelper {

void SendRegisterStat();
void SendGetReward();

}

}
