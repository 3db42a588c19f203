set -euo pipefail
bin=$1
scratch=$(mktemp -d)
started=()
trap 'kill "${started[@]}" 2>/dev/null || true; wait; rm -rf "$scratch"' EXIT
unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER XDG_RUNTIME_DIR
smoke=(--test-content --scene scenes/Smoke)

fail() {
    echo "FAILED: $*" >&2
    tail -n 40 "$scratch"/*.log >&2
    exit 1
}

# eventually WHAT COMMAND...
eventually() {
    local deadline=$((SECONDS + 120))
    until "${@:2}"; do
        ((SECONDS < deadline)) || fail "$1"
        sleep 0.1
    done
}

# refuses WORDS COMMAND...: the command fails with one line, which holds the words.
refuses() {
    local said
    said=$("${@:2}" 2>&1 </dev/null) && fail "${*:2} succeeded"
    [[ $said == *"$1"* && $said != *$'\n'* ]] || fail "${*:2} said: $said"
}

# session OPTION...: playtest runs the script on standard input as one start of the game, in the same data folder each time.
session() {
    cat >"$scratch/session"
    "$bin/playtest" --data-dir "$scratch/data" "$@" "$scratch/session" &>"$scratch/session.log" ||
        fail "a start with '$*' went wrong"
}

# start_display: an X server of its own, whose screen is also kept as a file in $scratch.
start_display() {
    Xvfb -displayfd 3 -screen 0 800x600x24 -fbdir "$scratch" -nolisten tcp -noreset 3>"$scratch/display" &>"$scratch/x.log" &
    started+=($!)
    eventually "the X server did not start" test -s "$scratch/display"
    DISPLAY=:$(<"$scratch/display")
    export DISPLAY
}

# start_game: the real game on that display, as a new install in $scratch/data; logged WORDS tells what it has said.
start_game() {
    ASAN_OPTIONS=detect_leaks=0 SDL_AUDIODRIVER=dummy "$bin/brimlet" --data-dir "$scratch/data" &>"$scratch/game.log" &
    game=$!
    started+=("$game")
}

logged() {
    kill -0 "$game" || fail "the game ended"
    grep -qF "$1" "$scratch/game.log"
}
