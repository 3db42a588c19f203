# The short form of tools/long-checks/endurance: a win and a retreat, four times over.
PLAYTEST=$1/playtest ENDURANCE_PLAYS=8 ENDURANCE_ROUND=2 ENDURANCE_MEASURES="nodes tasks heapMiB" \
    exec "$(dirname "$0")/../../tools/long-checks/endurance"
