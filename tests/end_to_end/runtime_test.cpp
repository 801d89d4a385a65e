// The host's runtime and its script, seen from outside the process.
#include "child.hpp"

#include <support/card.hpp>
#include <support/pictures.hpp>

#include <gmock/gmock.h>

namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::StartsWith;

const std::string kProbe = BUILD_FOLDER "/runtime-probe";

class RuntimeTest : public testing::Test {
protected:
    ScratchConsole console;
};

TEST_F(RuntimeTest, HooksSurroundTheStaticsAndTheStatusIsTheProgramsOwn) {
    const Outcome outcome = runScript("boot\npress A\nhome\nwait exit\n", {kProbe});
    // The static object is built after __appInit and destroyed before __appExit, so the hooks may
    // not rely on it.
    EXPECT_EQ(outcome.output, "init\nconstructor\nmain\ndestructor\nexit\n");
    EXPECT_EQ(outcome.status, 7);
}

TEST_F(RuntimeTest, MalformedLineIsReportedBeforeAnythingStarts) {
    for (const char* line :
         {"jump", "boot", "title", "title xyz", "title 10000000000000000", "module on", "press",
          "press A+", "press A+FOO", "press A B", "touch 1", "touch -1 2", "wait", "wait long",
          "wait frames 2x", "sleep", "shot", "home now"}) {
        // The tested line is the fourth, after a comment, a boot and an empty line, the first two
        // ending in a carriage return as well. "boot" is in the list because a second one is an
        // error, and the long title id has 17 hexadecimal digits, one more than 64 bits hold.
        const Outcome outcome = runScript(std::string("# comment\r\nboot\r\n\n") + line, {kProbe});
        // The whole output has to match, so a single line from the probe, such as "init", would
        // fail this.
        EXPECT_THAT(outcome.output, testing::MatchesRegex("test.script:4: [^\n]+\n")) << line;
        EXPECT_EQ(outcome.status, 2) << line;
    }
    EXPECT_THAT(runScript("press A\nboot", {kProbe}).output, StartsWith("test.script:1: "));
}

TEST_F(RuntimeTest, UnreadableScriptIsReported) {
    for (const std::string path : {"missing", "sdmc:"}) {
        // Child is used directly because runScript would write a script and name that one instead.
        const Outcome outcome = Child({"HZCTL_SCRIPT=" + path, kProbe}).finish();
        EXPECT_EQ(outcome.output, path + ":1: cannot read the script\n");
        EXPECT_EQ(outcome.status, 2);
    }
}

TEST_F(RuntimeTest, WaitThatIsNeverMetGivesUp) {
    // Without --skipCombo and without the combination nothing opens the overlay, so the second
    // line waits in vain.
    const Outcome outcome = runScript("boot\nwait open\n", {kOverlay});
    EXPECT_THAT(outcome.output, StartsWith("test.script:2: gave up"));
    EXPECT_EQ(outcome.status, 2);
}

TEST_F(RuntimeTest, WithNeitherDisplayNorScriptItSaysSo) {
    const Outcome outcome = Child({kOverlay}).finish();
    EXPECT_THAT(outcome.output, HasSubstr("no display"));
    EXPECT_EQ(outcome.status, 2);
}

TEST_F(RuntimeTest, CardIsInTheConsoleFolderAndShotsAreWhereTheProgramStarted) {
    fs::create_directories("elsewhere/sdmc:/config");
    // Only the card moves with HZCTL_CONSOLE. The script is still read from the current folder,
    // and the shot lands there too. It is taken after the exit and must equal an empty frame.
    const Outcome outcome =
        runScript("module running\nboot\nwait open\nwait frames 2\npress B\nwait exit\n"
                  "shot last frame.png\n",
                  {"HZCTL_CONSOLE=elsewhere", kOverlay, "--skipCombo"});
    ASSERT_EQ(outcome.status, 0) << outcome.output;
    EXPECT_TRUE(fs::exists("elsewhere/" + kConfigFile));
    EXPECT_TRUE(samePicture(loadPng("last frame.png"), {}));
}

TEST_F(RuntimeTest, FontThatIsMissingOrDoesNotLoadIsFatal) {
    // The copy runs in a folder that has no icons.ttf at first. The later cases put unusable ones
    // there.
    fs::copy_file(kOverlay, "overlay");
    const auto expectFatal = [](const char* about) {
        const Outcome outcome = runScript("boot\nwait frames 2\n", {"./overlay", "--skipCombo"});
        EXPECT_THAT(outcome.output, StartsWith("fatal error 0x")) << about;
        EXPECT_EQ(outcome.status, 1) << about;
    };
    expectFatal("missing");
    writeFile("icons.ttf", "this is no font at all");
    expectFatal("no font offset");
    // The length is given because the text begins with a zero byte, at which a plain literal would
    // end.
    writeFile("icons.ttf", std::string("\0\1\0\0\0\0\0\0\0\0\0\0", 12));
    expectFatal("no tables");
}

} // namespace
