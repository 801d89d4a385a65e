#pragma once

#include <switch.h>

#include <condition_variable>
#include <mutex>

/// What an `Event` refers to.
class EventObject {
public:
    /// An event that a service lends to the program: closing it does not destroy it.
    EventObject() = default;
    virtual ~EventObject() = default;

    /// False when `timeout` nanoseconds have passed first.
    virtual bool wait(u64 timeout);
    void fire();
    void clear();

private:
    friend Result eventCreate(Event* event, bool autoclear);
    friend void eventClose(Event* event);

    bool m_ownedByProgram = false;
    bool m_autoclear = false;

    std::mutex m_mutex;
    std::condition_variable m_fired;
    bool m_signalled = false;
};
