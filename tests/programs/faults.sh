# The short form of tools/long-checks/faults: the disk gives out for good, at a few points of a purchase.
PLAYTEST=$1/playtest FAULTS_ERRANDS=purchase FAULTS_KINDS=write FAULTS_SPANS=always FAULTS_STRIDE=3 FAULTS_LAST=4 \
    exec "$(dirname "$0")/../../tools/long-checks/faults"
