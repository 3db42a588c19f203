/*
 * Asks the device's native library for a JSON text, reads it into a plain record and sends that
 * record as an API request without waiting for the answer. The two request types inherit from both
 * the request base and their record, so assigning the record fills the request's own fields.
 */
#include "kit/backend/VantelServiceHelper.h"

#include "engine/async/Runtime.h"
#include "engine/core/Describe.h"
#include "engine/platform/Platform.h"
#include "kit/backend/VantelService.h"

ENGINE_DESCRIBE(Ostrel::RegistStatInfo) {
    ENGINE_FIELDS(exp, level, coin, gold, exp_desc, level_desc, coin_desc, gold_desc, is_complete);
}

ENGINE_DESCRIBE(Ostrel::AchievementInfo) {
    ENGINE_FIELDS(name, count);
}

ENGINE_DESCRIBE(Ostrel::AchievementInfos) {
    ENGINE_FIELDS(is_lobby, achievements);
}

ENGINE_DESCRIBE(Ostrel::RegistStat, Ostrel::RegistStatInfo) {
    type.Mark(GameApiAttribute("achievement/regist_stat"));
}

ENGINE_DESCRIBE(Ostrel::GetReward, Ostrel::AchievementInfos) {
    type.Mark(GameApiAttribute("achievement/get_reward"));
}

namespace Ostrel {

namespace {

template <class Report, class Info>
void SendFromLibrary(std::string_view query) {
    constexpr bool Is64Bit = sizeof(void*) == 8;
    const auto text = Engine::Service<Engine::Platform>().GetDevice().QueryNativeLibrary(query, Is64Bit);
    const auto report = VantelService::Resolve<Report>();
    // Resolve answers null before VantelService::Initialize, so a missing service drops the report
    // just as a missing text does.
    if (text && report)
        report->Request(JsonHelper::ToObject<Info>(*text)).Forget();
}

}

Answer<RegistStat> RegistStat::Request(RegistStatInfo info) {
    // Assigns the record base alone, so whatever Resolve set up in the request base stays.
    RegistStatInfo::operator=(std::move(info));
    return VantelApiRequestExtensions::Request(this);
}

Answer<GetReward> GetReward::Request(AchievementInfos infos) {
    AchievementInfos::operator=(std::move(infos));
    return VantelApiRequestExtensions::Request(this);
}

void VantelServiceHelper::SendRegisterStat() {
    SendFromLibrary<RegistStat, RegistStatInfo>("getStat");
}

void VantelServiceHelper::SendGetReward() {
    SendFromLibrary<GetReward, AchievementInfos>("getReward");
}

}
