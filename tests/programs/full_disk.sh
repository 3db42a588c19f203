# A disk with no room from the start: the player is told that progress is not being saved, and all of it is saved once
# there is room.
source "$(dirname "$0")/common.bash"

session --offline <<'END'
disk full
tutorials done
until UIMessageBoxOk 10
screen
tap UIMessageBoxOk/Ok
lobby
cheat userdata coin {"Coin":777}
wait 1
disk free
until UIToastMessage 5
END
grep -qF "Your progress is not being saved: the disk is full." "$scratch/session.log" || fail "the player was not told"

session --offline <<'END'
expect cheat userdata /values/Coin 777
END
