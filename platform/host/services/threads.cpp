/*
 * Runs the program's threads as `std::thread`s, in the order create, start, wait, close.
 * `joinable` carries the state: it is true from the start until the wait has joined the thread,
 * and the later steps check it.
 */
#include "service.hpp"

#include <thread>

struct ThreadObject {
    ThreadFunc function;
    void* argument;
    std::thread thread;
};

// Threads get the default stack, whatever they ask for: the C library here needs far more than the
// console's does.
Result threadCreate(Thread* thread, ThreadFunc function, void* argument, void* /*stack*/,
                    std::size_t stackSize, int priority, int core) {
    // Size, priority and core reach only the observer. A negative value is sign-extended, so -2
    // arrives as 0xFFFFFFFFFFFFFFFE.
    if (const Result failure = host::report(__func__, {stackSize, u64(priority), u64(core)}))
        return failure;
    thread->object = new ThreadObject{function, argument, {}};
    return 0;
}

Result threadStart(Thread* thread) {
    if (const Result failure = host::report(__func__))
        return failure;
    ThreadObject* object = thread->object;
    if (!object || object->thread.joinable())
        return host::kInvalidArgument;
    object->thread = std::thread(object->function, object->argument);
    return 0;
}

Result threadWaitForExit(Thread* thread) {
    if (const Result failure = host::report(__func__))
        return failure;
    if (!thread->object || !thread->object->thread.joinable())
        return host::kInvalidArgument;
    thread->object->thread.join();
    return 0;
}

Result threadClose(Thread* thread) {
    if (const Result failure = host::report(__func__))
        return failure;
    // Destroying a joinable `std::thread` ends the process, so a started thread has to be waited
    // for first. One that never started may be closed at once.
    if (!thread->object || thread->object->thread.joinable())
        return host::kInvalidArgument;
    delete thread->object;
    *thread = {};
    return 0;
}

void svcSleepThread(s64 nanoseconds) {
    host::report(__func__, {u64(nanoseconds)});
    std::this_thread::sleep_for(std::chrono::nanoseconds(nanoseconds));
}
