/*
 * Checks what the host does when a program calls the console's services, without starting the
 * overlay. Most tests open one service through HostTest::open, set up a state with the host's own
 * functions, and compare what the console calls return. The scratch console gives each of them its
 * own card. UTF-8 decoding needs neither a service nor a card and is tested apart.
 */
#include <support/card.hpp>

#include <host/console.hpp>

#include <gtest/gtest.h>

namespace {

class HostTest : public testing::Test {
protected:
    // The session lasts only for the initialization. The tests go on to use the service after
    // smExit, so an open service must not depend on the session.
    static void open(Result (*initialize)()) {
        smInitialize();
        EXPECT_EQ(initialize(), 0);
        smExit();
    }

    ScratchConsole console;
};

TEST_F(HostTest, ServiceOpensOnlyInASessionAndAnswersOnlyWhileOpen) {
    u64 processId = 0;
    EXPECT_NE(pmdmntInitialize(), 0);
    EXPECT_NE(pmdmntGetProcessId(&processId, host::kHomeMenuId), 0);
    // A refused call leaves the output as it was.
    EXPECT_EQ(processId, 0);

    open(pmdmntInitialize);
    EXPECT_EQ(pmdmntGetProcessId(&processId, host::kHomeMenuId), 0);
    EXPECT_EQ(processId, host::processIdOf(host::kHomeMenuId));

    pmdmntExit();
    EXPECT_NE(pmdmntGetProcessId(&processId, host::kHomeMenuId), 0);
}

TEST_F(HostTest, EventStaysSignalledUnlessItClearsItself) {
    for (const bool autoclear : {false, true}) {
        Event event{};
        // Waiting without limit on an event that was never created must fail at once, or the test
        // would hang here.
        EXPECT_NE(eventWait(&event, UINT64_MAX), 0) << "not created yet";
        ASSERT_EQ(eventCreate(&event, autoclear), 0);
        EXPECT_NE(eventWait(&event, 1000), 0);

        eventFire(&event);
        EXPECT_EQ(eventWait(&event, UINT64_MAX), 0);
        // The first wait uses up the signal of an event that clears itself, so the second one
        // times out. The other kind is still signalled and gives 0 again.
        EXPECT_EQ(eventWait(&event, 0) != 0, autoclear);

        eventClear(&event);
        EXPECT_NE(eventWait(&event, 0), 0);
        eventClose(&event);
    }
}

TEST_F(HostTest, TapIsUpThenHeldForOneScanThenReleased) {
    open(hidInitialize);
    host::queueInput(host::Input::holding(KEY_A));
    host::queueInput(host::Input::holding(KEY_A));
    // The two queued inputs take one scan each. The tap adds three, released, held and released,
    // which makes the five rows below. The leading release is what lets the tapped key count as
    // newly down although it was held just before.
    host::queueTap(host::Input::holding(KEY_A));

    const std::pair<u64, u64> downAndHeld[] = {
        {KEY_A, KEY_A}, {0, KEY_A}, {0, 0}, {KEY_A, KEY_A}, {0, 0}};
    for (const auto& [down, held] : downAndHeld) {
        EXPECT_FALSE(host::allInputScanned());
        hidScanInput();
        EXPECT_EQ(hidKeysDown(CONTROLLER_HANDHELD), down);
        EXPECT_EQ(hidKeysHeld(CONTROLLER_HANDHELD), held);
    }
    EXPECT_TRUE(host::allInputScanned());
    hidExit();
}

TEST_F(HostTest, Command503IsDecodedFromItsBytes) {
    open(hidsysInitialize);
    host::addProcess(7, 0x0102030405060708);
    // The first byte is the switch, and bytes 8 to 15 are the title id with its lowest byte first,
    // so 8, 7, 6 and so on give 0x0102030405060708. The bytes between must be zero.
    u8 request[16] = {0, 0, 0, 0, 0, 0, 0, 0, 8, 7, 6, 5, 4, 3, 2, 1};
    const auto send = [&](u32 command, std::size_t size) {
        return serviceDispatchImpl(hidsysGetServiceSession(), command, request, size);
    };

    EXPECT_NE(send(502, 16), 0);
    EXPECT_NE(send(503, 15), 0);
    // The two refused requests also carried a zero switch, so this shows that they had no effect.
    EXPECT_TRUE(host::receivesInput(7));
    EXPECT_EQ(send(503, 16), 0);
    EXPECT_FALSE(host::receivesInput(7));

    request[0] = 1;
    EXPECT_EQ(send(503, 16), 0);
    EXPECT_TRUE(host::receivesInput(7));

    request[3] = 1;
    EXPECT_NE(send(503, 16), 0) << "padding that is not zero";
    hidsysExit();
}

TEST_F(HostTest, LaunchNeedsTheProgramFileAndAStoppedModule) {
    open(pmshellInitialize);
    const auto launches = [] {
        const NcmProgramLocation location{host::kModuleId, NcmStorageId_None, {}};
        u64 processId = 0;
        return pmshellLaunchProgram(0, &location, &processId) == 0;
    };

    EXPECT_FALSE(launches());
    writeFile(kModuleFile, "");
    EXPECT_TRUE(launches());
    EXPECT_FALSE(launches());
    // The program file is still there and the module no longer runs, so this refusal comes from
    // the broken state alone. It must leave no process behind.
    host::setModuleState(host::ModuleState::Broken);
    EXPECT_FALSE(launches());
    EXPECT_FALSE(host::processIdOf(host::kModuleId));
    pmshellExit();
}

TEST_F(HostTest, PresentedBufferIsDecodedAsBlockLinear) {
    open([] { return viInitialize(ViServiceType_Manager); });
    ViDisplay display{};
    ViLayer layer{};
    NWindow window{};
    Framebuffer framebuffer{};
    ASSERT_EQ(viOpenDisplay("Default", &display), 0);
    ASSERT_EQ(viCreateManagedLayer(&display, 0, 0, &__nx_vi_layer_id), 0);
    ASSERT_EQ(viCreateLayer(&display, &layer), 0);
    ASSERT_EQ(nwindowCreateFromLayer(&window, &layer), 0);
    ASSERT_EQ(framebufferCreate(&framebuffer, &window, 448, 720, PIXEL_FORMAT_RGBA_4444, 2), 0);
    // A row takes 448 * 2 = 896 bytes. Blocks are 128 rows high, so 720 rows are rounded up to
    // 768, and 896 * 768 = 688128.
    EXPECT_EQ(framebuffer.bufferSize, 688'128);

    // The index counts 16-bit pixels. A block is 32 pixels wide and 128 rows high, which is 4096
    // pixels, and 14 of them make a row of 57344. For (447, 719) that is 5 * 57344 + 13 * 4096 =
    // 339968 for the block, 9 * 256 for the eight-row groups above it, and 255 for the last pixel
    // of its group, together 342527.
    const struct {
        int x, y, index;
    } pixels[] = {{0, 0, 0},    {1, 0, 1},   {8, 0, 16},    {0, 1, 8},        {0, 2, 32},
                  {16, 0, 128}, {0, 8, 256}, {32, 0, 4096}, {0, 128, 57'344}, {447, 719, 342'527}};
    auto* buffer = static_cast<u16*>(framebufferBegin(&framebuffer, nullptr));
    host::Frame expected;
    u16 mark = 0;
    // Each pixel gets a different mark, so two that change places are noticed.
    for (const auto& [x, y, index] : pixels)
        expected.at(x, y) = buffer[index] = ++mark;
    framebufferEnd(&framebuffer);

    EXPECT_TRUE(host::lastFrame().pixels == expected.pixels);
    framebufferClose(&framebuffer);
    viExit();
}

// The refused cases are a lone continuation byte, three overlong forms, a value above 0x10FFFF, a
// five-byte form and a sequence cut short by the end of the text. For all of them the result is -1
// and the output stays 0.
TEST(Utf8Test, DecodesWellFormedSequencesOnly) {
    const struct {
        const char* text;
        int length;
        u32 codepoint = 0;
    } cases[] = {
        {"Az", 1, 'A'},
        {"\xC2\x80", 2, 0x80},
        {"\xEE\x83\xA0", 3, 0xE0E0},
        {"\xF4\x8F\xBF\xBF", 4, 0x10FFFF},
        {"\x80", -1},
        {"\xC1\xBF", -1},
        {"\xE0\x9F\xBF", -1},
        {"\xF0\x8F\xBF\xBF", -1},
        {"\xF4\x90\x80\x80", -1},
        {"\xF8\x88\x80\x80\x80", -1},
        {"\xE2\x82", -1},
    };
    for (const auto& [text, length, codepoint] : cases) {
        u32 decoded = 0;
        EXPECT_EQ(decode_utf8(&decoded, reinterpret_cast<const u8*>(text)), length) << text;
        EXPECT_EQ(decoded, codepoint) << text;
    }
}

} // namespace
