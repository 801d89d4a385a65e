// The real executable, worked by script: what is on the card and on the screen afterwards.
#include "child.hpp"

#include <support/card.hpp>
#include <support/pictures.hpp>

#include <gmock/gmock.h>

#include <fstream>
#include <thread>

#include <sys/stat.h>

namespace {

namespace fs = std::filesystem;
using host::Frame;

// The id has to match the section name in kGameSection, because the tests look for this title's
// clocks under that section.
const std::string kStartGame = "title 0100ABCD00000000 Game\n";
const std::string kGameSection = "\n[0100ABCD00000000]\n; Game\n";

const std::string kBoot = "boot\nwait open\nwait frames 2\n";
const std::string kHide = "home\nwait closed\n";
// The program is started with --skipCombo, so booting opens the overlay by itself. After a hide
// only the combination brings it back.
const std::string kReopen = "press L+DDOWN+RS\nwait open\nwait frames 7\n";

/// Presses each of the keys in turn, and waits until it has been dispatched and its effect drawn.
std::string click(std::initializer_list<const char*> keys) {
    // This only builds text, and nothing is pressed until the script is played. For {"DDOWN", "A"}
    // the result is "press DDOWN", "wait frames 2", "press A", "wait frames 2", one to a line.
    std::string script;
    for (const std::string key : keys)
        script += "press " + key + "\nwait frames 2\n";
    return script;
}

/// The pulsing border, whose colours nothing else on the screen has, turned to one fixed colour.
Frame withSteadyBorder(Frame frame) {
    // A pixel holds four bits each of red, green, blue and alpha, with red lowest. 0xFC82 is
    // opaque with blue 12, green 8 and red 2, which just meets the limits, so it becomes 0xFDB5.
    // The replacement meets them too, so a second pass changes nothing.
    for (u16& pixel : frame.pixels) {
        const int red = pixel & 0xF;
        const int green = pixel >> 4 & 0xF;
        const int blue = pixel >> 8 & 0xF;
        if (pixel >> 12 == 0xF && red >= 2 && red <= 8 && green >= 8 && blue >= 12)
            pixel = 0xFDB5;
    }
    return frame;
}

class ApplicationTest : public testing::Test {
protected:
    // An empty program file is enough for the module to count as installed. The tests about a
    // missing module remove it again.
    ApplicationTest() { writeFile(kModuleFile, ""); }

    static void play(const std::string& script) {
        const Outcome outcome = runScript(script);
        EXPECT_EQ(outcome.status, 0);
        EXPECT_EQ(outcome.output, "");
    }

    /// Plays `before`, runs `between` while the overlay waits, and plays `after`.
    static void play(const std::string& before, const std::function<void()>& between,
                     const std::string& after) {
        // A shot into a pipe holds the script up until somebody reads it.
        mkfifo("reached", 0600);
        // Two pipes are needed. Once "reached" has been read the script runs on, and it is
        // "resume" that holds it until `between` has returned, because only then does the thread
        // open that pipe for reading.
        mkfifo("resume", 0600);
        // The thread must be running before the script starts. It is joined when this function
        // returns, so the references it captured stay valid.
        const std::jthread meddler([&] {
            drain("reached");
            between();
            drain("resume");
        });
        play(before + "shot reached\nshot resume\n" + after);
    }

    static Frame shot(const fs::path& path) { return withSteadyBorder(loadPng(path)); }

    // The reference goes through the same border treatment as the shot, so neither picture depends
    // on the moment of the pulse at which it was taken.
    static testing::AssertionResult matchesReference(const std::string& name) {
        return samePicture(shot(name), shot(PICTURE_FOLDER "/" + name));
    }

