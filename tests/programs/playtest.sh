# A failed command ends a script, but not standard input; and there is one line of answer for each command.
source "$(dirname "$0")/common.bash"

printf '%s\n' 'frames 1' '' '# A comment' 'frames many' 'expect stats /frames 7' 'dance' 'release' >"$scratch/script"
verdicts() {
    "$bin/playtest" "${smoke[@]}" "$@" 2>"$scratch/playtest.log" | sed -E 's/^\{"ok":(true|false).*/\1/' | xargs
}

answers=$(verdicts <"$scratch/script") || fail "a failed command ended standard input"
[ "$answers" = "true false false false true" ] || fail "standard input gave: $answers"
answers=$(verdicts "$scratch/script") && fail "a failed script succeeded"
[ "$answers" = "true false" ] || fail "the script gave: $answers"

echo "shot $scratch/shot.png" | "$bin/playtest" "${smoke[@]}" --size 300x400 >"$scratch/shot.log"
[ "$(od -An -j16 -N8 -tu4 --endian=big "$scratch/shot.png" | xargs)" = "300 400" ] || fail "the picture has another size"
