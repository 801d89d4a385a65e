#include "call_log.hpp"

#include <algorithm>

void CallLog::intercept(const std::string& name, std::function<Result()> hook) {
    const std::scoped_lock lock(m_mutex);
    m_hooks[name] = std::move(hook);
}

void CallLog::fail(const std::string& name) {
    intercept(name, [] { return kFailure; });
}

void CallLog::note(std::string text) {
    {
        const std::scoped_lock lock(m_mutex);
        m_entries.push_back({std::move(text), std::this_thread::get_id()});
    }
    host::announceChange();
}

void CallLog::clear() {
    const std::scoped_lock lock(m_mutex);
    m_entries.clear();
}

Texts CallLog::matching(const Texts& prefixes) const {
    const std::scoped_lock lock(m_mutex);
    Texts texts;
    for (const Entry& entry : m_entries)
        if (std::ranges::any_of(prefixes, [&](auto& p) { return entry.text.starts_with(p); }))
            texts.push_back(entry.text);
    return texts;
}

Texts CallLog::onThreadOf(const std::string& prefix) const {
    const std::scoped_lock lock(m_mutex);
    const auto first = std::ranges::find_if(
        m_entries, [&](const Entry& entry) { return entry.text.starts_with(prefix); });
    Texts texts;
    for (const Entry& entry : m_entries)
        if (first != m_entries.end() && entry.thread == first->thread)
            texts.push_back(entry.text);
    return texts;
}

Result CallLog::onCall(std::string_view name, host::Arguments arguments) {
    std::string list;
    for (const u64 argument : arguments)
        list += (list.empty() ? "(" : ", ") + std::to_string(static_cast<s64>(argument));
    note(std::string(name) + list + (list.empty() ? "" : ")"));

    std::unique_lock lock(m_mutex);
    const std::function<Result()> hook = m_hooks[std::string(name)];
    lock.unlock();
    return hook ? hook() : 0;
}
