# A disk with no room from the start: the player is told that progress is not being saved, and all of it is saved once
# there is room.
source "$(dirname "$0")/common.bash"

session --offline <<'END'
disk full
tutorials done
lobby
cheat userdata coin {"Coin":777}
# Told again within a minute, if the lobby closed the first note.
until UIToastMessage 70
screen
disk free
wait 0.5
screen
END
grep -qF "Your progress is not being saved: the disk is full." "$scratch/session.log" || fail "the player was not told"
grep -qF "Your progress is being saved again." "$scratch/session.log" || fail "the player was not told it is over"

session --offline <<'END'
expect cheat userdata /values/Coin 777
END

# A write that fails for another reason: the player is told without the system's own sentence, which goes to the log.
session --offline <<'END'
tutorials done
lobby
fault write 1 always
cheat userdata coin {"Coin":778}
until UIToastMessage 10
screen
wait 2
screen
fault off
END
grep -qF "Your progress is not being saved. The game keeps trying and saves everything once it can." \
    "$scratch/session.log" || fail "another failure was not told"
