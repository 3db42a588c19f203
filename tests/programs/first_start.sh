# The real game in a window, as a new player meets it: the title, the terms and a click on "I agree".
source "$(dirname "$0")/common.bash"

start_display

start_game

agree() {
    xdotool mousemove --window "$WINDOW" $((WIDTH / 2)) $((HEIGHT * 1094 / 1280)) click 1
    sleep 0.4
    logged "AppState_PreloadResource Enter"
}

eventually "the start-up did not come to the login" logged "AppState_Login Enter"
eval "$(xdotool search --name '^Brimlet$' getwindowgeometry --shell)"
sleep 1
! logged "AppState_PreloadResource Enter" || fail "the terms did not wait"
eventually "the terms took no click" agree
eventually "the title did not give way" logged "Go To "
sleep 1
kill -TERM "$game"
wait "$game" || fail "the game did not quit cleanly"

# The next start does not ask again.
session <<'END'
until UITitleWindow 1
gone UITitleWindow 3
END
