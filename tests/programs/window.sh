# The real game opens a window on a packed scene, takes a click, keeps its data folder to itself, and quits when asked.
source "$(dirname "$0")/common.bash"

Xvfb -displayfd 3 -screen 0 800x600x24 -fbdir "$scratch" -nolisten tcp -noreset 3>"$scratch/display" &>"$scratch/x.log" &
started+=($!)
eventually "the X server did not start" test -s "$scratch/display"
DISPLAY=:$(<"$scratch/display")
export DISPLAY
# D-Bus and the graphics driver leave memory behind in libraries that are unloaded by the time leaks are looked for.
export ASAN_OPTIONS=detect_leaks=0

# shows BYTES: whether the server's frame buffer has a pixel of that blue, green and red.
shows() {
    kill -0 "$game" || fail "the game ended"
    LC_ALL=C grep -qaF "$1" "$scratch/Xvfb_screen0"
}

# play AUDIO_DRIVER
play() {
    SDL_AUDIODRIVER=$1 "$bin/brimlet" --data-dir "$scratch/data" "${smoke[@]}" &>"$scratch/game.log" &
    game=$!
    started+=("$game")
    eventually "the scene was not drawn" shows $'\xe8\x5b\x8f'
}

quit() {
    kill -TERM "$game"
    wait "$game" || fail "the game did not quit cleanly"
}

play dummy
eval "$(xdotool search --name '^Brimlet$' getwindowgeometry --shell)"
((WIDTH == 304 && HEIGHT == 540)) || fail "the window is $WIDTH x $HEIGHT"
xdotool mousemove --window "$WINDOW" 40 40 click 1
eventually "a click in the top left corner missed the button there" shows $'\x6f\xc4\x2f'
refuses "Another copy of the game" "$bin/brimlet" --data-dir "$scratch/data"
quit
[ ! -s "$scratch/game.log" ] || fail "the game complained"

play none
quit
[[ $(<"$scratch/game.log") == *"without sound." && $(wc -l <"$scratch/game.log") == 1 ]] || fail "no word on the sound"
