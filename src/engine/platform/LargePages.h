#pragma once

namespace Engine {

// Puts the C library's large allocations on 2 MiB pages for the whole process. A software renderer reads its textures
// and writes its frame all over, every frame, and misses the address translation cache far less on such pages. The
// library reads its tunables only as a program starts, so this starts the program once more with them, as the first
// thing that `main` does; it returns where that is not needed or not possible. A caller's own choice of the tunable
// stands, and a program under a sanitizer or an instrumenting tool, which would lose it across the restart, goes on
// as it is.
void StartWithLargePages(char** argv);

}
