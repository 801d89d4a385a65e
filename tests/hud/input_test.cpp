// The poller, the launch combination, the two button watchers and the input focus.
#include "fixture.hpp"

#include <hud/impl/overlay_settings.hpp>

namespace {

using host::Button;
using testing::Contains;
using testing::ElementsAre;

using InputTest = LoopFixture;

// The default goes in first, so a result of kCombo means that parsing left it alone, while 0 means
// that the file was read and named no keys.
u64 comboFromCard() {
    u64 combo = kCombo;
    hud::impl::parseOverlaySettings(combo);
    return combo;
}

TEST_F(InputTest, CombinationIsWhatTheFileNames) {
    // The first usable key_combo in the section wins, and a value with a second equals sign is
    // passed over, so A=B followed by X gives 0x4. Unknown and empty names are skipped, which
    // leaves 0x40 + 0x80 = 0xC0 of L+FOO++R+. Key names may be in either case, but the section and
    // the setting may not. A header with something after it is no header, so [other];note does not
    // end the section before it.
    const std::pair<const char*, u64> cases[] = {
        {"[overlays]\nkey_combo=ZL+ZR\n", 0x300},
        {" [ overlays ]\r\n\tkey_combo = z l + zr\r\n", 0x300},
        {"\xEF\xBB\xBF[overlays]\nkey_combo=ZL+ZR\n", 0x300},
        {"[overlays]\nkey_combo=A+B+X+Y+LS+RS+L+R", 0xFF},
        {"[overlays]\nkey_combo=PLUS+MINUS+DLEFT+DUP+DRIGHT+DDOWN", 0xFC00},
        {"[overlays]\nkey_combo=SL", 0x5000000},
        {"[overlays]\nkey_combo=SR", 0xA000000},
        {"[overlays]\nkey_combo=L+FOO++R+", 0xC0},
        {"[overlays]\nkey_combo=A\nkey_combo=B", 0x1},
        {"[overlays]\n[other]\nkey_combo=A\n[overlays]\nkey_combo=B", 0x2},
        {"[overlays]\nkey_combo=A=B\nkey_combo=X", 0x4},
        {"[overlays]\n[other];note\nkey_combo=Y", 0x8},
        {"[overlays];note\nkey_combo=A", 0},
        {"[Overlays]\nkey_combo=A", 0},
        {"[overlays]\nKEY_COMBO=A\n;key_combo=A\n[", 0},
        {"[overlays]\nkey_combo=", 0},
        {"", 0},
    };
    for (const auto& [text, combo] : cases) {
        writeFile(kComboFile, text);
        EXPECT_EQ(comboFromCard(), combo) << text;
    }
}

TEST_F(InputTest, DefaultCombinationStaysWhenTheFileCannotBeRead) {
    EXPECT_EQ(comboFromCard(), kCombo) << "missing";
    std::filesystem::create_directories(kComboFile);
    EXPECT_EQ(comboFromCard(), kCombo) << "a folder";
}

TEST_F(InputTest, CombinationMaySpanControllersAndDoesNotRepeat) {
    writeFile(kComboFile, "[overlays]\nkey_combo=ZL+ZR");
    // open and TearDown press this, so it has to follow the file. Otherwise TearDown could not
    // bring up the overlay to close it.
    launchCombo = KEY_ZL | KEY_ZR;
    start();

    host::Input input = host::Input::holding(KEY_ZL);
    input.controllers[CONTROLLER_PLAYER_8].keys = KEY_ZR;
    // The default combination must do nothing once the file names another.
    program->press(kCombo);
    program->tap(input);
    EXPECT_EQ(log.count("eventFire"), 0) << "the second controller is not connected";

    input.controllers[CONTROLLER_PLAYER_8].connected = true;
    host::queueInput(input);
    awaitNote("alpha 15");
    // The combination is still held when Y joins it. Only Y, which is 8, may arrive as newly down,
    // and the overlay must not take the held keys for a second press and hide.
    input.controllers[CONTROLLER_HANDHELD].keys |= KEY_Y;
    host::queueInput(input);
    awaitNote("keys first 8");
    EXPECT_EQ(log.count("onHide"), 0);
}

TEST_F(InputTest, PollerSleepsTwentyMillisecondsBetweenScans) {
    start();
    awaitNote("svcSleepThread");
    // The time is in nanoseconds. The overlay is not opened here, so the pause holds while it is
    // hidden too.
    EXPECT_THAT(log.matching({"svcSleepThread"}), testing::Each("svcSleepThread(20000000)"));
}

TEST_F(InputTest, ScreenSeesHeldKeysTouchAndTheHandheldSticks) {
    Input seen{};
    onInput = [&](const Input& input) {
        if (input.keysDown != 0) {
            // The input is copied before the note is written, because the test reads `seen` as
            // soon as the note appears.
            seen = input;
            log.note("seen");
        }
        return false;
    };
    startOpen();

    host::Input input = host::Input::touching(447, 20);
    // The handheld controller is not connected, yet its sticks are the ones to be reported. The
    // nines of the first player must not show up, although that player's key does.
    input.controllers[CONTROLLER_HANDHELD] = {false, 0, {1, 2}, {3, 4}};
    input.controllers[CONTROLLER_PLAYER_1] = {true, KEY_R, {9, 9}, {9, 9}};
    host::queueInput(input);
    awaitNote("seen");
    EXPECT_EQ(seen.keysHeld, KEY_R);
    EXPECT_THAT((std::array{seen.touch.px, seen.touch.py}), ElementsAre(447, 20));
    EXPECT_THAT(
        (std::array{seen.leftStick.dx, seen.leftStick.dy, seen.rightStick.dx, seen.rightStick.dy}),
        ElementsAre(1, 2, 3, 4));

    // This input has no touch, so the earlier position must not linger.
    program->press(KEY_Y);
    awaitNote("seen", 2);
    EXPECT_EQ(seen.touch.px, 0);
    EXPECT_EQ(log.count("onHide"), 0) << "the touch was on the panel";
}

TEST_F(InputTest, EachWayOfHidingRunsOnHideOnItsOwnThread) {
    // The threads are told apart by the other calls they make. The poller scans the input, while
    // the button watchers wait on their events for 100 milliseconds at a time. The panel is 448
    // pixels wide, so x = 448 is the first column beside it.
    const std::pair<std::function<void()>, const char*> ways[] = {
        {[&] { program->press(kCombo); }, "hidScanInput"},
        {[&] { program->tap(host::Input::touching(448, 0)); }, "hidScanInput"},
        {[] { pressWatched(Button::Home); }, "eventWait(100000000)"},
        {[] { pressWatched(Button::Power); }, "eventWait(100000000)"},
    };
    start();
    for (const auto& [hide, callOfThatThread] : ways) {
        log.clear();
        open();
        hide();
        awaitClosed();
        EXPECT_EQ(log.count("onHide"), 1);
        // The thread may make its telling call only after onHide, so this waits for it.
        await(callOfThatThread, [&, call = callOfThatThread] {
            return testing::Value(log.onThreadOf("onHide"), Contains(call));
        });
    }
}

TEST_F(InputTest, SimultaneousHidesRunOnHideOnce) {
    host::Input everything = host::Input::touching(1000, 0);
    everything.controllers[CONTROLLER_HANDHELD].keys = kCombo;
    std::atomic<bool> armed = false;
    // The buttons go down in the very scan that finds the combination and the touch.
    log.intercept("hidScanInput", [&]() -> Result {
        // The interceptor runs on every scan. The exchange lets just one of them add the input and
        // press the buttons.
        if (armed.exchange(false)) {
            host::queueInput(everything);
            pressWatched(Button::Home);
            pressWatched(Button::Power);
        }
        return 0;
    });
    // The fade-out stands still until the poller has had its turn.
    onFrame = [&](int alpha) {
        if (alpha == 0)
            program->press(KEY_Y);
    };
    startOpen();
    // Arming waits until the overlay is fully open, so that all four causes meet an overlay that
    // can be hidden.
    armed = true;
    awaitClosed();
    EXPECT_EQ(log.count("onHide"), 1);
    // The interceptor refers to locals of this test, so it is removed before they go. The key
    // press then sees the poller through another scan, past any call that was still running.
    log.intercept("hidScanInput", nullptr);
    program->press(KEY_Y);
}

TEST_F(InputTest, ButtonsAndTouchesWhileHiddenAreForgotten) {
    // Home goes down before the program has even started, and Power while the overlay is hidden.
    // Neither may close it later.
    host::pressButton(Button::Home);
    start();
    pressWatched(Button::Power);
    awaitNote("eventClear", 3);
    program->tap(host::Input::touching(1000, 0));
    program->press(KEY_Y);
    open();
    // The click gives a leftover button or touch two frames in which to hide the overlay.
    click(KEY_Y);
    EXPECT_EQ(log.count("onHide"), 0);
}

TEST_F(InputTest, WatcherWithoutItsEventEndsAndTheOtherGoesOn) {
    log.fail("hidsysAcquireHomeButtonEventHandle");
    startOpen();
    pressWatched(Button::Power);
    awaitClosed();
    awaitNote("hidsysAcquireHome");
    // The list must hold this one call, so the thread neither tried again nor waited on an event
    // it did not get. Power hiding the overlay shows that the other watcher still works.
    EXPECT_THAT(log.onThreadOf("hidsysAcquireHome"),
                ElementsAre("hidsysAcquireHomeButtonEventHandle"));
}

TEST_F(InputTest, InputIsTakenFromTheSystemAppletsAndTheGameOnly) {
    // The ids just outside the range 0x0100000000001000 to 0x010000000000101F belong to processes
    // 5 and 8, which must not appear in the calls. The applet whose process id is 0 is left out as
    // well.
    host::addProcess(0x0100000000000FFF, 5);
    host::addProcess(0x0100000000001001, 0);
    host::addProcess(0x010000000000101F, 7);
    host::addProcess(0x0100000000001020, 8);
    host::startTitle(0x0100AAAA00000000, "Game");
    __appInit();

    hud::hlp::requestForeground(true);
    // A 0 in the second place takes input away and a 1 gives it. The last call therefore turns
    // input on for process id 0, after it has been taken from the others.
    EXPECT_THAT(log.matching({"serviceDispatchImpl"}),
                ElementsAre("serviceDispatchImpl(503, 0, 100)", "serviceDispatchImpl(503, 0, 7)",
                            "serviceDispatchImpl(503, 0, 101)", "serviceDispatchImpl(503, 1, 0)"));

    log.clear();
    log.fail("serviceDispatchImpl");
    hud::hlp::requestForeground(false);
    // Giving the input back makes three calls for the processes it was taken from and one more for
    // id 0. All four are made although each of them fails.
    EXPECT_EQ(log.count("serviceDispatchImpl(503, 1, "), 4) << "a failure stops nothing";
    __appExit();
}

} // namespace
