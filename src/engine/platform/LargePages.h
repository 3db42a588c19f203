#pragma once

namespace Engine {

// Puts the C library's large allocations on 2 MiB pages for this process. A software renderer reads its textures and
// writes its frame all over, every frame, and misses the address translation cache far less on such pages. The
// library reads its tunables only as a program starts, so this starts the program once more with them, as the first
// thing that `main` does, and then gives back the caller's own, so that what the program starts in turn runs as it
// would have. It returns where a restart is not needed or not possible. A caller's own choice of the tunable stands,
// and under a sanitizer, whose allocator the tunable does not reach, or under valgrind, which would not follow the
// restart, the program goes on as it is.
void StartWithLargePages(char** argv);

}
