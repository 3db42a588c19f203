# The game starts on a saved game that is garbage: it sets the file aside, says so, and begins anew.
source "$(dirname "$0")/common.bash"

session --offline <<'END'
tutorials done
until UITermsAgree
lobby
END
[[ -f $scratch/data/save.db ]] || fail "there was no saved game"

head -c 64K /dev/urandom >"$scratch/garbage"
cp "$scratch/garbage" "$scratch/data/save.db"
session --offline <<'END'
tutorials done
until UIMessageBoxOk 10
until UITermsAgree 10
wait 1
screen
# The box holds the terms beneath it: "I agree" is under its dimming, and a tap there answers the box alone.
tap UITermsAgree/OnClickAgree
gone UIMessageBoxOk 5
expect state /uis ["UITitleWindow","UITermsAgree"]
wait 0.5
tap UITermsAgree/OnClickAgree
gone UITermsAgree 10
lobby
expect state /uis ["UILobbyMain"]
END
grep -qF "The saved game is damaged; it was set aside" "$scratch/session.log" || fail "the damage was not reported"
grep -qF "could not be read, so a new game begins. The old one is kept at $scratch/data/save.db.damaged-1" \
    "$scratch/session.log" || fail "the player was not told"
cmp -s "$scratch/garbage" "$scratch/data/save.db.damaged-1" || fail "the damaged file was not kept"

# Another install's key reads none of the saved game: the player is told, and that the old values are inside the
# file that now holds the new game.
head -c 32 /dev/urandom >"$scratch/data/install.key"
session --offline <<'END'
until UIMessageBoxOk 10
screen
tap UIMessageBoxOk/Ok
lobby
END
grep -qF "The old values are kept inside $scratch/data/save.db, apart from the new game" "$scratch/session.log" ||
    fail "a foreign key was not told"
! grep -qF "The old one is kept at" "$scratch/session.log" || fail "the new game was named as the old one"

# Beside its key, an emptied saved game is a lost game too, and is told as one.
truncate -s 0 "$scratch/data/save.db"
session --offline <<'END'
until UIMessageBoxOk 10
screen
tap UIMessageBoxOk/Ok
lobby
END
grep -qF "Your saved game is gone or empty, so a new game begins." "$scratch/session.log" ||
    fail "an emptied saved game was not told"
