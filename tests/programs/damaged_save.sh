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
until UITermsAgree 10
lobby
expect state /uis ["UILobbyMain"]
END
grep -qF "The saved game is damaged; it was set aside" "$scratch/session.log" || fail "the damage was not reported"
cmp -s "$scratch/garbage" "$scratch/data/save.db.damaged-1" || fail "the damaged file was not kept"
