/*
 * Plays the display service with a single display and a single layer, and keeps what the program
 * presents for the host to look at. The program makes a managed layer, a layer on it, a window and
 * a framebuffer, each call checking the ids that the earlier ones gave out. Then
 * `framebufferBegin` picks a buffer to draw in and `framebufferEnd` copies it to `Screen`, counts
 * it and announces the change. `lastFrame` turns that copy from the block layout into rows.
 */
#include "events.hpp"
#include "service.hpp"

#include <cstring>
#include <thread>

// The program must store the id from `viCreateManagedLayer` here, since `viCreateLayer` fails
// unless it finds `kLayerId`.
u64 __nx_vi_layer_id = 0;

namespace {

using host::DisplayMode;
using host::Frame;

constexpr u64 kDisplayId = 1;
constexpr u64 kLayerId = 2;
constexpr s32 kTopZ = 100;

constexpr int kBlockWidth = 32;
constexpr int kBlockHeight = 128;
constexpr int kBlocksAcross = Frame::kWidth / kBlockWidth;
// Rounded up: 720 rows need 6 blocks of 128, which hold 768, so a buffer has 48 rows below the
// panel. It comes to 14 * 6 * 4096 = 344064 pixels.
constexpr int kBlocksDown = (Frame::kHeight + kBlockHeight - 1) / kBlockHeight;
constexpr int kBlockPixels = kBlockWidth * kBlockHeight;
constexpr int kBufferPixels = kBlocksAcross * kBlocksDown * kBlockPixels;

constinit Service s_display;
constinit std::atomic<DisplayMode> s_mode = DisplayMode::Paced;
constinit std::atomic<u64> s_framesPresented = 0;

/// The last presented buffer. It is a copy, because the program soon writes over the original.
struct Screen {
    std::vector<u16> buffer = std::vector<u16>(kBufferPixels);
};

class VsyncEvent final : public EventObject {
public:
    // Syncs fall on multiples of the period of the steady clock, so nothing has to fire them. 10
    // ms into a period the next is about 6.7 ms away: a time-out of 5 ms sleeps 5 ms and returns
    // false, one of 20 ms sleeps 6.7 ms and returns true.
    bool wait(u64 timeout) override {
        if (s_mode != DisplayMode::Paced)
            return true;
        constexpr std::chrono::nanoseconds kPeriod(1'000'000'000 / 60);
        const auto now = std::chrono::steady_clock::now().time_since_epoch();
        const u64 untilSync = (kPeriod - now % kPeriod).count();
        std::this_thread::sleep_for(std::chrono::nanoseconds(std::min(untilSync, timeout)));
        return untilSync <= timeout;
    }
};

/// Walks a buffer in memory order. Within a block the bits of a pixel's index are, from the top,
/// y6 y5 y4 y3 x4 y2 y1 x3 y0 x2 x1 x0.
Frame decode(const std::vector<u16>& buffer) {
    Frame frame;
    for (int i = 0; i < kBufferPixels; ++i) {
        const int block = i / kBlockPixels;
        // These masks gather the scattered bits and drop those of the block number. Pixel 4120 is
        // 24 in block 1, with bits 3 and 4 set: y0 gives row 1, x3 gives column 8, so it lands at
        // x = 32 + 8 = 40, y = 1.
        const int xInBlock = (i & 0x07) | (i >> 1 & 0x08) | (i >> 3 & 0x10);
        const int yInBlock = (i >> 3 & 0x01) | (i >> 4 & 0x06) | (i >> 5 & 0x78);
        const int x = block % kBlocksAcross * kBlockWidth + xInBlock;
        const int y = block / kBlocksAcross * kBlockHeight + yInBlock;
        // The lowest blocks reach past the panel, and storing their last rows would write beyond
        // `pixels`.
        if (y < Frame::kHeight)
            frame.at(x, y) = buffer[i];
    }
    return frame;
}

u16* currentBuffer(const Framebuffer* framebuffer) {
    return static_cast<u16*>(framebuffer->memory) +
           std::size_t{framebuffer->window->currentSlot} * kBufferPixels;
}

// A failure from the service comes before the check of the arguments, so a bad argument shows only
// once the call is admitted.
Result admitIf(bool valid, std::string_view call, host::Arguments arguments = {}) {
    if (const Result failure = s_display.admit(call, arguments))
        return failure;
    return valid ? 0 : host::kInvalidArgument;
}

} // namespace

namespace host {

void resetDisplay() {
    s_mode = DisplayMode::Paced;
    s_framesPresented = 0;
    *Locked<Screen>() = {};
}

void setDisplayMode(DisplayMode mode) {
    s_mode = mode;
}

u64 framesPresented() {
    return s_framesPresented;
}

Frame lastFrame() {
    // The lock lasts for this statement only, so a program that presents meanwhile waits for the
    // copy but not for the decoding.
    const std::vector<u16> buffer = Locked<Screen>()->buffer;
    return decode(buffer);
}

} // namespace host

Result viInitialize(ViServiceType /*type*/) {
    return s_display.open(__func__);
}

void viExit() {
    s_display.close(__func__);
}

Result viOpenDisplay(const char* name, ViDisplay* display) {
    if (const Result failure = admitIf(std::string_view(name) == "Default", __func__))
        return failure;
    display->id = kDisplayId;
    return 0;
}

Result viGetDisplayVsyncEvent(ViDisplay* display, Event* event) {
    if (const Result failure = admitIf(display->id == kDisplayId, __func__))
        return failure;
    event->object = &host::instance<VsyncEvent>();
    return 0;
}

Result viGetZOrderCountMax(ViDisplay* display, s32* z) {
    if (const Result failure = admitIf(display->id == kDisplayId, __func__))
        return failure;
    *z = kTopZ;
    return 0;
}

Result viCreateManagedLayer(ViDisplay* display, u32 flags, u64 appletResourceUserId, u64* layerId) {
    if (const Result failure =
            admitIf(display->id == kDisplayId, __func__, {flags, appletResourceUserId}))
        return failure;
    *layerId = kLayerId;
    return 0;
}

Result viDestroyManagedLayer(ViLayer* layer) {
    return admitIf(layer->id == kLayerId, __func__, {layer->id});
}

Result viCreateLayer(ViDisplay* display, ViLayer* layer) {
    if (const Result failure =
            admitIf(display->id == kDisplayId && __nx_vi_layer_id == kLayerId, __func__))
        return failure;
    layer->id = kLayerId;
    return 0;
}

Result viCloseLayer(ViLayer* layer) {
    if (const Result failure = admitIf(layer->id == kLayerId, __func__))
        return failure;
    *layer = {};
    return 0;
}

Result viSetLayerScalingMode(ViLayer* layer, ViScalingMode /*mode*/) {
    return admitIf(layer->id == kLayerId, __func__);
}

Result viSetLayerZ(ViLayer* layer, s32 z) {
    return admitIf(layer->id == kLayerId, __func__, {u64(z)});
}

Result viSetLayerSize(ViLayer* layer, u32 width, u32 height) {
    return admitIf(layer->id == kLayerId, __func__, {width, height});
}

Result viSetLayerPosition(ViLayer* layer, float x, float y) {
    // Through `s64` first, because converting a negative float straight to an unsigned type is
    // undefined.
    return admitIf(layer->id == kLayerId, __func__, {u64(s64(x)), u64(s64(y))});
}

Result nwindowCreateFromLayer(NWindow* window, ViLayer* layer) {
    if (const Result failure = admitIf(layer->id == kLayerId, __func__))
        return failure;
    *window = {.layerId = kLayerId, .currentSlot = 0};
    return 0;
}

void nwindowClose(NWindow* window) {
    host::report(__func__);
    *window = {};
}

Result framebufferCreate(Framebuffer* framebuffer, NWindow* window, u32 width, u32 height,
                         PixelFormat /*format*/, u32 bufferCount) {
    // The block layout is fixed to the panel's size, and `framebufferBegin` divides by
    // `bufferCount`, so it can't be 0.
    const bool fitsThePanel = width == Frame::kWidth && height == Frame::kHeight && bufferCount > 0;
    if (const Result failure = admitIf(window->layerId == kLayerId && fitsThePanel, __func__,
                                       {width, height, bufferCount}))
        return failure;
    *framebuffer = {.window = window,
                    .memory = new u16[std::size_t{bufferCount} * kBufferPixels](),
                    .bufferSize = kBufferPixels * sizeof(u16),
                    .bufferCount = bufferCount};
    return 0;
}

void* framebufferBegin(Framebuffer* framebuffer, u32* stride) {
    host::report(__func__);
    u32& slot = framebuffer->window->currentSlot;
    // Moves on before drawing: with two buffers the first frame goes to slot 1, the next to slot
    // 0. The slot then stays put, so that `framebufferEnd` finds the same buffer.
    slot = (slot + 1) % framebuffer->bufferCount;
    if (stride)
        *stride = Frame::kWidth * sizeof(u16);
    return currentBuffer(framebuffer);
}

void framebufferEnd(Framebuffer* framebuffer) {
    host::report(__func__);
    if (s_mode != DisplayMode::Unplugged)
        std::memcpy(host::Locked<Screen>()->buffer.data(), currentBuffer(framebuffer),
                    framebuffer->bufferSize);
    // Counted after the copy, so whoever sees the new number also gets the new picture, and
    // announced last, when the lock on `Screen` is gone, as `announceChange` demands.
    ++s_framesPresented;
    host::announceChange();
}

void framebufferClose(Framebuffer* framebuffer) {
    host::report(__func__);
    // Frees the buffers that `framebufferCreate` allocated, all in one array.
    delete[] static_cast<u16*>(framebuffer->memory);
    *framebuffer = {};
}
