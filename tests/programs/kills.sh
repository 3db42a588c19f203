# The short form of tools/long-checks/kills: once in the first start, and once in a play.
PLAYTEST=$1/playtest KILLS=2 exec "$(dirname "$0")/../../tools/long-checks/kills"
