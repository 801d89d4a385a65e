// Whatever goes wrong, the file is read whole or not at all, and replaced whole or not at all.
#include <support/call_log.hpp>
#include <support/card.hpp>

#include <inidoc.hpp>

#include <gmock/gmock.h>

#include <csignal>

namespace {

namespace fs = std::filesystem;
using inidoc::Ini;
using testing::ElementsAre;

/// Runs before each rename; anything but 0 is the error with which that fails.
std::function<int(const char* target)> s_beforeRename;

int refuseTakenName(const char* target) {
    return fs::exists(target) ? EEXIST : 0;
}

class FileTest : public testing::Test {
protected:
    static constexpr const char* kPath = "sdmc:/config/test.ini";
    static constexpr const char* kOld = "old=1\n";

    FileTest() {
        smInitialize();
        fsInitialize();
        fsdevMountSdmc();
        smExit();
        writeFile(kPath, kOld);
    }

    ~FileTest() override {
        s_beforeRename = nullptr;
        fsExit();
    }

    static bool write(const std::string& line, const char* path = kPath) {
        Ini ini;
        ini.magic = line;
        return ini.writeToFile(path);
    }

    static std::string parsed() {
        const std::unique_ptr<Ini> ini(Ini::parseFile(kPath));
        return ini ? ini->build() : "no document";
    }

    static Texts files() {
        Texts names;
        for (const auto& entry : fs::directory_iterator("sdmc:/config"))
            names.push_back(entry.path().filename());
        return names;
    }

    ScratchConsole console;
    CallLog log;
};

using FileDeathTest = FileTest;

TEST_F(FileTest, FailedReadGivesNoDocument) {
    EXPECT_EQ(Ini::parseFile("sdmc:/missing.ini"), nullptr);
    EXPECT_EQ(Ini::parseFile("sdmc:/config"), nullptr);
    EXPECT_EQ(Ini::parseFile("/proc/self/mem"), nullptr) << "opens, and fails to read";
}

TEST_F(FileTest, AbsentMeansThatNeitherTheFileNorACopyAsideExists) {
    writeFile("sdmc:/aside.ini.inidoc-old", kOld);
    // A link to itself exists, and can't be opened.
    fs::create_symlink("loop.ini", "sdmc:/loop.ini");
    fs::create_symlink("loop.ini", "sdmc:/loop-aside.ini.inidoc-old");
    const std::pair<const char*, bool> cases[] = {
        {"sdmc:/missing.ini", true},
        {"sdmc:/missing/test.ini", true},
        {kPath, false},
        {"sdmc:/aside.ini", false},
        {"sdmc:/loop.ini", false},
        {"sdmc:/loop-aside.ini", false},
        {"sdmc:/config", false},
    };
    for (const auto& [path, expected] : cases) {
        bool absent = !expected;
        delete Ini::parseFile(path, absent);
        EXPECT_EQ(absent, expected) << path;
    }
}

TEST_F(FileTest, WriteReplacesTheFileAndThenCommits) {
    log.intercept("fsdevCommitDevice", [&] {
        log.note("committed " + parsed());
        return 0;
    });
    EXPECT_TRUE(write("new=2"));
    EXPECT_TRUE(write(""));
    EXPECT_EQ(readFile(kPath), "");
    EXPECT_THAT(log.matching({"committed"}), ElementsAre("committed new=2\n", "committed "));
    EXPECT_THAT(files(), ElementsAre("test.ini"));
}

TEST_F(FileTest, FailedCommitIsReported) {
    log.fail("fsdevCommitDevice");
    EXPECT_FALSE(write("new=2"));
}

TEST_F(FileTest, PathThatCannotBeWrittenGivesFalseAndNoCommit) {
    s_beforeRename = refuseTakenName;
    EXPECT_FALSE(write("new=2", "sdmc:/missing/test.ini"));
    EXPECT_FALSE(write("new=2", "sdmc:/config"));
    EXPECT_EQ(readFile(kPath), kOld);
    EXPECT_EQ(log.count("fsdevCommitDevice"), 0);
}

TEST_F(FileDeathTest, FailedWriteKeepsTheOldFile) {
    // The short text fails when it is flushed, the long one when it is written.
    for (const std::size_t size : {200, 200'000}) {
        const auto writeOnFullCard = [&] {
            limitFileSize(100, BeyondLimit::WriteFails);
            std::_Exit(write(std::string(size, 'x')) ? 0 : 3);
        };
        EXPECT_EXIT(writeOnFullCard(), testing::ExitedWithCode(3), "");
        EXPECT_EQ(readFile(kPath), kOld);
        EXPECT_THAT(files(), ElementsAre("test.ini"));
    }
}

TEST_F(FileDeathTest, DeathWhileWritingKeepsTheOldFileAndDoesNotHinderTheNextWrite) {
    const auto dieWriting = [] {
        limitFileSize(100, BeyondLimit::ProcessDies);
        write(std::string(200, 'x'));
    };
    EXPECT_EXIT(dieWriting(), testing::KilledBySignal(SIGXFSZ), "");
    EXPECT_EQ(readFile(kPath), kOld);

    EXPECT_TRUE(write("new=2"));
    EXPECT_EQ(readFile(kPath), "new=2\n");
    EXPECT_THAT(files(), ElementsAre("test.ini"));
}

TEST_F(FileTest, OldFileMovesAsideWhereATakenNameIsRefused) {
    s_beforeRename = refuseTakenName;
    writeFile(std::string(kPath) + ".inidoc-old", "stale=0\n");
    EXPECT_TRUE(write("new=2"));
    EXPECT_EQ(readFile(kPath), "new=2\n");
    EXPECT_THAT(files(), ElementsAre("test.ini"));
}

TEST_F(FileTest, FailureOfAnyRenameLeavesTheOldFileInPlace) {
    for (const int failing : {1, 2, 3}) {
        s_beforeRename = [failing, count = 0](const char* target) mutable {
            return ++count == failing ? EIO : refuseTakenName(target);
        };
        EXPECT_FALSE(write("new=2")) << failing;
        EXPECT_EQ(readFile(kPath), kOld) << failing;
        EXPECT_THAT(files(), ElementsAre("test.ini")) << failing;
    }
    EXPECT_EQ(log.count("fsdevCommitDevice"), 0);
}

TEST_F(FileDeathTest, DeathWhileTheOldFileIsAsideLosesNothing) {
    const auto dieBetweenRenames = [] {
        s_beforeRename = [](const char* target) {
            return fs::exists(kPath) ? refuseTakenName(target) : std::raise(SIGKILL);
        };
        write("new=2");
    };
    EXPECT_EXIT(dieBetweenRenames(), testing::KilledBySignal(SIGKILL), "");
    EXPECT_EQ(parsed(), kOld);

    s_beforeRename = [](const char*) { return EIO; };
    EXPECT_FALSE(write("new=3"));
    EXPECT_EQ(parsed(), kOld);

    s_beforeRename = refuseTakenName;
    EXPECT_TRUE(write("new=4"));
    EXPECT_EQ(parsed(), "new=4\n");
    EXPECT_THAT(files(), ElementsAre("test.ini"));
}

} // namespace

extern "C" int __real_rename(const char* source, const char* target);

extern "C" int __wrap_rename(const char* source, const char* target) {
    if (const int error = s_beforeRename ? s_beforeRename(target) : 0) {
        errno = error;
        return -1;
    }
    return __real_rename(source, target);
}
