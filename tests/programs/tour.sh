# The short form of tools/long-checks/tour: a handful of screens, in one language and at one size.
set -euo pipefail
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
PLAYTEST=$1/playtest JOBS=1 TOUR_QUICK=1 TOUR_FOLDER=$folder "$(dirname "$0")/../../tools/long-checks/tour"
