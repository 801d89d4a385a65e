// Works the console from a file of commands; docs/internals.md lists them.
#include "keys.hpp"
#include "runtime.hpp"

#include <host/console.hpp>

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <fstream>
#include <thread>
#include <utility>

#include <strings.h>

namespace host {

namespace {

using Action = std::function<void()>;

/// One line of the script, taken apart word by word. Whatever is wrong with it, now or when it is
/// played, ends the run.
class Line {
public:
    Line(const std::string& path, int number, std::string text)
        : m_place(path + ':' + std::to_string(number)), m_rest(std::move(text)) {
        // On a line of blanks alone the search finds nothing, and `npos + 1` wraps to 0, so this
        // erases the whole text.
        m_rest.erase(m_rest.find_last_not_of(kBlanks) + 1);
        m_rest.erase(0, m_rest.find_first_not_of(kBlanks));
    }

    [[noreturn]] void fail(const std::string& problem) const {
        std::fprintf(stderr, "%s: %s\n", m_place.c_str(), problem.c_str());
        switchOff(kStatusUnworkable);
    }

    // Blocks the script until the condition holds. `waitUntil` gives up after `kPatience`, and
    // that ends the run with this line's place in the message.
    void await(const std::string& what, const std::function<bool()>& condition) const {
        if (!waitUntil(condition))
            fail("gave up waiting for " + what);
    }

    const std::string& rest() const { return m_rest; }
    std::string takeRest() { return std::exchange(m_rest, {}); }

    // Cuts the first word off `m_rest` together with the blanks behind it, so the remainder again
    // starts with a word or is empty. "press A+B" yields "press" and leaves "A+B"; for the last
    // word both searches give `npos`, which takes everything.
    std::string takeWord(const std::string& expected) {
        if (m_rest.empty())
            fail("expected " + expected);
        const std::size_t end = m_rest.find_first_of(kBlanks);
        std::string word = m_rest.substr(0, end);
        m_rest.erase(0, m_rest.find_first_not_of(kBlanks, end));
        return word;
    }

    template <typename Number>
    Number takeNumber(const std::string& expected, int base = 10) {
        const std::string word = takeWord(expected);
        // `std::from_chars` doesn't accept a "0x" prefix, so it is skipped by hand, and only in
        // base 16.
        const bool prefixed = base == 16 && strncasecmp(word.c_str(), "0x", 2) == 0;
        const char* last = word.data() + word.size();
        Number number = 0;
        const auto parsed = std::from_chars(word.data() + (prefixed ? 2 : 0), last, number, base);
        // The number must use up the whole word: "12ms" stops before `last` and is refused, as is
        // a value too large for `Number`.
        if (parsed.ec != std::errc() || parsed.ptr != last)
            reject(word, expected);
        return number;
    }

    [[noreturn]] void reject(const std::string& word, const std::string& expected) const {
        fail("expected " + expected + ", not '" + word + "'");
    }

private:
    static constexpr const char* kBlanks = " \t\r";

