// The real rows on a card that won't rename onto a taken name, and whose operations fail at will.
#include <support/card.hpp>
#include <support/services.hpp>

#include <elements/HzcConfigListItem.hpp>

#include <host/console.hpp>

#include <gmock/gmock.h>

#include <list>

#include <sys/stat.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

enum class Operation {
    OpenToRead, ///< Of a file that exists.
    Other,
};

/// Runs before each file operation; anything but 0 is the error with which that fails. While there
/// is none, the card is the machine's own file system.
std::function<int(Operation)> s_card;

// Unlike an empty s_card, this keeps the card's own behaviour in force: streams are still wrapped,
// and rename still refuses a taken name.
int untroubled(Operation /*operation*/) {
    return 0;
}

bool fails(Operation operation = Operation::Other) {
    const int error = s_card ? s_card(operation) : 0;
    if (error != 0)
        errno = error;
    return error != 0;
}

/// A stream over `file` whose reads, writes and closing can fail too.
std::FILE* flakyStream(std::FILE* file, const char* mode) {
    // A failed read returns -1, but a failed write has to return 0, since fopencookie allows no
    // negative count there. The stream buffers, so a write error may come to light only at a flush
    // or at closing.
    const cookie_io_functions_t functions{
        .read = [](void* real, char* bytes, std::size_t size) -> ssize_t {
            return fails() ? -1 : read(fileno(static_cast<std::FILE*>(real)), bytes, size);
        },
        .write = [](void* real, const char* bytes, std::size_t size) -> ssize_t {
            return fails() ? 0 : write(fileno(static_cast<std::FILE*>(real)), bytes, size);
        },
        .seek = nullptr,
        .close =
            [](void* real) {
                // The real file is closed first, so that a simulated failure doesn't leave it
                // open.
                return std::fclose(static_cast<std::FILE*>(real)) != 0 || fails() ? EOF : 0;
            }};
    return fopencookie(file, mode, functions);
}

class FlakyCardTest : public testing::Test {
protected:
    static constexpr u64 kGame = 0x0100ABCD00000000;

    // With no file yet, each row loads 0, and A steps it to its first clock. The load has to come
    // first, since it forgets earlier steps.
    FlakyCardTest() {
        host::startTitle(kGame, "Game");
        for (const std::string mode : {"docked", "handheld"}) {
            rows.emplace_back("", CPUClocks, 0, mode + "_cpu");
            rows.emplace_back("", GPUClocks, 0, mode + "_gpu");
            rows.emplace_back("", MEMClocks, 0, mode + "_mem");
        }
        for (HzcConfigListItem& row : rows) {
            row.load(kGame);
            row.onClick(KEY_A);
        }
    }

    // Stores the rows in order, as the overlay does on a hide. The card is in force for these
    // stores alone; set-up and checks use the plain file system.
    void hide(std::function<int(Operation)> card) const {
        s_card = std::move(card);
        for (const HzcConfigListItem& row : rows)
            row.store();
        s_card = nullptr;
    }

    // Clears the whole folder, so that nothing left by an earlier round can stand in for the copy
    // under test.
    void keepOnlyCopyAt(const std::string& place) const {
        fs::remove_all(folder);
        writeFile(place, others);
    }

    ScratchConsole console;
    ApplicationServices services;
    std::list<HzcConfigListItem> rows;

    const fs::path folder = fs::path(kConfigFile).parent_path();
    /// The second is where a death between two renames leaves the settings.
    const std::string places[2] = {kConfigFile, kConfigFile + ".inidoc-old"};
    const std::string others = configOfTitles(3);
};

TEST_F(FlakyCardTest, NoBurstOfFailuresLosesATitle) {
    constexpr int kLongestBurst = 12;
    for (const std::string& place : places) {
        int operations = 0;
        keepOnlyCopyAt(place);
        hide([&](Operation) {
            ++operations;
            return 0;
        });
        ASSERT_GT(operations, 0);

        for (int first = 0; first < operations; ++first) {
            for (int length = 1; length <= kLongestBurst; ++length) {
                keepOnlyCopyAt(place);
                // The count runs on through all six stores of the hide. With `first` 3 and
                // `length` 2, operations 3 and 4 fail and the rest go through.
                hide([=, next = 0](Operation) mutable {
                    const int index = next++;
                    return index >= first && index < first + length ? EIO : 0;
                });
                // One hide without failures has to recover from whatever the burst left behind,
                // with the other titles intact and the game's section after them.
                hide(untroubled);
                ASSERT_THAT(readFile(kConfigFile).value_or(""),
                            testing::StartsWith(others + "\n[0100ABCD00000000]\n"))
                    << place << ", " << length << " failures from operation " << first;
            }
        }
    }
}

TEST_F(FlakyCardTest, FileThatCanBeWrittenButNotReadIsLeftAlone) {
    for (const std::string& place : places) {
        keepOnlyCopyAt(place);
        // The parse fails without reporting the file as absent, so ChangeConfiguration returns
        // before it creates or writes anything.
        hide([](Operation operation) { return operation == Operation::OpenToRead ? EACCES : 0; });
        EXPECT_EQ(readFile(place), others) << place;
        EXPECT_EQ(std::distance(fs::directory_iterator(folder), {}), 1) << place;
    }
}

} // namespace

extern "C" {

// The linker's wrap option sends calls to fopen to __wrap_fopen and keeps the C library's own
// function under this name.
std::FILE* __real_fopen(const char* path, const char* mode);
int __real_mkdir(const char* path, mode_t mode);
int __real_remove(const char* path);
int __real_rename(const char* source, const char* target);

std::FILE* __wrap_fopen(const char* path, const char* mode) {
    // A missing file counts as Other even when opened to read, so denying reads still lets the
    // program learn that a file is absent.
    if (fails(mode[0] == 'r' && fs::exists(path) ? Operation::OpenToRead : Operation::Other))
        return nullptr;
    std::FILE* file = __real_fopen(path, mode);
    return file && s_card ? flakyStream(file, mode) : file;
}

int __wrap_mkdir(const char* path, mode_t mode) {
    return fails() ? -1 : __real_mkdir(path, mode);
}

int __wrap_remove(const char* path) {
    return fails() ? -1 : __real_remove(path);
}

int __wrap_rename(const char* source, const char* target) {
    if (fails())
        return -1;
    // POSIX rename would replace the target. With this refusal the old file has to be out of the
    // way first, which opens the gap between two renames.
    if (s_card && fs::exists(target)) {
        errno = EEXIST;
        return -1;
    }
    return __real_rename(source, target);
}

} // extern "C"
