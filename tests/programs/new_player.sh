# A new player in the real window, by taps alone: the terms, the forced first stage with its tutorial (tapping where the
# hand points), the stage-clear popup, the lobby's tutorial, the second stage and the first day's gift that follows it,
# the options, the hearts, the attendance and the ranking, each closed with Escape, and the game's own exit box. The
# next start skips the terms and has kept the changes.
source "$(dirname "$0")/common.bash"

start_display

start_game

eventually "the start-up did not come to the login" logged "AppState_Login Enter"
eval "$(xdotool search --name '^Brimlet$' getwindowgeometry --shell)"

# The same templates, laid out headless at the window's size, tell where everything is. layout NAME: runs the script on
# standard input from a fresh start and keeps its answers in NAME.json.
layout() {
    cat >"$scratch/$1"
    rm -rf "$scratch/layout"
    "$bin/playtest" --data-dir "$scratch/layout" --size "${WIDTH}x$HEIGHT" "$scratch/$1" >"$scratch/$1.json" \
        2>"$scratch/layout.log" || fail "the layout run '$1' went wrong"
}

# at NAME JQ_FILTER: the centre of the first rect that the filter picks from the answers in NAME.json, as "X Y".
at() {
    local point
    point=$(jq -rs "[.[] | $2] | first | .rect | \"\(.[0] + .[2] / 2 | floor) \(.[1] + .[3] / 2 | floor)\"" "$scratch/$1.json")
    [[ $point =~ ^[0-9]+\ [0-9]+$ ]] || fail "no place for $2"
    echo "$point"
}

# ending SUFFIX, handled NAME: the centre of the first button whose path ends so, or that calls that handler.
ending() { at journey ".buttons[]? | select(.path | endswith(\"$1\"))"; }
handled() { at journey ".buttons[]? | select(.handler == \"$1\")"; }

layout monsters <<'END'
until UITermsAgree 20
wait 1
screen
tap OnClickAgree
until Goblins 30
state
END
agree=$(at monsters '.buttons[]? | select(.handler == "OnClickAgree")')
blue=$(at monsters '.play.monsters[]? | select(.color == "Blue")')
red=$(at monsters '.play.monsters[]? | select(.color == "Red")')
# The bucket slides under the monster last squeezed; it stands below the monsters by less than half of one.
monster=($(jq -rs '[.[].play.monsters[0].rect // empty] | first | "\(.[1]) \(.[3])"' "$scratch/monsters.json"))
bucketY=$((monster[0] + monster[1] * 144 / 100))
blueBucket="${blue% *} $bucketY"
redBucket="${red% *} $bucketY"

# Each tap below is where the hand or the hole of that step is; every step waits for it.
layout journey <<END
until UITermsAgree 20
wait 0.5
tap OnClickAgree
until Goblins 30
wait 0.5
tap $agree
until Squeeze
wait 0.5
tap $blue
until Throw
wait 0.5
tap $blueBucket
gone Throw
wait 2
tap $red
wait 1
tap $redBucket
until Helmet
wait 0.5
tap $red
until ColourOrder
wait 1
screen
tap UITutoriallGuidePopup/Ok
until DryMonster
wait 1
screen
tap UITutoriallGuidePopup/Ok
bot 8
wait 1.5
screen
tap UIStageClearPopUp/Frame/Continue
until Hearts 20
wait 1
screen
lobby
tap OnClickSettings
wait 1
screen
key back
wait 1
tap OnClickAttendancePopup
until UIRewardCollectPopup 3
wait 1
screen
tap OnClickCollect
gone UIEffectWrapper 5
lobby
key back
wait 1
screen
END
colourOrderOk=$(ending ColourOrder/Frame/Content/Ok)
dryMonsterOk=$(ending DryMonster/Frame/Content/Ok)
continue=$(ending UIStageClearPopUp/Frame/Continue)
play=$(handled OnClickEnterGame)
heartsOk=$(ending Hearts/Guide/Bubble/Ok)
settings=$(handled OnClickSettings)
rank=$(handled OnClickRank)
heart=$(handled OnClickHeart)
attendance=$(handled OnClickAttendancePopup)
sound=$(handled OnClickSound)
modify=$(handled OnClickModifyButton)
collect=$(handled OnClickCollect)
quit=$(at journey '.buttons[]? | select(.path | test("/UIMessageBoxOk/.*/Ok$"))')

tap() { xdotool mousemove --window "$WINDOW" $1 click 1; }

# taps UNTIL POINT...: taps the points in turn, a little apart, until the command succeeds.
taps() {
    local until=$1 point
    shift
    for point; do
        tap "$point"
        sleep 0.2
        eval "$until" && return
    done
    return 1
}

# The first tap on the terms can come before they take taps.
eventually "the terms took no tap" taps 'logged "AppState_PreloadResource Enter"' "$agree"
eventually "the first stage did not start" logged "AppState_Game Enter"
eventually "the first stage's tutorial did not end" taps 'logged "Complete Tutorial (1) isSKip (False)"' \
    "$blue" "$blueBucket" "$red" "$redBucket" "$colourOrderOk" "$dryMonsterOk"
