// A program that only tells in which order the runtime runs it.
#include <switch.h>

#include <cstdio>

namespace {

const struct Static {
    Static() { std::puts("constructor"); }
    ~Static() { std::puts("destructor"); }
} s_static;

} // namespace

void __appInit() {
    std::puts("init");
}

void __appExit() {
    std::puts("exit");
}

int main() {
    std::puts("main");
    return 7;
}
