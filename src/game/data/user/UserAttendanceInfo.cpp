/*
 * Starts the attendance record over with first values, or deletes its saved entries; either way
 * the unsaved reset flag is dropped as well.
 */
#include "game/data/user/UserAttendanceInfo.h"

void UserAttendanceInfo::SetDefaultInfo() {
    SetAttendanceIndex(DefaultAttendanceIndex);
    SetAttendanceRewardDay(0);
    SetAttendanceReceivedTime(Engine::DateTime::Min());
    SetAttendanceAdsRewardStep(0);
    AttendanceReset = false;
}

void UserAttendanceInfo::Clear() {
    _attendanceIndex.Delete();
    _attendanceRewardDay.Delete();
    _attendanceReceivedTime.Delete();
    _attendanceAdsRewardStep.Delete();
    AttendanceReset = false;
}
