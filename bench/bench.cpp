// Compare the cases within one run: Frame should take at most 1.5 times as long as FrameFloor, and
// Hide/10000 at most 15 times as long as Hide/1000.
#include <support/card.hpp>
#include <support/program.hpp>
#include <support/services.hpp>

#include <elements/HzcConfigListItem.hpp>

#include <benchmark/benchmark.h>

#include <cstring>
#include <list>

namespace {

/// The first of `configOfTitles`.
constexpr u64 kTitle = 0x0110000000000000;

/// Counts each frame that the overlay begins as one iteration, and closes it after the last.
class FrameTimer final : public host::CallObserver {
public:
    explicit FrameTimer(benchmark::State& state) : m_state(state) { host::observeCalls(this); }
    ~FrameTimer() override { host::observeCalls(nullptr); }

    Result onCall(std::string_view name, host::Arguments /*arguments*/) override {
        // The first frame of a cycle is an empty one.
        if (name == "framebufferBegin" && host::framesPresented() > 0 && !m_finished) {
            m_finished = !m_state.KeepRunning();
            if (m_finished)
                hud::Overlay::get()->close();
        }
        return 0;
    }

private:
    benchmark::State& m_state;
    bool m_finished = false;
};

/// One turn of the real application's frame loop, on its main screen.
void Frame(benchmark::State& state) {
    const ScratchConsole console;
    writeFile(kConfigFile, configOfTitles(1));
    host::startTitle(kTitle, "Title 0");
    host::setModuleState(host::ModuleState::Running);
    host::setDisplayMode(host::DisplayMode::Unplugged);

    FrameTimer timer(state);
    runProgram(hzctlMain, {"--skipCombo"});
}

stbtt_fontinfo loadFont(PlSharedFontType type) {
    PlFontData data{};
    stbtt_fontinfo font{};
    hud::hlp::require(plGetSharedFontByType(&data, type));
    stbtt_InitFont(&font, static_cast<const u8*>(data.address), 0);
    return font;
}

/// What no frame can avoid: one fill, the glyphs of the screen that `Frame` draws, and one copy.
void FrameFloor(benchmark::State& state) {
    const ScratchConsole console;
    const ApplicationServices services;
    const stbtt_fontinfo standard = loadFont(PlSharedFontType_Standard);
    const stbtt_fontinfo extended = loadFont(PlSharedFontType_NintendoExt);
    const struct {
        const stbtt_fontinfo* font;
        float size;
        std::u32string_view glyphs;
    } texts[] = {
        {&standard, 30, U"hzctlOverlay"},
        {&extended, 23, U"\uE0E1\uE0E0"},
        {&standard, 23, U"BackOKhzctlDockedCPUClockDockedGPUClockDockedMEMClock"},
        {&standard, 23, U"HandheldCPUClockHandheldGPUClock"},
        {&standard, 20, U"On178592116001020460"},
    };

    constexpr std::size_t kBufferPixels = std::size_t{448} * 768;
    std::vector<u16> buffers(2 * kBufferPixels);
    u16* current = buffers.data();
    u16* next = current + kBufferPixels;

    while (state.KeepRunning()) {
        std::fill_n(current, kBufferPixels, 0xD000);
        for (const auto& [font, size, glyphs] : texts) {
            const float scale = stbtt_ScaleForPixelHeight(font, size);
            for (const int glyph : glyphs)
                std::free(stbtt_GetCodepointBitmap(font, scale, scale, glyph, nullptr, nullptr,
                                                   nullptr, nullptr));
        }
        std::memcpy(next, current, kBufferPixels * sizeof(u16));
        benchmark::DoNotOptimize(next);
        benchmark::ClobberMemory();
        std::swap(current, next);
    }
}

/// The six stores of a hide, for a title whose section is the last of the file.
void Hide(benchmark::State& state) {
    const ScratchConsole console;
    const ApplicationServices services;
    constexpr u64 kNewTitle = 0x0100ABCD00000000;
    writeFile(kConfigFile, configOfTitles(static_cast<int>(state.range(0)) - 1));
    host::startTitle(kNewTitle, "New title");

    std::list<HzcConfigListItem> rows;
    for (const std::string mode : {"docked", "handheld"}) {
        rows.emplace_back("", CPUClocks, 0, mode + "_cpu");
        rows.emplace_back("", GPUClocks, 0, mode + "_gpu");
        rows.emplace_back("", MEMClocks, 0, mode + "_mem");
    }
    for (HzcConfigListItem& row : rows) {
        row.load(kNewTitle);
        row.onClick(KEY_A);
    }

    while (state.KeepRunning())
        for (const HzcConfigListItem& row : rows)
            row.store();
}

BENCHMARK(Frame)->Unit(benchmark::kMicrosecond);
BENCHMARK(FrameFloor)->Unit(benchmark::kMicrosecond);
BENCHMARK(Hide)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

} // namespace
