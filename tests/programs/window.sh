# The real game opens a window on a packed scene, keeps its data folder to itself, and quits when asked.
source "$(dirname "$0")/common.bash"

Xvfb -displayfd 3 -screen 0 800x600x24 -fbdir "$scratch" -nolisten tcp -noreset 3>"$scratch/display" &>"$scratch/x.log" &
started+=($!)
eventually "the X server did not start" test -s "$scratch/display"
DISPLAY=:$(<"$scratch/display")
export DISPLAY
# D-Bus and the graphics driver leave memory behind in libraries that are unloaded by the time leaks are looked for.
export ASAN_OPTIONS=detect_leaks=0

# The scene's background, in the server's frame buffer.
screen_shows_scene() {
    kill -0 "$game" || fail "the game ended"
    LC_ALL=C grep -qaF "$(printf '\xe8\x5b\x8f')" "$scratch/Xvfb_screen0"
}

# play AUDIO_DRIVER
play() {
    SDL_AUDIODRIVER=$1 "$bin/brimlet" --data-dir "$scratch/data" "${smoke[@]}" &>"$scratch/game.log" &
    game=$!
    started+=("$game")
    eventually "the scene was not drawn" screen_shows_scene
}

quit() {
    kill -TERM "$game"
    wait "$game" || fail "the game did not quit cleanly"
}

play dummy
eval "$(xdotool search --name '^Brimlet$' getwindowgeometry --shell)"
((WIDTH == 304 && HEIGHT == 540)) || fail "the window is $WIDTH x $HEIGHT"
refuses "Another copy of the game" "$bin/brimlet" --data-dir "$scratch/data"
quit
[ ! -s "$scratch/game.log" ] || fail "the game complained"

play none
quit
[[ $(<"$scratch/game.log") == *"without sound." && $(wc -l <"$scratch/game.log") == 1 ]] || fail "no word on the sound"
