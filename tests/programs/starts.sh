# One player's starts, each a process of its own: the lobby is reached with or without a server, and all is kept.
source "$(dirname "$0")/common.bash"

session --offline --now 2027-01-04T12:00:00+09:00 <<'END'
tutorials done
until UITermsAgree
lobby
expect state /uis ["UILobbyMain"]
cheat userdata coin {"Coin":321}
cheat userdata heart {"Heart":1}
expect stats /errors 0
END

# Closed for two and a half recharges.
session --offline --now 2027-01-04T12:25:00+09:00 <<'END'
until UILobbyMain 3
lobby
expect cheat userdata /values/Coin 321
expect cheat userdata /values/InGameItem1 3
expect cheat userdata /values/Heart 3
wait 1
clock 330
wait 1
expect cheat userdata /values/Heart 4
expect stats /errors 0
END

# The first contact with a server, on a clock that was set back by a day.
session --now 2027-01-03T12:00:00+09:00 <<'END'
until UILobbyMain 5
lobby
expect cheat userdata /values/Heart 4
expect cheat userdata /values/Coin 321
expect stats /errors 0
END

# Now the remembered catalog cannot be had either.
session --offline <<'END'
until UILobbyMain 3
END
session --server http://127.0.0.1:1 <<'END'
until UILobbyMain 10
lobby
END

rm -r "$scratch/data"
session --server http://127.0.0.1:1 <<'END'
tutorials done
until UITermsAgree 10
lobby
END
