# What the game cannot start with, it says in one sentence.
source "$(dirname "$0")/common.bash"

touch "$scratch/file"
refuses "no option --colour" "$bin/brimlet" --colour
refuses "no language called Elvish" "$bin/brimlet" --language Elvish
refuses "http or https" "$bin/brimlet" --server file:///etc/passwd
refuses "Cannot write to the data folder" "$bin/brimlet" --data-dir "$scratch/file/data"
refuses "no display" "$bin/brimlet" --data-dir "$scratch/data"
refuses "scenes/Nowhere" "$bin/playtest" --scene scenes/Nowhere
