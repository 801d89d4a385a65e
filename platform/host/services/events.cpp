/*
 * Implements events as a flag guarded by a mutex, with a condition variable to wake the waiters,
 * and the platform calls around them. Calls with a result are reported first, so an observer can
 * make them fail before anything happens; waiting, firing and clearing then refuse an `Event`
 * without an object.
 */
#include "events.hpp"

#include "service.hpp"

namespace {

/// A time-out of 146 years or more counts as none, since the clock could not hold its deadline.
constexpr u64 kForever = u64{1} << 62;

Result admit(std::string_view call, const Event* event, host::Arguments arguments = {}) {
    if (const Result failure = host::report(call, arguments))
        return failure;
    return event->object ? 0 : host::kInvalidArgument;
}

} // namespace

bool EventObject::wait(u64 timeout) {
    std::unique_lock lock(m_mutex);
    const auto signalled = [this] { return m_signalled; };
    if (timeout >= kForever)
        m_fired.wait(lock, signalled);
    else if (!m_fired.wait_for(lock, std::chrono::nanoseconds(timeout), signalled))
        return false;

    // Still under the lock, so one `fire` lets a single waiter through, although it wakes them
    // all. Without autoclear the flag stays up until `clear`.
    if (m_autoclear)
        m_signalled = false;
    return true;
}

void EventObject::fire() {
    const std::scoped_lock lock(m_mutex);
    m_signalled = true;
    m_fired.notify_all();
}

void EventObject::clear() {
    const std::scoped_lock lock(m_mutex);
    m_signalled = false;
}

Result eventCreate(Event* event, bool autoclear) {
    if (const Result failure = host::report(__func__, {autoclear}))
        return failure;
    event->object = new EventObject;
    event->object->m_ownedByProgram = true;
    event->object->m_autoclear = autoclear;
    return 0;
}

Result eventWait(Event* event, u64 timeout) {
    if (const Result failure = admit(__func__, event, {timeout}))
        return failure;
    return event->object->wait(timeout) ? 0 : host::kTimedOut;
}

Result eventFire(Event* event) {
    if (const Result failure = admit(__func__, event))
        return failure;
    event->object->fire();
    return 0;
}

Result eventClear(Event* event) {
    if (const Result failure = admit(__func__, event))
        return failure;
    event->object->clear();
    return 0;
}

void eventClose(Event* event) {
    host::report(__func__);
    // Only objects that `eventCreate` marked are deleted; others merely lose this handle.
    if (event->object && event->object->m_ownedByProgram)
        delete event->object;
    *event = {};
}
