// The clock rows and their round trip through the configuration file.
#include <support/card.hpp>
#include <support/services.hpp>

#include <elements/HzcConfigListItem.hpp>

#include <host/console.hpp>

#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;

constexpr u64 kGame = 0x0100ABCD00000000;
// formatProgramId puts one 0 before the fifteen significant digits of kGame, which gives these
// sixteen. The writer sets an empty line before a section, even at the top of the file.
const std::string kHeader = "\n[0100ABCD00000000]\n";
const std::string kSection = kHeader + "; Game\n";

class ConfigurationTest : public testing::Test {
protected:
    ConfigurationTest() { host::startTitle(kGame, "Game"); }

    /// Loads the docked CPU row, presses `keys` on it, and lets it store itself. Returns what it
    /// showed at first.
    static std::string visit(
        const std::vector<u64>& keys, const std::function<void()>& meanwhile = [] {}) {
        // The row stores itself in its destructor, so that happens after `shown` has been filled
        // and before the caller looks at the file.
        HzcConfigListItem row("label", CPUClocks, 0, "docked_cpu");
        row.load(kGame);
        std::string shown = CPUClocks.at(row.getCurValue());
        for (const u64 key : keys)
            row.onClick(key);
        // Falls between the load and the store, so a test can change the card under a row that has
        // already read it.
        meanwhile();
        return shown;
    }

    ScratchConsole console;
    ApplicationServices services;
};

TEST(ValueRowTest, StepsOneAtATimeAndWraps) {
    constexpr u64 kLeftStickLeft = 0x10000;
    constexpr u64 kLeftStickRight = 0x40000;
    // Each entry starts from where the last one left the row. X at 0 wraps back to 2, A at 2 wraps
    // on to 0, and A with X at 1 makes a single step to 2.
    const std::pair<u64, s32> steps[] = {
        {KEY_X, 2},           {KEY_A, 0},     {KEY_DRIGHT, 1},
        {KEY_A | KEY_X, 2},   {KEY_DLEFT, 1}, {kLeftStickRight, 1},
        {KEY_B | KEY_DUP, 1}, {0, 1},         {kLeftStickLeft, 0},
    };
    ValueListItem row("label", {"a", "b", "c"}, 0, "");
    for (const auto& [keys, position] : steps) {
        const bool moves = position != row.getCurValue();
        EXPECT_EQ(row.onClick(keys), moves) << keys;
        EXPECT_EQ(row.getCurValue(), position) << keys;
    }
    // With one value a step wraps onto itself, so the click reports no change.
    EXPECT_FALSE(ValueListItem("label", {"only"}, 0, "").onClick(KEY_A));
}

TEST_F(ConfigurationTest, RowChangesItsOwnKeyAndNothingElse) {
    // Each case compares the whole file, so a change to a foreign section or key shows up too.
    // 1963 is not in CPUClocks: getConfigValuePos then gives position 0 with `understood` false,
    // and the text may go only once the row is stepped. X at 0 wraps to the last clock, 1785.
    const struct {
        const char* about;
        std::string before;
        std::string shown;
        std::vector<u64> keys;
        std::string after;
    } cases[] = {
        {"a section is made even for 0", "", "0", {}, kSection},
        {"a new section goes last, and the rest is normalised",
         "top = 1\r\n[other]\r\n#note\r\ndocked_cpu = 714\r\n{caption}",
         "0",
         {KEY_X},
         "top=1\n\n[other]\n# note\ndocked_cpu=714\n\n{caption}\n" + kSection +
             "docked_cpu=1785\n"},
        {"a key keeps its place",
         kSection + "docked_cpu=612\nother=1\n",
         "612",
         {KEY_A},
         kSection + "docked_cpu=714\nother=1\n"},
        {"the section and the name have no case",
         "[0100abcd00000000]\ndocked_cpu=612\n; GAME",
         "612",
         {},
         "\n[0100abcd00000000]\ndocked_cpu=612\n; GAME\n"},
        {"a key has",
         kSection + "DOCKED_CPU=714\n",
         "0",
         {KEY_A},
         kSection + "DOCKED_CPU=714\ndocked_cpu=612\n"},
        {"an old name stays", kHeader + "; Old\n# Game\n", "0", {}, kSection + "; Old\n# Game\n"},
        {"the first of two keys counts",
         kSection + "docked_cpu=612\ndocked_cpu=918\n",
         "612",
         {KEY_A},
         kSection + "docked_cpu=714\ndocked_cpu=918\n"},
        {"0 removes both",
         kSection + "docked_cpu=612\nother=1\ndocked_cpu=918\n",
         "612",
         {KEY_X},
         kSection + "other=1\n"},
        {"a stored 0 goes", kSection + "docked_cpu=0\n", "0", {}, kSection},
        {"a hand-typed value stays",
         kSection + "docked_cpu=1963\n",
         "0",
         {KEY_Y, KEY_DDOWN},
         kSection + "docked_cpu=1963\n"},
        {"until the row is stepped",
         kSection + "docked_cpu=1963\n",
         "0",
         {KEY_A},
         kSection + "docked_cpu=612\n"},
        {"even back to 0", kSection + "docked_cpu=1963\n", "0", {KEY_A, KEY_X}, kSection},
        {"a caption or comment is no section",
         "{0100ABCD00000000}\n; 0100ABCD00000000" + kSection + "docked_cpu=612\n",
         "612",
         {KEY_A},
         "\n{0100ABCD00000000}\n\n; 0100ABCD00000000\n" + kSection + "docked_cpu=714\n"},
    };
    for (const auto& [about, before, shown, keys, after] : cases) {
        writeFile(kConfigFile, before);
        EXPECT_EQ(visit(keys), shown) << about;
        EXPECT_EQ(readFile(kConfigFile), after) << about;
    }
}

