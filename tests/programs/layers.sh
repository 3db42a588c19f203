# The build's check of the layers refuses what it should.
source "$(dirname "$0")/common.bash"

check() {
    rm -rf "$scratch/src"
    mkdir -p "$(dirname "$scratch/src/$1")"
    echo "$2" >"$scratch/src/$1"
    cmake -DROOT="$scratch/src" -P "$(dirname "$0")/../../cmake/CheckLayers.cmake" &>"$scratch/check.log"
}

check game/A.cpp '#include "kit/ui/B.h"' || fail "an include that points down was refused"
check engine/platform/A.cpp '#include <SDL.h>' || fail "the platform may use SDL"
while read -r file line; do
    ! check "$file" "$line" || fail "$file may hold $line"
done <<'BREACHES'
engine/core/A.h #include "kit/ui/B.h"
kit/ui/A.cpp #include "game/B.h"
game/A.cpp #include "standins/B.h"
game/A.cpp #include "../standins/B.h"
game/A.cpp std::filesystem::remove(path);
engine/ui/A.cpp #include <GLES3/gl3.h>
BREACHES
