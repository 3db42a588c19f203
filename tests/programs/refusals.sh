# What the game cannot start with, it says in one sentence.
source "$(dirname "$0")/common.bash"

touch "$scratch/file"
refuses "no option --colour" "$bin/brimlet" --colour
refuses "no language called Elvish" "$bin/brimlet" --language Elvish
# The game has texts for only a few of the languages that a system may name.
refuses "no language called French: there are English and Korean" "$bin/brimlet" --language French
status=0
"$bin/playtest" --language French </dev/null &>/dev/null || status=$?
((status == 2)) || fail "a language without texts ends with $status"
refuses "http or https" "$bin/brimlet" --server file:///etc/passwd
refuses "Cannot write to the data folder" "$bin/brimlet" --data-dir "$scratch/file/data"
refuses "no display" "$bin/brimlet" --data-dir "$scratch/data"
refuses "scenes/Nowhere" "$bin/playtest" --scene scenes/Nowhere
