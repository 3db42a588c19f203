/*
 * Builds the generated parts of a profile, records which rate-us rows were shown and loads the
 * settings of the no-ads offer. SetDefaultInfo writes first values, while Clear deletes the saved
 * ones. SetConstantData needs the constant table to be loaded, because it dereferences the pointer
 * without a check.
 */
#include "game/data/user/UserLocalInfo.h"

#include "engine/async/Generators.h"
#include "engine/core/Format.h"
#include "engine/core/Random.h"
#include "game/data/TimeManager.h"
#include "game/data/tables/TableDataManager.h"
#include "game/data/user/DeviceHelper.h"

// Gives the prefix and five digits, such as Monster48213. Nothing here checks whether another
// player has the same name.
std::string UserLocalInfo::DrawNickName() {
    return Engine::Format("{0}{1}", DefaultNickNamePrefix, Engine::GameRandom().Range(10000, 99999));
}

// The time, down to the millisecond, tells apart ids made on one device at different resets.
std::string UserLocalInfo::GenerateDeviceId() {
    return DeviceHelper::GetDeviceId() + "_" +
           TimeManager::Instance().GetCurrentLocalTimeUTC().ToString("yyyyMMddHHmmssfff");
}

void UserLocalInfo::Apply(int rateUsIndex) {
    // Keeps a row from being listed twice and spares the save.
    if (IsShow(rateUsIndex))
        return;
    _rateUsInfo.Edit().push_back(rateUsIndex);
    _rateUsInfo.Save();
}

bool UserLocalInfo::IsShow(int rateUsIndex) const {
    return std::ranges::count(RateUsInfoList(), rateUsIndex) > 0;
}

void UserLocalInfo::ClearRateUs() {
    _rateUsInfo.Delete();
    _rateFinish.Delete();
}

// The terms version, the user index and the nickname are not touched here; Clear deletes them.
void UserLocalInfo::SetDefaultInfo() {
    SetDeviceId(GenerateDeviceId());
    SetSkinIndex(DefaultSkinIndex);
    SetNoAds(false);
    SetNextFreeAdsProductReceiveTime(Engine::DateTime::Min());
    SetCurrentStage(1);
    SetPurchaseCount(0);
    SetPlayTime_10m(0);
    ClearRateUs();
}

void UserLocalInfo::SetConstantData() {
    const auto& constants = *TableDataManager::Instance().ConstantDataTable;
    _reserveNoAdsPopup = constants.GetBool(ConstantKey::Remove_Ads_Popup_Reserve, true);
    _reserveNoAdsPopupCooltimeSec = constants.GetInt(ConstantKey::Remove_Ads_Popup_Reserve_Cooltime_Sec, 300);
    _reserveNoAdsPopupPlayCount = constants.GetInt(ConstantKey::Remove_Ads_Popup_Reserve_PlayCount, 3);
}

void UserLocalInfo::Clear() {
    _termsAgreeVersion.Delete();
    _userIdx.Delete();
    _deviceId.Delete();
    _nickName.Delete();
    _skinIndex.Delete();
    _noAds.Delete();
    _nextFreeAdsProductReceiveTime.Delete();
    _currentStage.Delete();
    _playTime_10m.Delete();
    _purchaseCount.Delete();
    ClearRateUs();
}
