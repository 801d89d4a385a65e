// The real executable in its real window, worked with real key and mouse events.
#include "child.hpp"

#include <support/card.hpp>

#include <host/console.hpp>

#include <gmock/gmock.h>

#include <fstream>
#include <thread>

namespace {

constexpr int kScreenWidth = 1280;
constexpr int kScreenHeight = 720;
constexpr u32 kBackdrop = 0x3C648C;
constexpr u32 kBlack = 0x000000;

/// The colour of a pixel of the X server's screen, which the server keeps at the end of a file.
u32 pixelAt(int x, int y) {
    std::ifstream screen("Xvfb_screen0", std::ios::binary);
    screen.seekg(std::streamoff{(y - kScreenHeight) * kScreenWidth + x} * 4, std::ios::end);
    u32 pixel = 0;
    screen.read(reinterpret_cast<char*>(&pixel), sizeof pixel);
    return pixel & 0xFFFFFF;
}

/// The screen is black until the window has been painted, down to its last row.
bool windowIsUp() {
    return pixelAt(kScreenWidth - 1, kScreenHeight - 1) == kBackdrop;
}

bool rowIsFocused(int row) {
    return pixelAt(45, 185 + 72 * row) == kBlack;
}

bool panelIsHidden() {
    return pixelAt(5, 5) == kBackdrop;
}

/// Whether there is ink where only a value of several digits reaches, in the focused second row.
bool showsLongValue() {
    for (int x = 340; x < 364; ++x)
        if (pixelAt(x, 286) != kBlack)
            return true;
    return false;
}

/// The X server announces nothing, so this one has to poll.
bool eventually(const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + 3 * host::kPatience;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
}

class WindowTest : public testing::Test {
protected:
    /// Opens the overlay with the combination and raises the docked CPU clock.
    void SetUp() override {
        // Without its program file the module is usable only if the flag has started it.
        writeFile(kBootFlag, "");

        // The server writes its number when it is ready, possibly after some warnings.
        std::string number = server.readLine();
        while (!number.empty() && !std::isdigit(number.front()))
            number = server.readLine();
        display = "DISPLAY=:" + number;

        // Left to look for a desktop's message bus, the D-Bus library leaks when it finds none.
        overlay.emplace(
            std::vector<std::string>{display, "DBUS_SESSION_BUS_ADDRESS=disabled:", kOverlay});
        ASSERT_TRUE(eventually(windowIsUp));
        send({"search", "--name", "hzctl-Overlay", "windowfocus", "--sync"});
        send({"key", "l+s+Down"});
        ASSERT_TRUE(eventually([] { return rowIsFocused(0); }));
        EXPECT_THAT(pixelAt(5, 5), testing::AllOf(testing::Ne(kBackdrop), testing::Ne(kBlack)))
            << "the backdrop shows through the panel";

        send({"key", "Down"});
        ASSERT_TRUE(eventually([] { return rowIsFocused(1) && !showsLongValue(); }));
        send({"key", "Right"});
        ASSERT_TRUE(eventually(showsLongValue));
    }

    void send(std::vector<std::string> events) const {
        events.insert(events.begin(), {display, "xdotool"});
        const Outcome outcome = Child(events).finish();
        EXPECT_EQ(outcome.status, 0) << outcome.output;
    }

    static bool clockIsStored() {
        return readFile(kConfigFile) == "\n[0100123400AB0000]\n; Sample Game\ndocked_cpu=612\n";
    }

    ScratchConsole console;
    Child server{{"Xvfb", "-displayfd", "1", "-fbdir", ".", "-noreset", "-nolisten", "tcp",
                  "-screen", "0", "1280x720x24"}};
    std::string display;
    std::optional<Child> overlay;
};

TEST_F(WindowTest, BStoresTheClockAndEndsTheProgram) {
    send({"key", "b"});
    const Outcome outcome = overlay->finish();
    EXPECT_EQ(outcome.status, 0) << outcome.output;
    EXPECT_THAT(outcome.output, testing::ContainsRegex("DDOWN +Down")) << "the key map";
    EXPECT_TRUE(clockIsStored());
}

TEST_F(WindowTest, ClickBesideThePanelStoresTheClockAndHides) {
    send({"mousemove", "800", "300", "click", "1"});
    EXPECT_TRUE(eventually([] { return panelIsHidden() && clockIsStored(); }));
}

TEST_F(WindowTest, HomeKeyStoresTheClockAndHides) {
    send({"key", "h"});
    EXPECT_TRUE(eventually([] { return panelIsHidden() && clockIsStored(); }));
}

} // namespace
