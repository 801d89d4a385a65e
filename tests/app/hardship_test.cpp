// The real application, in this process, under races, a full card and sudden death.
#include <support/call_log.hpp>
#include <support/card.hpp>
#include <support/program.hpp>

#include <gmock/gmock.h>

#include <csignal>
#include <random>

namespace {

using host::Button;
using testing::ElementsAre;

constexpr u64 kGame = 0x0100ABCD00000000;
constexpr const char* kKeys[] = {"docked_cpu",   "docked_gpu",   "docked_mem",
                                 "handheld_cpu", "handheld_gpu", "handheld_mem"};

/// The game's section: the first `raised` clocks are at their second step, the rest at their first.
std::string gameSection(int raised) {
    // Indexed by kind and then by step: row % 3 picks CPU, GPU or MEM, and row < raised picks the
    // column. gameSection(1) has docked_cpu=714 and the first step everywhere else.
    constexpr const char* kSteps[3][2] = {{"612", "714"}, {"76", "153"}, {"665", "800"}};
    std::string text = "\n[0100ABCD00000000]\n; Game\n";
    for (int row = 0; row < 6; ++row)
        text += std::string(kKeys[row]) + '=' + kSteps[row % 3][row < raised] + '\n';
    return text;
}

class HardshipTest : public testing::Test {
protected:
    HardshipTest() {
        // With the program file there and no process, getHzcState gives Disabled instead of
        // NotFound.
        writeFile(kModuleFile, "");
        writeFile(kConfigFile, gameSection(0) + others);
        host::startTitle(kGame, "Game");
    }

    /// Opens the overlay, raises all six clocks, hides it and exits. For a child process.
    static void raiseAllAndHide() {
        const Program program(hzctlMain, {"--skipCombo"});
        awaitOpen();
        for (int row = 0; row < 6; ++row) {
            // The focus starts on the switch, so Down comes before A: the first pair raises
            // docked_cpu, the last handheld_mem.
            for (const u64 key : {KEY_DDOWN, KEY_A}) {
                awaitFrames(2);
                program.press(key);
            }
        }
        awaitFrames(2);
        program.press(kCombo);
        awaitClosed();
        // Leaves without destroying the program, so the rows don't store themselves again at
        // teardown, and the file shows the work of the hide alone.
        std::_Exit(0);
    }