TEST_F(ConfigurationTest, LoadingAgainForgetsEarlierSteps) {
    HzcConfigListItem row("label", CPUClocks, 0, "docked_cpu");
    row.load(kGame);
    row.onClick(KEY_A);
    writeFile(kConfigFile, kSection + "docked_cpu=1963\n");
    // The second load has to drop both the 612 and the fact that the row was stepped; otherwise
    // the store would replace 1963.
    row.load(kGame);
    row.store();
    EXPECT_EQ(readFile(kConfigFile), kSection + "docked_cpu=1963\n");
}

TEST_F(ConfigurationTest, RowThatCouldNotBeReadLeavesItsKeyAlone) {
    const std::string text = kSection + "docked_cpu=1020\n";
    // A folder in the file's place makes the parse fail. The row then shows 0, and storing that as
    // a choice would run removeKey on the 1020 that has become readable meanwhile.
    fs::create_directories(kConfigFile);
    const auto becomeReadable = [&] {
        fs::remove(kConfigFile);
        writeFile(kConfigFile, text);
    };
    EXPECT_EQ(visit({}, becomeReadable), "0");
    EXPECT_EQ(readFile(kConfigFile), text);
}

TEST_F(ConfigurationTest, OnlyAStoreCreatesAndOnlyTheLastFolderLevel) {
    visit({KEY_A}, [] { EXPECT_TRUE(fs::is_empty("sdmc:/config")); });
    EXPECT_EQ(readFile(kConfigFile), kSection + "docked_cpu=612\n");

    // createFile makes just the last level with mkdir. Without /config that fails, the file can't
    // be opened, and the store gives up with the card still empty.
    fs::remove_all("sdmc:/config");
    visit({KEY_A});
    EXPECT_TRUE(fs::is_empty("sdmc:"));
}

TEST_F(ConfigurationTest, StoreTakesUpTheCopyThatAnInterruptedWriteLeftAside) {
    // With just the copy there, parseFile must not report the file as absent, or
    // ChangeConfiguration would create an empty one that hides the two titles.
    writeFile(kConfigFile + ".inidoc-old", configOfTitles(2));
    visit({});
    EXPECT_EQ(readFile(kConfigFile), configOfTitles(2) + kSection);
}

TEST_F(ConfigurationTest, TitleNameStaysOneCommentHoweverOftenItIsStored) {
    const std::pair<const char*, const char*> names[] = {
        {"Evil\n[0100000000001000]\r\ndocked_cpu=1785",
         "; Evil [0100000000001000]  docked_cpu=1785\n"},
        {" \tPadded\n", "; Padded\n"},
        {" ", "; \n"},
    };
    for (const auto& [name, comment] : names) {
        fs::remove(kConfigFile);
        host::startTitle(kGame, name);
        visit({});
        // The second store has to find the comment of the first. An untrimmed name would read back
        // changed, be missed, and gain another comment.
        visit({});
        EXPECT_EQ(readFile(kConfigFile), kHeader + comment);
    }
}

} // namespace
