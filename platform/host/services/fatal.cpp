#include <switch.h>

#include <cstdio>
#include <cstdlib>

void fatalThrow(Result result) {
    std::fprintf(stderr, "fatal error 0x%X\n", result);
    // Other threads are still running, so no destructor may.
    std::_Exit(1);
}