# With two colours a steady round of both, one at a time and mixed, clears the first two stages.
cleared() { grep -qF "\"af_stage_clear\",\"values\":{\"af_stage\":\"$1\"}" "$scratch/data/analytics/attribution.jsonl"; }
round=("$blue" "$blueBucket" "$red" "$redBucket" "$blue" "$red" "$redBucket")
# times N WORDS: the game has said them at least N times.
times() { kill -0 "$game" || fail "the game ended"; (($(grep -cF "$2" "$scratch/game.log") >= $1)); }
eventually "the first stage was not cleared" taps 'cleared 1' "${round[@]}"
eventually "the stage-clear popup did not lead to the lobby" taps 'logged "Go To MainScene"' "$continue"
eventually "the lobby did not open" logged "AppState_Lobby Enter"
eventually "the lobby's tutorial did not end" taps 'logged "Complete Tutorial (2) isSKip (False)"' "$heartsOk"
sleep 1
eventually "the second stage did not start" taps 'times 2 "AppState_Game Enter"' "$play"
eventually "the second stage was not cleared" taps 'cleared 2' "${round[@]}"
eventually "the second stage-clear popup did not lead to the lobby" taps 'times 2 "Go To MainScene"' "$continue"
eventually "the lobby did not open again" times 2 "AppState_Lobby Enter"
# Now the lobby hands out the first day's gift, in a popup of its own over the attendance.
eventually "the first day's gift did not come" times 2 "Start Handle Event AttendanceReward"
sleep 1
# A popup takes no tap while it springs in, nor does the back key reach anything while the coins fly in, and on a busy
# machine both take long: Collect and the back key go in turn until the attendance has closed. Once the gift's popup
# has gone, Collect's place on the attendance is a gap between its steps.
collects() {
    for _ in {1..8}; do
        tap "$collect"
        sleep 0.5
        xdotool key --window "$WINDOW" Escape
        for _ in {1..10}; do
            sleep 0.5
            eval "$1" && return
        done
    done
    return 1
}
eventually "the attendance did not close" collects 'times 2 "Complete Handle Event AttendanceReward"'
# The lobby's event is over once the attendance has closed, and a busy game may still show the gift's popup over the
# lobby then, waiting for Collect. Where Collect was the lobby has no button, so these taps close that popup or do
# nothing.
for _ in {1..3}; do
    sleep 1.5
    tap "$collect"
done
sleep 1

# Whether a popup is open the lobby shows by its dimming, seen at its left edge, where no popup reaches: the dimming
# makes it darker.
screen=$scratch/Xvfb_screen0
header=($(od -An -tu4 --endian=big -N80 "$screen"))
pixels=$((header[0] + header[19] * 12))
brightness() {
    local colour
    colour=$(od -An -tx1 -j $((pixels + (Y + 400) * header[12] + (X + 6) * 4)) -N3 "$screen" | tr -d ' \n')
    echo $((16#${colour:0:2} + 16#${colour:2:2} + 16#${colour:4:2}))
}
# The same for a while. A dimming that was closing all that time, on a machine that drew no frame meanwhile, is told
# by the lobby that shows brighter once it has gone, and that one is taken.
settled() {
    lobby=$(brightness)
    for _ in {1..3}; do
        sleep 0.5
        (($(brightness) == lobby)) || return 1
    done
}
dimmed() {
    local now
    now=$(brightness)
    ((now <= lobby + 30)) || lobby=$now
    ((now < lobby - 30))
}
undimmed() { ! dimmed; }
# opens POINT: a tap there opens a popup. Only a tap that a busy lobby let by is repeated, and not soon: a popup that
# opened late would take the second tap on its dimming, as its back key, and close.
opens() {
    tap "$1"
    for _ in {1..100}; do
        sleep 0.1
        dimmed && return
    done
    return 1
}
closes() {
    xdotool key --window "$WINDOW" Escape
    eventually "Escape did not close the $1" undimmed
}

eventually "the lobby did not settle" settled
eventually "the options did not open" opens "$settings"
sleep 0.5
tap "$sound"
sleep 0.3
tap "$modify"
sleep 0.5
xdotool type --delay 50 Ann
sleep 0.3
closes options
eventually "the hearts did not open" opens "$heart"
closes hearts
eventually "the attendance did not open" opens "$attendance"
# The gift is taken: beneath "Collect" the attendance has only locked gifts, so a tap there does nothing.
tap "$collect"
sleep 1
closes attendance
eventually "the ranking did not open" opens "$rank"
closes ranking
xdotool key --window "$WINDOW" Escape
eventually "the exit box did not open" dimmed
sleep 0.5
# A tap that a busy game took for one on the dim background has closed the box, which is opened again.
quits() {
    if undimmed; then
        xdotool key --window "$WINDOW" Escape
        eventually "the exit box did not open again" dimmed
        sleep 0.5
    fi
    tap "$quit"
    for _ in {1..30}; do
        sleep 0.1
        kill -0 "$game" 2>/dev/null || return 0
    done
    return 1
}
eventually "the exit box did not end the game" quits
wait "$game" || fail "the game did not quit cleanly"

# The next start, on the same day, goes straight to the lobby, and has kept the name, the coins of both stages and the
# gift, and the sound.
session --now "$(date -Iseconds)" <<'END'
until UILobbyMain 10
gone UITermsAgree 0
wait 2
expect state /uis ["UILobbyMain"]
expect prefs /values/UserLocalInfo_nickName "Ann"
expect cheat userdata /values/Coin 300
tap OnClickSettings
until Sound/Off 1
expect stats /errors 0
END
