/*
 * Checks the functions of Utils::hzc against a simulated console. The fixture's tests arrange
 * processes, titles and files there, call a function, and compare its result or the boot flag on
 * the card. The services have to be open for the queries to answer; to reach the fallbacks, a test
 * closes one or makes a call fail. The clock tables need no console, so their test does without
 * the fixture.
 */
#include <support/call_log.hpp>
#include <support/card.hpp>
#include <support/services.hpp>

#include <Utils/hzc.hpp>

#include <gtest/gtest.h>

namespace {

using namespace Utils::hzc;

constexpr u64 kGame = 0x0100ABCD00000000;

class ModuleTest : public testing::Test {
protected:
    ScratchConsole console;
    ApplicationServices services;
    CallLog log;
};

TEST(ClockTableTest, OffersExactlyTheClocksThatTheModuleKnows) {
    EXPECT_EQ(CPUClocks, (Texts{"0", "612", "714", "816", "918", "1020", "1122", "1224", "1326",
                                "1428", "1581", "1683", "1785"}));
    EXPECT_EQ(GPUClocks, (Texts{"0", "76", "153", "230", "307", "384", "460", "537", "614", "691",
                                "768", "844", "921"}));
    EXPECT_EQ(MEMClocks, (Texts{"0", "665", "800", "1065", "1331", "1600"}));
}

TEST_F(ModuleTest, StateFollowsTheProcessAndThenTheProgramFile) {
    const auto states = [] {
        std::vector<HzcState> found;
        host::setModuleState(host::ModuleState::Stopped);
        found.push_back(getHzcState());
        // With a process id of 0 the query is answered, yet nothing runs. The program file then
        // decides between NotFound and Error.
        host::addProcess(hzctlTid, 0);
        found.push_back(getHzcState());
        host::setModuleState(host::ModuleState::Running);
        found.push_back(getHzcState());
        return found;
    };
    using enum HzcState;
    EXPECT_EQ(states(), (std::vector{NotFound, NotFound, Enabled}));

    const std::filesystem::path file = kModuleFile;
    create_directories(file.parent_path());
    // The link points at itself, so stat fails although the name exists, and that counts as
    // NotFound too.
    create_symlink(file.filename(), file);
    EXPECT_EQ(states(), (std::vector{NotFound, NotFound, Enabled})) << "the status query fails";

    remove(file);
    create_directory(file);
    EXPECT_EQ(states(), (std::vector{Disabled, Error, Enabled})) << "even a folder counts";
}

TEST_F(ModuleTest, BootFlagChangesOnlyWhenTheProcessDoes) {
    // Without the program file nothing can be launched, and nothing runs that could be stopped, so
    // both calls fail before they reach the flag. The later launch opens it with "w", which
    // empties it.
    writeFile(kBootFlag, "left over");
    EXPECT_FALSE(ToggleHzcModule(true));
    EXPECT_FALSE(ToggleHzcModule(false));
    EXPECT_EQ(readFile(kBootFlag), "left over");

    writeFile(kModuleFile, "");
    EXPECT_TRUE(ToggleHzcModule(true));
    EXPECT_EQ(getHzcState(), HzcState::Enabled);
    EXPECT_EQ(readFile(kBootFlag), "");

    EXPECT_TRUE(ToggleHzcModule(false));
    EXPECT_EQ(getHzcState(), HzcState::Disabled);
    EXPECT_EQ(readFile(kBootFlag), std::nullopt);
}

TEST_F(ModuleTest, HomeMenuStandsInForATitleThatCannotBeFound) {
    EXPECT_EQ(getCurrentProgramId(), host::kHomeMenuId);
    EXPECT_EQ(getProgramName(host::kHomeMenuId), "Home Menu");
    EXPECT_EQ(log.count("nsGetApplicationControlData"), 0);

    host::startTitle(kGame, "Game");
    EXPECT_EQ(getCurrentProgramId(), kGame);
    // The application's process is still found, but not the program it belongs to, and half an
    // answer counts as none.
    pminfoExit();
    EXPECT_EQ(getCurrentProgramId(), host::kHomeMenuId);
}

TEST_F(ModuleTest, NameFallsBackToTheIdInHexadecimal) {
    // The 600 characters overfill the name's field, which leaves no terminator, so the copy ends
    // with the array at 512. An id gets one 0 and then its significant digits: 0x123 gives 0123,
    // and the largest id gives seventeen characters.
    const struct {
        u64 id;
        std::optional<std::string> given;
        std::string shown;
    } cases[] = {
        {kGame, "Gamé", "Gamé"},
        {kGame, std::string(600, 'x'), std::string(512, 'x')},
        {kGame, "", "0100ABCD00000000"},
        {kGame, std::nullopt, "0100ABCD00000000"},
        {0, std::nullopt, "00"},
        {0x123, std::nullopt, "0123"},
        {UINT64_MAX, std::nullopt, "0FFFFFFFFFFFFFFFF"},
    };
    for (const auto& [id, given, shown] : cases) {
        host::startTitle(id, given);
        EXPECT_EQ(getProgramName(id), shown);
    }

    host::startTitle(kGame, "Game");
    log.fail("nacpGetLanguageEntry");
    EXPECT_EQ(getProgramName(kGame), "0100ABCD00000000");
}

} // namespace