    std::string m_place;
    std::string m_rest;
};

// The action holds copies of the line and the input, because it is played after `parseScript` has
// dropped its own. It returns only once the tap has been scanned, so the next command finds it
// taken in; a program that has ended scans nothing more, hence the second way out.
Action tapAction(const Line& line, const Input& input) {
    return [=] {
        queueTap(input);
        line.await("the input scan", [] { return allInputScanned() || programEnded(); });
    };
}

Action buttonAction(const Line& line, Button button) {
    return [=] {
        // A program that is still starting would discard the press.
        line.await("the program to watch the button",
                   [=] { return isWatched(button) || programEnded(); });
        pressButton(button);
    };
}

// The name is the whole remainder of the line, so it may contain blanks. Without one the title is
// started with `nullopt`, which means no control data.
Action parseTitle(Line& line) {
    if (line.rest() == "none") {
        line.takeRest();
        return stopTitle;
    }
    const auto programId = line.takeNumber<u64>("a hexadecimal program id or none", 16);
    const auto name = line.rest().empty() ? std::nullopt : std::optional(line.takeRest());
    return [=] { startTitle(programId, name); };
}

Action parseModule(Line& line) {
    const std::string expected = "running, stopped or broken";
    const std::string word = line.takeWord(expected);
    if (word == "running")
        return [] { setModuleState(ModuleState::Running); };
    if (word == "stopped")
        return [] { setModuleState(ModuleState::Stopped); };
    if (word == "broken")
        return [] { setModuleState(ModuleState::Broken); };
    line.reject(word, expected);
}

Action parsePress(Line& line) {
    const std::string names = line.takeWord("key names joined by +");
    u64 keys = 0;
    // Goes through the names between plus signs; for the last one the huge length from `npos` is
    // cut to the end of the word. With "A+B" `start` is 0, 2 and then 4, past the size of 3. The
    // `<=` lets "A+" reach an empty name at 2, which is rejected instead of ignored.
    for (std::size_t start = 0; start <= names.size();) {
        const std::string name = names.substr(start, names.find('+', start) - start);
        const Key* key = std::ranges::find_if(
            kKeys, [&](const Key& known) { return strcasecmp(known.name, name.c_str()) == 0; });
        if (key == std::end(kKeys))
            line.reject(name, "a key name");
        keys |= key->mask;
        start += name.size() + 1;
    }
    return tapAction(line, Input::holding(keys));
}

Action parseTouch(Line& line) {
    const auto x = line.takeNumber<u32>("an x position");
    const auto y = line.takeNumber<u32>("a y position");
    return tapAction(line, Input::touching(x, y));
}

// The overlay counts as open while the home menu is kept from receiving input. Since that can only
// be so while the program runs, "closed" also holds after the program has ended.
Action parseWait(Line& line) {
    const std::string expected = "open, closed, frames or exit";
    const std::string word = line.takeWord(expected);
    if (word == "open")
        return
            [=] { line.await("the overlay to open", [] { return !receivesInput(kHomeMenuId); }); };
    if (word == "closed")
        return
            [=] { line.await("the overlay to close", [] { return receivesInput(kHomeMenuId); }); };
    if (word == "exit")
        return [=] { line.await("the overlay to exit", programEnded); };
    if (word != "frames")
        line.reject(word, expected);

    const auto count = line.takeNumber<u32>("a number of frames");
    return [=] {
        // Counted from the moment the command is played, not parsed: with 100 frames presented,
        // "wait frames 5" waits for 105. The frames must arrive within `kPatience`.
        const u64 target = framesPresented() + count;
        line.await("frames", [=] { return framesPresented() >= target; });
    };
}

Action parseSleep(Line& line) {
    const std::chrono::milliseconds time(line.takeNumber<u32>("a number of milliseconds"));
    return [=] { std::this_thread::sleep_for(time); };
}

Action parseShot(Line& line) {
    if (line.rest().empty())
        line.fail("expected a file name");
    // Resolved now, because mounting the card changes the current folder.
    const std::filesystem::path path = std::filesystem::absolute(line.takeRest());
    return [=] {
        if (!lastFrame().savePng(path))
            line.fail("cannot write " + path.string());
    };
}

// Where a command may stand relative to "boot" in the script.
enum class Allowed { Always, BeforeBoot, AfterBoot };

// `parse` runs while the script is read and must take all its words from the line; what it returns
// is run later, when the script is played.
struct Command {
    std::string_view name;
    Allowed allowed;
    Action (*parse)(Line&);
};

constexpr Command kCommands[] = {
    {"title", Allowed::Always, parseTitle},
    {"module", Allowed::Always, parseModule},
    {"sleep", Allowed::Always, parseSleep},
    {"boot", Allowed::BeforeBoot, [](Line&) { return Action(boot); }},
    {"press", Allowed::AfterBoot, parsePress},
    {"touch", Allowed::AfterBoot, parseTouch},
    {"home", Allowed::AfterBoot, [](Line& line) { return buttonAction(line, Button::Home); }},
    {"power", Allowed::AfterBoot, [](Line& line) { return buttonAction(line, Button::Power); }},
    {"wait", Allowed::AfterBoot, parseWait},
    {"shot", Allowed::AfterBoot, parseShot},
};

// Turns the whole script into actions before any is played, so a mistake in the last line ends the
// run before the program has booted.
std::vector<Action> parseScript(const std::string& path) {
    std::vector<Action> actions;
    std::ifstream file(path);
    bool booted = false;
    int number = 1;
    for (std::string text; std::getline(file, text); ++number) {
        Line line(path, number, text);
        if (line.rest().empty() || line.rest().starts_with('#'))
            continue;

        const std::string name = line.takeWord("a command");
        const Command* command = std::ranges::find(kCommands, name, &Command::name);
        if (command == std::end(kCommands))
            line.reject(name, "a command");
        // Looks for the one value that is forbidden here: `AfterBoot` until "boot" has been read,
        // `BeforeBoot` from then on. That also refuses a second "boot".
        if (command->allowed == (booted ? Allowed::BeforeBoot : Allowed::AfterBoot))
            line.fail("'" + name + "' cannot come " + (booted ? "after" : "before") + " boot");

        actions.push_back(command->parse(line));
        if (!line.rest().empty())
            line.reject(line.rest(), "the end of the line");
        booted = booted || name == "boot";
    }
    if (!file.eof())
        Line(path, number, "").fail("cannot read the script");
    return actions;
}

} // namespace

// Plays the actions in order on the calling thread. One that fails ends the process, so the later
// ones can rely on it.
void playScript(const std::string& path) {
    for (const Action& action : parseScript(path))
        action();
}

} // namespace host
