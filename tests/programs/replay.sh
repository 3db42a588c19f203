# The same seed and the same taps give the same play, and another seed gives another.
source "$(dirname "$0")/common.bash"

{
    echo "tutorials done"
    echo "stage 12"
    for round in {0..15}; do
        echo "wait 0.7"
        echo "tap VoppyMonster#$((round % 4 + 1))"
        echo "tap VoppyBucket"
        echo "state"
    done
} >"$scratch/taps.txt"

play() {
    "$bin/playtest" --offline --seed "$2" "$scratch/taps.txt" >"$scratch/$1.out" 2>"$scratch/$1.log" ||
        fail "the $1 play: $(tail -n 1 "$scratch/$1.out")"
}
play first 5
play again 5
play other 6

grep -q '"combo":[1-9]' "$scratch/first.out" || fail "no throw hit"
cmp "$scratch/first.out" "$scratch/again.out" || fail "one seed gave two plays"
! cmp -s "$scratch/first.out" "$scratch/other.out" || fail "two seeds gave one play"
