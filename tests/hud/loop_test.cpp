// The process from start-up to teardown, and its open cycles.
#include "fixture.hpp"

#include <support/pictures.hpp>

namespace {

using host::Button;
using testing::ElementsAre;
using testing::ElementsAreArray;

using LoopTest = LoopFixture;
using LoopDeathTest = LoopFixture;

/// The opacities of the frames drawn, each run of equal ones counted once.
Texts fades(const CallLog& log) {
    // Only neighbouring duplicates go, so 12, 15, 15, 12 becomes 12, 15, 12. An opacity that comes
    // back later is listed again, which lets a fade-in and the fade-out after it be read as one
    // sequence.
    Texts alphas = log.matching({"alpha"});
    alphas.erase(std::unique(alphas.begin(), alphas.end()), alphas.end());
    return alphas;
}

// The callback closes the overlay as soon as it is shown, so the process goes through a single
// showing and ends by itself. The log then holds one whole life, from the first service to the
// last.
TEST_F(LoopTest, StartsUpAndTearsDownInOrder) {
    onShow = [] { overlay().close(); };
    EXPECT_EQ(runProgram(hud::loop<TestOverlay, LaunchFlags::CloseOnExit>, {"--skipCombo"}), 0);

    // The start-up creates three more threads, whose calls could fall anywhere between these.
    // Picking the calls of the thread that made `fsInitialize` leaves a sequence that can be
    // compared word for word.
    Texts calls = log.onThreadOf("fsInitialize");
    // These queries are taken out, so the expected list does not depend on where or how often they
    // are made.
    std::erase_if(calls, [](const std::string& call) {
        return call.starts_with("pmdmntGet") || call.starts_with("hidsysGet");
    });
    // clang-format off
    EXPECT_THAT(calls, ElementsAreArray({
        "smInitialize", "fsInitialize", "fsdevMountSdmc", "hidInitialize", "plInitialize",
        "pmdmntInitialize", "hidsysInitialize", "setsysInitialize", "smExit",

        "eventCreate(0)",
        "threadCreate(4096, 44, -2)", "threadCreate(4096, 44, -2)", "threadCreate(4096, 44, -2)",
        "threadStart", "threadStart", "threadStart",
        "smInitialize", "initServices", "smExit",

        "smInitialize", "viInitialize", "viOpenDisplay", "viGetDisplayVsyncEvent",
        "viCreateManagedLayer(0, 0)", "viCreateLayer", "viSetLayerScalingMode",
        "viGetZOrderCountMax", "viSetLayerZ(100)", "viSetLayerSize(672, 1080)",
        "viSetLayerPosition(0, 0)", "nwindowCreateFromLayer", "framebufferCreate(448, 720, 2)",
        "plGetSharedFontByType(0)", "plGetSharedFontByType(1)", "smExit",
        "createUI", "eventFire",

        "eventWait(-1)", "eventClear",
        "serviceDispatchImpl(503, 0, 100)", "serviceDispatchImpl(503, 0, 0)",
        "serviceDispatchImpl(503, 1, 0)", "onShow",
        "framebufferBegin", "eventWait(-1)", "framebufferEnd",
        "framebufferBegin", "alpha 15", "eventWait(-1)", "framebufferEnd",
        "framebufferBegin", "eventWait(-1)", "framebufferEnd",
        "serviceDispatchImpl(503, 1, 100)", "serviceDispatchImpl(503, 1, 0)",
        "serviceDispatchImpl(503, 1, 0)", "eventClear",

        "threadWaitForExit", "threadClose", "threadWaitForExit", "threadClose",
        "threadWaitForExit", "threadClose", "eventClose", "eventClose", "eventClose",
        "framebufferClose", "nwindowClose", "viCloseLayer", "viDestroyManagedLayer(2)", "viExit",
        "exitServices", "destroy first",
        "fsExit", "hidExit", "plExit", "pmdmntExit", "hidsysExit", "setsysExit",
    }));
    // clang-format on
}

// `viGetZOrderCountMax` is left out of this list on purpose: its failure is survivable, as the
// next test shows.
TEST_F(LoopDeathTest, FailureDuringStartUpIsFatalWithItsResult) {
    for (const char* call : {"fsInitialize",
                             "fsdevMountSdmc",
                             "hidInitialize",
                             "plInitialize",
                             "pmdmntInitialize",
                             "hidsysInitialize",
                             "setsysInitialize",
                             "eventCreate",
                             "threadCreate",
                             "threadStart",
                             "viInitialize",
                             "viOpenDisplay",
                             "viGetDisplayVsyncEvent",
                             "viCreateManagedLayer",
                             "viCreateLayer",
                             "viSetLayerScalingMode",
                             "viSetLayerZ",
                             "viSetLayerSize",
                             "viSetLayerPosition",
                             "nwindowCreateFromLayer",
                             "framebufferCreate",
                             "plGetSharedFontByType"}) {
        // The body of `EXPECT_EXIT` runs in a child process. The failure armed here and the
        // replaced `onShow` therefore stay in that child, and the next call in the list starts
        // from an untouched fixture.
        const auto run = [&] {
            log.fail(call);
            onShow = [] { overlay().close(); };
            runProgram(hud::loop<TestOverlay, LaunchFlags::None>, {"--skipCombo"});
        };
        // Besides the exit code 1, the error output has to contain the result code, so an exit for
        // another reason does not pass. The streamed name tells which call was at fault.
        EXPECT_EXIT(run(), testing::ExitedWithCode(1), "0xBAD") << call;
    }
}

TEST_F(LoopTest, FailedZOrderQueryOnlySkipsThatStep) {
    // `startOpen` has to succeed despite the failure. The count afterwards shows that the layer's
    // Z was left alone instead of being set from an unknown maximum.
    log.fail("viGetZOrderCountMax");
    startOpen();
    EXPECT_EQ(log.count("viSetLayerZ"), 0);
}

TEST_F(LoopTest, CombinationFadesInAndOutAndLeavesATransparentScreen) {
    createUI = [] { return new hud::elm::OverlayFrame("title", ""); };
    host::Frame faintest;
    // The callback runs while a frame is being drawn, before that frame is presented. At alpha 0
    // the last presented frame is therefore still the one of alpha 3, and 3 of 15 is the opacity
    // 0.2 checked below.
    onFrame = [&](int alpha) {
        if (alpha == 0)
            faintest = host::lastFrame();
    };
    // The argument is one letter short of the real flag, and the press after it is not the
    // combination. Neither may open the overlay, so no frame has been presented until `open`.
    start({"overlay", "--skipComb"});
    program->press(KEY_L | KEY_DDOWN);
    EXPECT_EQ(host::framesPresented(), 0);

    open();
    program->press(kCombo);
    awaitClosed();

    // The opacity moves in steps of 3. The way in starts at 3, not at 0, while the way out does
    // end at 0, so that the panel is really gone.
    EXPECT_THAT(fades(log), ElementsAre("alpha 3", "alpha 6", "alpha 9", "alpha 12", "alpha 15",
                                        "alpha 12", "alpha 9", "alpha 6", "alpha 3", "alpha 0"));
    EXPECT_EQ(faintest.at(0, 0), 0x2000) << "the background at opacity 0.2";
    EXPECT_TRUE(samePicture(host::lastFrame(), {}));
}

TEST_F(LoopTest, SkipComboSkipsOnlyTheFirstFadeIn) {
    // The flag is found here as the last of three arguments, behind two others.
    start({"--SKIPcombo", "other", "--skipCombo"});
    awaitNote("alpha");
    EXPECT_THAT(fades(log), ElementsAre("alpha 15"));

    program->press(kCombo);
    awaitClosed();
    // A fade-in would have passed through 12 as well. A single 12 therefore belongs to the hide,
    // and confirms that the opening had none.
    EXPECT_EQ(log.count("alpha 12"), 1) << "the hide fades";
    // Without the clearing, the first entry would still be the 15 of the first opening, and the
    // check could not tell whether the second one fades.
    log.clear();
    open();
    EXPECT_EQ(fades(log).front(), "alpha 3");
}

TEST_F(LoopTest, HideDuringTheFadeInShowsOneFullFrameAndFadesOut) {
    onFrame = [&](int alpha) {
        // The fade-out passes through 6 again, and the count of `onHide` keeps that second visit
        // from pressing the button once more. Waiting for the note inside the frame holds the
        // drawing back, so the hide is known before the next frame begins.
        if (alpha == 6 && log.count("onHide") == 0) {
            pressWatched(Button::Home);
            awaitNote("onHide");
        }
    };
    start();
    program->press(kCombo);
    awaitNote("onHide");
    awaitClosed();
    // The plain log is compared here, not `fades`, because the 15 must appear exactly once. The
    // fade-in breaks off after 6, jumps to the full frame and goes down from there.
    EXPECT_THAT(log.matching({"alpha"}), ElementsAre("alpha 3", "alpha 6", "alpha 15", "alpha 12",
                                                     "alpha 9", "alpha 6", "alpha 3", "alpha 0"));
}

TEST_F(LoopTest, PressesWhileHiddenOrFadingNeverArrive) {
    // `done` lives in the callback itself and limits the presses to the first pass. Without it,
    // each later frame at 15 would press Y again and add notes.
    onFrame = [&, done = false](int alpha) mutable {
        if (!done && alpha == 12)
            program->press(KEY_X);
        if (!done && alpha == 15) {
            program->press(KEY_Y);
            done = true;
        }
    };
    start();
    program->press(KEY_A);
    open();
    awaitNote("keys");
    // 8 is the bit of Y alone. The A pressed while hidden would show as 1, and the X pressed
    // during the fade as 4, either added to this number or as a note of its own.
    EXPECT_THAT(log.matching({"keys"}), ElementsAre("keys first 8"));
}

TEST_F(LoopTest, WithoutAFadeInOnlyPressesFromTheFirstFrameOnArrive) {
    // Waiting for the scan pins the tap to the current stage of the start-up. Otherwise it could
    // still be in the queue when the next stage begins, and the test would prove nothing about
    // this one.
    const auto pressOnMainThread = [](u64 keys) {
        host::queueTap(host::Input::holding(keys));
        await("the input scan", host::allInputScanned);
    };
    // The stages follow in order: A while the screen is set up, X in `onShow`, R in the
    // transparent frame and Y in the first drawn one. Only Y, which is 8, may arrive.
    log.intercept("viInitialize", [=]() -> Result {
        pressOnMainThread(KEY_A);
        return 0;
    });
    onShow = [=] { pressOnMainThread(KEY_X); };
    // The transparent frame that comes before the panel's first.
    log.intercept("framebufferEnd", [=]() -> Result {
        if (host::framesPresented() == 0)
            pressOnMainThread(KEY_R);
        return 0;
    });
    onFrame = [=](int) {
        // The transparent frame has been presented by now and the panel's first has not, hence the
        // 1.
        if (host::framesPresented() == 1)
            pressOnMainThread(KEY_Y);
    };
    start({"--skipCombo"});
    awaitNote("keys");
    EXPECT_THAT(log.matching({"keys"}), ElementsAre("keys first 8"));
}

TEST_F(LoopTest, BAndTheCombinationOnTheLastFrameOfAFadeOutAreDropped) {
    onFrame = [&](int alpha) {
        // Alpha 0 marks the last frame of the fade-out, when the overlay is no longer open but not
        // yet waiting for the combination either.
        if (alpha == 0) {
            program->press(KEY_B);
            program->press(kCombo);
        }
    };
    startOpen();
    pressWatched(Button::Home);
    awaitClosed();
    program->press(KEY_Y);
    // Still the first showing: the combination pressed on the last frame has not opened the
    // overlay again.
    EXPECT_EQ(log.count("onShow"), 1);

    open();
    // A B left over from the fade-out would show up after this opening, as keys given to the
    // screen or as its destruction.
    EXPECT_EQ(log.count("keys"), 0);
    EXPECT_EQ(log.count("destroy"), 0);
}

TEST_F(LoopTest, CloseThatArrivesWithTheHideRequestEndsTheProcess) {
    // The close is made while the last frame of the hide is drawn. The process must notice it and
    // end, and not go back to waiting for the combination. The input must be given back as well.
    onFrame = [](int alpha) {
        if (alpha == 0)
            overlay().close();
    };
    startOpen();
    pressWatched(Button::Power);
    awaitEnd();
    EXPECT_FALSE(overlayHasInput());
}

TEST_F(LoopTest, CycleWaitsForASlowOnHideAndSeesItsClose) {
    onHide = [&] {
        // `onHide` waits for a frame, so the drawing has to go on while it runs. If either waited
        // for the other, the test would hang here.
        awaitNote("alpha 0");
        // Every frame of the cycle has been shown: two clear ones and those that were drawn.
        const u64 frames = log.count("alpha") + 2;
        // Alpha 0 is the last frame that is drawn, so the number taken above is final and can be
        // waited for.
        await("the last frame", [=] { return host::framesPresented() == frames; });
        program->press(KEY_Y);
        // No frames are left to show, yet the cycle is not over until `onHide` returns. The input
        // stays with the overlay up to then, and the close that follows still counts.
        EXPECT_TRUE(overlayHasInput());
        overlay().close();
    };
    startOpen();
    pressWatched(Button::Home);
    awaitEnd();
}

TEST_F(LoopTest, HideAskedForWhileTheOverlayOpensFollowsOnShow) {
    // This query is made on the way to the first show, which makes it a place to press Home before
    // `onShow`. The count limits the press to that phase, and the request must be kept until the
    // show is through.
    log.intercept("pmdmntGetApplicationProcessId", [&]() -> Result {
        if (log.count("onShow") == 0) {
            pressWatched(Button::Home);
            program->press(KEY_Y);
        }
        return 0;
    });
    start();
    program->press(kCombo);
    awaitNote("onHide");
    awaitClosed();
    EXPECT_THAT(log.matching({"onShow", "onHide"}), ElementsAre("onShow", "onHide"));
}

TEST_F(LoopTest, HideThatSkipsItsFadeEndsTheCycleAtOnce) {
    // Only a hide that overtakes the first show finds the next animation disabled.
    log.intercept("pmdmntGetApplicationProcessId", [&]() -> Result {
        // Once `onHide` has been noted the query is left alone, otherwise the `open` at the end
        // would be hidden again too.
        if (log.count("onHide") == 0)
            overlay().hide();
        return 0;
    });
    start({"--skipCombo"});
    awaitNote("onShow");
    awaitClosed();
    // One drawn frame and no fade. The `open` after it shows that the process is still waiting and
    // can be used again.
    EXPECT_EQ(log.count("alpha"), 1);
    open();
}

TEST_F(LoopTest, BWithCloseOnExitEndsTheProcessWithoutAHide) {
    startOpen();
    program->press(KEY_B);
    awaitEnd();
    // `onHide` is among the prefixes so that its absence is part of the check. The opacities below
    // confirm it: nothing was drawn below 15.
    EXPECT_THAT(log.matching({"onHide", "destroy", "exitServices"}),
                ElementsAre("destroy first", "exitServices"));
    EXPECT_THAT(fades(log), ElementsAre("alpha 15"));
    EXPECT_FALSE(overlayHasInput());
}

TEST_F(LoopTest, BWithoutCloseOnExitHidesAndKeepsTheScreen) {
    startOpen<LaunchFlags::None>();
    program->press(KEY_B);
    awaitClosed();
    open();
    // One `createUI` for two shows and no `destroy`: the second opening presents the same screen
    // object.
    EXPECT_THAT(log.matching({"createUI", "onShow", "onHide", "destroy"}),
                ElementsAre("createUI", "onShow", "onHide", "onShow"));
}

} // namespace
