# brimlet-server on its own: it says where it listens, serves, refuses what it cannot do, and stops on a signal.
source "$(dirname "$0")/common.bash"

"$bin/brimlet-server" --data-dir "$scratch/data" --listen 127.0.0.1:0 >"$scratch/server.log" 2>&1 &
server=$!
started+=("$server")
eventually "the server never listened" grep -q '^Listening on' "$scratch/server.log"
port=$(sed -n 's/^Listening on .*://p' "$scratch/server.log")

exec 3<>"/dev/tcp/127.0.0.1/$port"
printf 'GET /routing/zqk/1.0.0/2/version_routing_info.json HTTP/1.1\r\nHost: games.test:80\r\n\r\n' >&3
[[ $(cat <&3) == *'"url":"http://games.test:80"'* ]] || fail "routing does not name the address that was asked"

refuses "Cannot listen" "$bin/brimlet-server" --data-dir "$scratch/other" --listen "127.0.0.1:$port"
refuses "HOST:PORT" "$bin/brimlet-server" --data-dir "$scratch/other" --listen 127.0.0.1:99999

kill -TERM "$server"
wait "$server" || fail "the server did not stop cleanly"

SERVER="$bin/brimlet-server" SCRATCH="$scratch" python3 "$(dirname "$0")/server_stop.py" || fail "a busy server did not stop"
