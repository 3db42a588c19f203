/*
 * Holds the attendance progress as four saved values and one flag that lasts for the run. The
 * accessors pass values straight through: a setter checks nothing and leaves the other values
 * alone, so a caller that changes several has to call each setter. SetDefaultInfo and Clear are
 * the two methods that treat them as a set.
 */
#pragma once

#include "game/data/user/BaseUserLocalInfo.h"
#include "kit/common/ObsPrefs.h"

class UserAttendanceInfo final : public BaseUserLocalInfo {
public:
    // Serves as the default of the saved index and is what SetDefaultInfo writes, so both start
    // from 1.
    static constexpr int DefaultAttendanceIndex = 1;

    int AttendanceIndex() const { return _attendanceIndex.Value(); }
    void SetAttendanceIndex(int value) { _attendanceIndex.SetValue(value); }
    int AttendanceRewardDay() const { return _attendanceRewardDay.Value(); }
    void SetAttendanceRewardDay(int value) { _attendanceRewardDay.SetValue(value); }
    Engine::DateTime AttendanceReceivedTime() const { return _attendanceReceivedTime.Value(); }
    void SetAttendanceReceivedTime(Engine::DateTime value) { _attendanceReceivedTime.SetValue(value); }
    int AttendanceAdsRewardStep() const { return _attendanceAdsRewardStep.Value(); }
    void SetAttendanceAdsRewardStep(int value) { _attendanceAdsRewardStep.SetValue(value); }

    void SetDefaultInfo() override;
    void SetConstantData() override {}
    void Clear() override;

    // Set when the day has changed. Not saved.
    bool AttendanceReset = false;

private:
    // The key strings name what is already saved on players' devices: after a rename, the old
    // progress would no longer be found.
    ObsPrefs<int> _attendanceIndex{"UserAttendanceInfo_attendanceIndex", DefaultAttendanceIndex};
    ObsPrefs<int> _attendanceRewardDay{"UserAttendanceInfo_attendanceRewardDay"};
    ObsPrefs<Engine::DateTime> _attendanceReceivedTime{"UserAttendanceInfo_attendanceReceivedTime"};
    ObsPrefs<int> _attendanceAdsRewardStep{"UserAttendanceInfo_attendanceAdsRewardStep"};
};
