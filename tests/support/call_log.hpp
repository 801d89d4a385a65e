#pragma once

#include <host/console.hpp>

#include <map>
#include <mutex>
#include <thread>

using Texts = std::vector<std::string>;

/// While it lives, records every platform call as "name" or "name(1, 2)", and tampers with calls.
class CallLog final : public host::CallObserver {
public:
    static constexpr Result kFailure = 0xBAD;

    CallLog() { host::observeCalls(this); }
    ~CallLog() override { host::observeCalls(nullptr); }

    /// From now on `hook` runs at each call of that name, and its result is the call's failure.
    void intercept(const std::string& name, std::function<Result()> hook);
    void fail(const std::string& name);

    /// Puts something that the test has seen in among the calls.
    void note(std::string text);
    void clear();

    /// The entries that begin with one of `prefixes`, in order.
    Texts matching(const Texts& prefixes) const;
    std::size_t count(const std::string& prefix) const { return matching({prefix}).size(); }
    /// The entries of the thread that made the first entry beginning with `prefix`.
    Texts onThreadOf(const std::string& prefix) const;

    Result onCall(std::string_view name, host::Arguments arguments) override;

private:
    struct Entry {
        std::string text;
        std::thread::id thread;
    };

    mutable std::mutex m_mutex;
    std::vector<Entry> m_entries;
    std::map<std::string, std::function<Result()>> m_hooks;
};