    ScratchConsole console;
    const std::string others = configOfTitles(20);
};

using HardshipDeathTest = HardshipTest;

TEST_F(HardshipDeathTest, FullCardKeepsEverySetting) {
    // The file can't grow, and only the two GPU clocks gain a digit.
    const auto run = [&] {
        // Set in the child, so the process that runs the tests keeps its own limit.
        limitFileSize(gameSection(0).size() + others.size(), BeyondLimit::WriteFails);
        raiseAllAndHide();
    };
    EXPECT_EXIT(run(), testing::ExitedWithCode(0), "");
    // A store that fails leaves the old file whole and doesn't stop those after it: 76 to 153
    // needs one byte too many, then 665 to 800 fits again.
    EXPECT_EQ(readFile(kConfigFile), "\n[0100ABCD00000000]\n; Game\n"
                                     "docked_cpu=714\ndocked_gpu=76\ndocked_mem=800\n"
                                     "handheld_cpu=714\nhandheld_gpu=76\nhandheld_mem=800\n" +
                                         others);
}

TEST_F(HardshipDeathTest, DeathInsideAWriteKeepsEverySetting) {
    // The second store is the first to make the file longer.
    const auto run = [&] {
        limitFileSize(gameSection(0).size() + others.size(), BeyondLimit::ProcessDies);
        raiseAllAndHide();
    };
    // The system sends SIGXFSZ for a write beyond the limit. By then docked_cpu is stored and
    // docked_gpu is under way, so the file must equal gameSection(1).
    EXPECT_EXIT(run(), testing::KilledBySignal(SIGXFSZ), "");
    EXPECT_EQ(readFile(kConfigFile), gameSection(1) + others);
}

TEST_F(HardshipDeathTest, DeathBetweenStoresKeepsThoseBeforeItInRowOrder) {
    for (const int stores : {2, 5}) {
        writeFile(kConfigFile, gameSection(0) + others);
        const auto run = [&] {
            CallLog log;
            log.intercept("fsdevCommitDevice", [&] {
                // The current call is already counted, and its store is already in the file: with
                // 2, docked_cpu and docked_gpu are raised and the other four are not. SIGKILL
                // can't be caught, so nothing is tidied up afterwards.
                return int(log.count("fsdevCommitDevice")) == stores ? std::raise(SIGKILL) : 0;
            });
            raiseAllAndHide();
        };
        EXPECT_EXIT(run(), testing::KilledBySignal(SIGKILL), "");
        EXPECT_EQ(readFile(kConfigFile), gameSection(stores) + others);
    }
}

TEST_F(HardshipTest, BStoresEachRowOnceWhileTheServicesAreOpenAndALateHideNothing) {
    CallLog log;
    // Presses HOME within each commit, which asks for a hide while the rows are still being
    // stored.
    log.intercept("fsdevCommitDevice", [] {
        pressWatched(Button::Home);
        return 0;
    });
    {
        const Program program(hzctlMain, {"--skipCombo"});
        awaitOpen();
        awaitFrames(2);
        program.press(KEY_B);
    }
    const char* commit = "fsdevCommitDevice";
    // One commit for each of the six clock rows, all before the exits, since getProgramName needs
    // ns for the name comment. A hide that stored the rows again would add commits.
    EXPECT_THAT(log.matching({commit, "pmshell", "nsInit", "nsExit", "pminfoInit", "pminfoExit"}),
                ElementsAre("pmshellInitialize", "nsInitialize", "pminfoInitialize", commit, commit,
                            commit, commit, commit, commit, "pmshellExit", "nsExit", "pminfoExit"));
}

TEST_F(HardshipTest, SwitchStaysOnWhenTheModuleWillNotStop) {
    host::setModuleState(host::ModuleState::Running);
    CallLog log;
    log.fail("pmshellTerminateProgram");
    {
        const Program program(hzctlMain, {"--skipCombo"});
        awaitOpen();
        // After a failed stop the listener shows the real state again, so the switch is back on
        // for the second A. Had it stayed off, that press would have tried to launch the module.
        for (const u64 key : {KEY_A, KEY_A, KEY_B}) {
            awaitFrames(2);
            program.press(key);
        }
    }
    EXPECT_EQ(log.count("pmshellTerminateProgram"), 2);
    EXPECT_EQ(log.count("pmshellLaunchProgram"), 0);
}

constexpr u64 kPlayed[] = {kGame, 0x0100ABCD00010000, host::kHomeMenuId};

/// One thread of the storm: it does things at random moments until the program has ended.
void rage(const Program& program, unsigned seed) {
    constexpr int kActs = 60;
    constexpr u64 kPressed[] = {KEY_A, KEY_X, KEY_DRIGHT, KEY_DUP, KEY_DDOWN, KEY_DDOWN};
    std::mt19937 random(seed);

    for (int act = 0; act < kActs && !program.ended(); ++act) {
        // Half of the rolls press a key. Only 19 stands for B, and it does nothing up to act 30,
        // so no thread asks the program to end in its first half.
        const unsigned roll = random() % 20;
        if (roll < 10)
            host::queueInput(host::Input::holding(kPressed[random() % std::size(kPressed)]));
        else if (roll < 13)
            host::queueInput(host::Input::holding(kCombo));
        else if (roll < 15)
            host::queueInput(host::Input::touching(random() % 640, 300));
        else if (roll < 16)
            host::pressButton(random() % 2 ? Button::Home : Button::Power);
        else if (roll < 18)
            host::startTitle(kPlayed[random() % std::size(kPlayed)], "Game");
        else if (roll < 19)
            host::stopTitle();
        else if (act > kActs / 2)
            host::queueInput(host::Input::holding(KEY_B));

        // An ended program scans no more input, hence the second condition.
        await("the input scan", [&] { return host::allInputScanned() || program.ended(); });
        std::this_thread::sleep_for(std::chrono::microseconds(random() % 20'000));
    }
}

TEST_F(HardshipTest, StormOfInputEndsCleanlyAndTouchesNoOtherTitle) {
    constexpr unsigned kRuns = 5;
    constexpr unsigned kThreads = 3;
    writeFile(kConfigFile, others);

    for (unsigned run = 0; run < kRuns; ++run) {
        host::reset();
        host::setDisplayMode(host::DisplayMode::Unpaced);
        const Program program(hzctlMain, {"--skipCombo"});
        {
            // The threads hold a reference to `program`; they are joined at the end of this block,
            // while it still exists. Their seeds run from 0 to 14 over the five runs, without
            // repeats.
            std::jthread storm[kThreads];
            for (unsigned i = 0; i < kThreads; ++i)
                storm[i] = std::jthread(rage, std::cref(program), run * kThreads + i);
        }

        // However the storm has left the overlay, it must still hide, open and end.
        await("HOME to give the input back", [&] {
            host::pressButton(Button::Home);
            return !overlayHasInput();
        });
        // B needs an overlay that has the input; without it, the combo is pressed to open the
        // overlay first.
        for (int attempt = 0; attempt < 100 && !program.ended(); ++attempt)
            program.press(overlayHasInput() ? u64{KEY_B} : kCombo);
        await("B to end the program", [&] { return program.ended(); });

        for (const u64 programId : kPlayed)
            EXPECT_TRUE(host::receivesInput(programId));
        // New sections go at the end, so the other titles must still stand unchanged in front,
        // with at least one new section after them.
        EXPECT_THAT(readFile(kConfigFile).value_or(""), testing::StartsWith(others + "\n["));
    }
}

} // namespace
