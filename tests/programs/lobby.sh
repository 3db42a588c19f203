# A player looks round the lobby and changes what can be changed; the next start has kept it all.
source "$(dirname "$0")/common.bash"

session <<'END'
tutorials done
lobby
expect cheat userdata /values/AttendanceRewardDay 1

tap OnClickSettings
wait 0.5
tap OnClickSound
tap OnClickHaptic
tap OnClickModifyButton
type 물약 Ann
tap OnClickPortrait
wait 0.5
tap UISkinListItem#3
key back
gone UISkinSettingPopup 1
key back
gone UIGameSettingsPopup 1

tap OnClickHeart
until UIHeartStatusPopup 1
key back
gone UIHeartStatusPopup 1
tap OnClickAttendancePopup
until UIAttendancePopup 1
key back
gone UIAttendancePopup 1
tap OnClickRank
until UIRankPopup 1
wait 0.5
key back
gone UIRankPopup 1
tap OnClickCoin
until UIStorePopup 2
wait 0.5
key back
gone UIStorePopup 1
tap OnClickSkin
until UIToastMessage 1
gone UIToastMessage 2

tap OnClickNoAds
wait 0.5
tap OnClickBuy
gone UINoAdsPopup 5
wait 0.5
gone SimulatedBanner 1
gone OnClickNoAds 0

cheat userdata currentstage {"CurrentStage":999}
tap OnClickEnterGame
until UIAllClearPopup 1
key back
gone UIAllClearPopup 1
expect state /uis ["UILobbyMain"]
expect stats /errors 0

key back
wait 0.5
tap UIMessageBoxOk/Ok
END

session --now 2027-01-04T13:00:00+09:00 <<'END'
until UILobbyMain 5
wait 2
expect state /uis ["UILobbyMain"]
gone OnClickNoAds 0
gone SimulatedBanner 0
expect prefs /values/UserLocalInfo_nickName "물약 Ann"
expect prefs /values/UserLocalInfo_skinIndex 10002
expect cheat userdata /values/Coin 100
tap OnClickSettings
until Sound/Off 1
until Haptic/Off 0
expect stats /errors 0
END
