# Every button that opens a popup or a screen, tapped twice in quick succession, does what one tap does.
PLAYTEST=$1/playtest JOBS=${JOBS:-6} exec python3 "$(dirname "$0")/double_taps.py"
