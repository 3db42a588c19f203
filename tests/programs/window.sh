# The real game opens a window on a packed scene, takes a click, a drag, the wheel and typing, keeps its data folder to
# itself, and quits when asked.
source "$(dirname "$0")/common.bash"

start_display
# D-Bus and the graphics driver leave memory behind in libraries that are unloaded by the time leaks are looked for.
export ASAN_OPTIONS=detect_leaks=0

# shows BYTES: whether the server's frame buffer has a pixel of that blue, green and red.
shows() {
    kill -0 "$game" || fail "the game ended"
    LC_ALL=C grep -qaF "$1" "$scratch/Xvfb_screen0"
}

# play AUDIO_DRIVER OPTION...
play() {
    SDL_AUDIODRIVER=$1 "$bin/brimlet" --data-dir "$scratch/data" "${@:2}" &>"$scratch/game.log" &
    game=$!
    started+=("$game")
    eventually "the scene was not drawn" shows $'\xe8\x5b\x8f'
    eval "$(xdotool search --name '^Brimlet$' getwindowgeometry --shell)"
}

acts() { xdotool "${@:2}" && shows "$1"; }

# reveals BYTES ACTION...: the colour is not there until xdotool has done that, which a slow frame may make it repeat.
reveals() {
    ! shows "$1" || fail "the answer to '${*:2}' came before it"
    eventually "nothing came of '${*:2}'" acts "$@"
}

quit() {
    kill -TERM "$game"
    wait "$game" || fail "the game did not quit cleanly"
}

play dummy "${smoke[@]}"
((WIDTH == 304 && HEIGHT == 540)) || fail "the window is $WIDTH x $HEIGHT"
reveals $'\x6f\xc4\x2f' mousemove --window "$WINDOW" 40 40 click 1
# A copy that cannot start says why in one line, and in a box on the desktop until the player closes it.
"$bin/brimlet" --data-dir "$scratch/data" </dev/null &>"$scratch/second.log" &
second=$!
started+=("$second")
# xdotool does not see the box's name.
find_box() { xwininfo -root -tree | sed -n 's/^ *\(0x[0-9a-f]*\) "Brimlet cannot start".*/\1/p'; }
box_shown() { [ -n "$(find_box)" ]; }
eventually "no box told why the second copy did not start" box_shown
kill -0 "$second" || fail "the second copy did not wait for its box to be closed"
box=$(find_box)
# An XWD picture of the screen, when asked for.
[ -z "${BOX_SHOT:-}" ] || cp "$scratch/Xvfb_screen0" "$BOX_SHOT"
xdotool key --window "$box" Return
wait "$second" && fail "the second copy started"
[[ $(<"$scratch/second.log") == *"Another copy of the game"* && $(wc -l <"$scratch/second.log") == 1 ]] ||
    fail "the second copy said: $(<"$scratch/second.log")"
quit
[ ! -s "$scratch/game.log" ] || fail "the game complained"

play none --test-content --scene scenes/Handling
reveals $'\x2c\x41\xe8' mousemove --window "$WINDOW" 60 530 mousedown 1 \
    mousemove_relative -- 0 -20 sleep 0.2 mousemove_relative -- 0 -120 sleep 0.2 mouseup 1
reveals $'\xe3\x9b\x1f' mousemove --window "$WINDOW" 240 450 click --repeat 3 5
reveals $'\x6f\xc4\x2f' windowfocus "$WINDOW" mousemove --window "$WINDOW" 152 17 click 1 sleep 0.2 key a
quit
[[ $(<"$scratch/game.log") == *"without sound." && $(wc -l <"$scratch/game.log") == 1 ]] || fail "no word on the sound"
