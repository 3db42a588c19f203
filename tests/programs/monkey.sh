# The short form of tools/long-checks/monkey: a new player, and one who is past the tutorials.
PLAYTEST=$1/playtest JOBS=1 MONKEY_SEEDS=2 MONKEY_SECONDS=40 exec "$(dirname "$0")/../../tools/long-checks/monkey"