    ScratchConsole console;

private:
    static void drain(const char* pipe) { std::ifstream(pipe).ignore(INT32_MAX); }
};

TEST_F(ApplicationTest, FirstSettingOverTheHomeMenuMakesFourLines) {
    // No title is started, so the clock belongs to the home menu. The first raise of an unset
    // clock gives 612, and the four after it climb to 1020. A and DRIGHT both raise.
    play(kBoot + click({"DDOWN", "A", "A", "A", "DRIGHT", "DRIGHT"}) + kHide);
    EXPECT_EQ(readFile(kConfigFile), "\n[0100000000001000]\n; Home Menu\ndocked_cpu=1020\n");
}

TEST_F(ApplicationTest, EveryWayOfLeavingStoresTheClocksAndNothingElseDoes) {
    // X lowers a clock, and from unset it goes to the highest value, here 1785. A then gives the
    // GPU its lowest, 76.
    const std::string change = kStartGame + kBoot + click({"DDOWN", "X", "DDOWN", "A"});
    for (const char* leave : {"press L+DDOWN+RS\nwait closed", "touch 448 100\nwait closed",
                              "home\nwait closed", "power\nwait closed", "press B\nwait exit"}) {
        // Each way of leaving starts from the same two other titles. They must come through
        // unchanged, with the new section after them.
        writeFile(kConfigFile, configOfTitles(2));
        play(change + leave);
        EXPECT_EQ(readFile(kConfigFile),
                  configOfTitles(2) + kGameSection + "docked_cpu=1785\ndocked_gpu=76\n")
            << leave;
    }

    fs::remove(kConfigFile);
    // Here the script ends with the change made and the overlay still open. As the file was
    // removed first, any write would show.
    play(change);
    EXPECT_EQ(readFile(kConfigFile), std::nullopt);
}

TEST_F(ApplicationTest, MainScreenAtTheTopAndScrolledToTheEnd) {
    const std::string config = kGameSection + "docked_cpu=1785\ndocked_gpu=921\ndocked_mem=1600\n"
                                              "handheld_cpu=1020\nhandheld_mem=1331\n";
    writeFile(kConfigFile, config);
    play(kStartGame + "module running\n" + kBoot + "shot top.png\n" +
         click({"DDOWN", "DDOWN", "DDOWN", "DDOWN", "DDOWN", "DDOWN"}) + "shot end.png\n" + kHide);
    EXPECT_TRUE(matchesReference("top.png"));
    EXPECT_TRUE(matchesReference("end.png"));
    // Nothing was changed on the screen, so hiding must leave the text exactly as it was.
    EXPECT_EQ(readFile(kConfigFile), config);
}

TEST_F(ApplicationTest, ReopeningShowsWhatTheFileNowHolds) {
    const std::string edited = kGameSection + "docked_cpu=1020\ndocked_gpu=999\n";
    // The first run stores a clock on hiding, and the edit then replaces the whole file. After
    // reopening, X must work from the edited 1020 and give 918, while 999 stays as it was written.
    play(
        kStartGame + kBoot + click({"DDOWN", "A"}) + kHide, [&] { writeFile(kConfigFile, edited); },
        kReopen + click({"X"}) + "shot reopened.png\n" + kHide);
    EXPECT_EQ(readFile(kConfigFile), kGameSection + "docked_cpu=918\ndocked_gpu=999\n");

    // A new process reads the stored file and moves to the CPU row. The pictures agree only if the
    // reopened overlay kept its focus there and shows the same values.
    play(kStartGame + kBoot + click({"DDOWN"}) + "shot fresh.png\n");
    EXPECT_TRUE(samePicture(shot("reopened.png"), shot("fresh.png")));
}

TEST_F(ApplicationTest, ClocksGoToTheTitleTheyWereReadFor) {
    writeFile(kConfigFile, "[0100EEEE00000000]\ndocked_cpu=1020\n");
    // The title changes while the overlay is open, so the 612 still goes to the first game. After
    // reopening, A raises the second title's 1020 to 1122, which is stored for it although no
    // title runs by then. That title was started without a name, so its id stands in the name
    // line.
    play(kStartGame + kBoot + click({"DDOWN", "A"}) + "title 0100EEEE00000000\n" + kHide + kReopen +
         click({"A"}) + "title none\npress B\nwait exit\n");
    EXPECT_EQ(readFile(kConfigFile), "\n[0100EEEE00000000]\n; 0100EEEE00000000\ndocked_cpu=1122\n" +
                                         kGameSection + "docked_cpu=612\n");
}

TEST_F(ApplicationTest, SwitchStartsAndStopsTheModuleWithItsBootFlag) {
    play(
        kBoot + "shot off.png\n" + click({"A"}) + "shot on.png\n",
        [] { EXPECT_EQ(readFile(kBootFlag), ""); },
        click({"A"}) + "shot off-again.png\n" + kHide + "module running\n" + kReopen +
            "shot started-elsewhere.png\n");
    // The module is running at the end, but it was started by the script and not by the switch, so
    // there is no flag.
    EXPECT_EQ(readFile(kBootFlag), std::nullopt);
    EXPECT_FALSE(shot("on.png").pixels == shot("off.png").pixels);
    EXPECT_TRUE(samePicture(shot("off-again.png"), shot("off.png")));
    EXPECT_TRUE(samePicture(shot("started-elsewhere.png"), shot("on.png")));
}

TEST_F(ApplicationTest, SwitchShowsTheRealStateWhenAStartFails) {
    // The second A is pressed while the switch still shows off, though the module already runs.
    // The switch turns on, yet no flag is written, as the press started nothing.
    play("module broken\n" + kBoot + "shot off.png\n" + click({"A"}) + "shot refused.png\n" +
         "module running\n" + click({"A"}) + "shot already-running.png\n");
    EXPECT_TRUE(samePicture(shot("refused.png"), shot("off.png")));
    EXPECT_FALSE(shot("already-running.png").pixels == shot("off.png").pixels);
    EXPECT_EQ(readFile(kBootFlag), std::nullopt);
}

TEST_F(ApplicationTest, WithoutTheModuleItWarnsAndEndsOnAHide) {
    fs::remove(kModuleFile);
    // The first hide finds the module running, so the process lives on, but the warning stays. The
    // second finds it stopped and ends the process.
    play(kBoot + click({"A", "DDOWN"}) + "module running\n" + kHide + kReopen +
         "shot warning.png\nmodule stopped\npower\nwait exit\n");
    EXPECT_TRUE(matchesReference("warning.png"));
    EXPECT_TRUE(fs::is_empty("sdmc:/config"));
}

TEST_F(ApplicationTest, ModuleThatBecomesUnusableEndsTheProcessWithNothingStored) {
    fs::remove(kModuleFile);
    // A running module is usable even without its program file, so the clock can be changed. Once
    // it stops, hiding ends the process and the change is dropped.
    play(kStartGame + "module running\n" + kBoot + click({"DDOWN", "A"}) +
         "module stopped\nhome\nwait exit\n");
    EXPECT_TRUE(fs::is_empty("sdmc:/config"));
}

} // namespace
