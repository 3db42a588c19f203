# The game is killed in each frame around a payment. Every start afterwards has the coins of the payments in the store's
# ledger, each exactly once. Then the pass is paid for and never reported, and still arrives.
source "$(dirname "$0")/common.bash"

coins() {
    echo $((1000 * $(grep -o brimlet.Coins.1000 "$scratch/data/store/ledger.json" 2>/dev/null | wc -l)))
}

answered() {
    (($(wc -l <"$scratch/answers.log") >= $1))
}

# Runs the commands on standard input, and kills the game when it has answered the last.
killed_after() {
    local commands game
    commands=$(cat)
    : >"$scratch/answers.log"
    "$bin/playtest" --data-dir "$scratch/data" <"$scratch/input" >"$scratch/answers.log" 2>"$scratch/game.log" &
    game=$!
    started+=("$game")
    exec 3>"$scratch/input"
    echo "$commands" >&3
    eventually "the game did not answer" answered "$(wc -l <<<"$commands")"
    kill -KILL "$game"
    wait "$game" 2>/dev/null || true
    exec 3>&-
    ! grep -q '^{"ok":false' "$scratch/answers.log" || fail "a command failed"
}

mkfifo "$scratch/input"
session <<'START'
tutorials done
lobby
cheat userdata coin {"Coin":0}
START

for frames in 0 1 2; do
    killed_after <<PURCHASE
lobby
expect cheat userdata /values/Coin $(coins)
store manual
tap OnClickStore
wait 0.6
tap UIStoreCoinProduct/OnClickBuy
wait 0.4
tap OnClickPay
frames $frames
PURCHASE
done
(($(coins) > 0)) || fail "nothing was paid"

killed_after <<PASS
lobby
expect cheat userdata /values/Coin $(coins)
store pending
tap OnClickStore
wait 0.6
tap UIStoreNoAdsProduct/OnClickBuy
wait 2
until SimulatedBanner 0
PASS

session <<LAST
lobby
expect cheat userdata /values/Coin $(coins)
expect prefs /values/UserLocalInfo_noAds true
expect until SimulatedBanner 1 /ok false
expect stats /errors 0
LAST
! grep -q Pending "$scratch/data/store/ledger.json" || fail "a purchase was never confirmed"
