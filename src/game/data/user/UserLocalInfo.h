/*
 * Holds the player's profile, flags and counters in saved values, next to offer settings from the
 * constants and two fields that last for the run. The plain setters pass a value on unchecked,
 * while the list of rate-us rows grows through Apply, which skips duplicates and saves. The offer
 * settings stay at false and 0 until SetConstantData has run.
 */
#pragma once

#include "game/data/user/BaseUserLocalInfo.h"
#include "game/data/user/StoredJson.h"

#include <vector>

// The profile, flags and counters.
class UserLocalInfo final : public BaseUserLocalInfo {
public:
    static constexpr std::string_view DefaultNickNamePrefix = "Monster";
    // The default of the saved skin index, and what SetDefaultInfo writes back.
    static constexpr int DefaultSkinIndex = 10000;

    int TermsAgreeVersion() const { return _termsAgreeVersion.Value(); }
    void SetTermsAgreeVersion(int value) { _termsAgreeVersion.SetValue(value); }
    std::int64_t UserIdx() const { return _userIdx.Value(); }
    void SetUserIdx(std::int64_t value) { _userIdx.SetValue(value); }
    // Empty until the first run has been set up.
    const std::string& DeviceId() const { return _deviceId.Value(); }
    void SetDeviceId(std::string value) { _deviceId.SetValue(std::move(value)); }
    // Drawn afresh in every run until the player picks one.
    const std::string& NickName() const { return _nickName.Value(); }
    void SetNickName(std::string value) { _nickName.SetValue(std::move(value)); }
    int SkinIndex() const { return _skinIndex.Value(); }
    void SetSkinIndex(int value) { _skinIndex.SetValue(value); }
    bool NoAds() const { return _noAds.Value(); }
    void SetNoAds(bool value) { _noAds.SetValue(value); }
    Engine::DateTime NextFreeAdsProductReceiveTime() const { return _nextFreeAdsProductReceiveTime.Value(); }
    void SetNextFreeAdsProductReceiveTime(Engine::DateTime value) { _nextFreeAdsProductReceiveTime.SetValue(value); }
    int CurrentStage() const { return _currentStage.Value(); }
    void SetCurrentStage(int value) { _currentStage.SetValue(value); }
    int PurchaseCount() const { return _purchaseCount.Value(); }
    void SetPurchaseCount(int value) { _purchaseCount.SetValue(value); }
    // In seconds.
    float PlayTime_10m() const { return _playTime_10m.Value(); }
    // Replaces the stored time; a caller that counts up has to add to PlayTime_10m itself.
    void SetPlayTime_10m(float value) { _playTime_10m.SetValue(value); }

    bool RateFinish() const { return _rateFinish.Value(); }
    void SetRateFinish(bool value) { _rateFinish.SetValue(value); }
    // A reference into the stored list. Apply can move its elements and ClearRateUs replaces its
    // contents, so do not call either while iterating over it.
    const std::vector<int>& RateUsInfoList() const { return _rateUsInfo.Value(); }
    // Marks a row of the rate-us table as shown.
    void Apply(int rateUsIndex);
    // True once the row has been shown, not when it is due to be shown.
    bool IsShow(int rateUsIndex) const;
    // Forgets the shown rows and the finished flag together. SetDefaultInfo and Clear both use it.
    void ClearRateUs();

    // These three come from the constant table, with true, 300 seconds and 3 plays as the
    // fallbacks.
    bool ReserveNoAdsPopup() const { return _reserveNoAdsPopup; }
    int ReserveNoAdsPopupCooltimeSec() const { return _reserveNoAdsPopupCooltimeSec; }
    int ReserveNoAdsPopupPlayCount() const { return _reserveNoAdsPopupPlayCount; }

    void SetDefaultInfo() override;
    void SetConstantData() override;
    void Clear() override;

    // When the no-ads offer was last shown in this run, and the play count then. Not saved.
    Engine::DateTime NoAdsPopupOpenTime;
    int NoAdsPopupOpenPlayCount = 0;

private:
    // Static, since the initialiser of _nickName calls it while the object is still being built.
    static std::string DrawNickName();
    static std::string GenerateDeviceId();

    ObsPrefs<int> _termsAgreeVersion{"UserLocalInfo_termsAgreeVersion"};
    ObsPrefs<std::int64_t> _userIdx{"UserLocalInfo_userIdx"};
    // Building the object makes no new id; SetDefaultInfo does that through GenerateDeviceId.
    ObsPrefs<std::string> _deviceId{"UserLocalInfo_deviceId", ""};
    // The draw runs whenever an object is built, even if a name has been saved, so it uses up a
    // number of GameRandom each time.
    ObsPrefs<std::string> _nickName{"UserLocalInfo_nickName", DrawNickName()};
    ObsPrefs<int> _skinIndex{"UserLocalInfo_skinIndex", DefaultSkinIndex};
    ObsPrefs<bool> _noAds{"UserLocalInfo_noAds"};
    ObsPrefs<Engine::DateTime> _nextFreeAdsProductReceiveTime{"UserLocalInfo_nextFreeAdsProductReceiveTime"};
    // Stages count from 1 here, the same value that SetDefaultInfo writes.
    ObsPrefs<int> _currentStage{"UserLocalInfo_currentStage", 1};
    ObsPrefs<int> _purchaseCount{"UserLocalInfo_purchaseCount"};
    ObsPrefs<float> _playTime_10m{"UserLocalInfo_playTime_10m"};
    // One JSON text holds the whole list, in the order in which the rows were shown, and Apply
    // rewrites it for each new row.
    StoredJson<std::vector<int>> _rateUsInfo{"UserLocalInfo_rateUsInfo"};
    ObsPrefs<bool> _rateFinish{"UserLocalInfo_rateFinish"};

    bool _reserveNoAdsPopup = false;
    int _reserveNoAdsPopupCooltimeSec = 0;
    int _reserveNoAdsPopupPlayCount = 0;
};
