// Works the console by hand: the window is its screen and the keyboard its controller.
#include "keys.hpp"
#include "runtime.hpp"

#include <host/console.hpp>

#include <SDL.h>

#include <algorithm>
#include <cstdio>

namespace host {

namespace {

constexpr int kScreenWidth = 1280;
constexpr int kScreenHeight = 720;
constexpr SDL_Color kBackdrop = {0x3C, 0x64, 0x8C, 0xFF};

// How long the window waits for an event before it looks for a new frame, in milliseconds.
constexpr int kWaitWhileOpen = 4;
constexpr int kWaitWhileHidden = 40;

constexpr u64 kSampleTitleId = 0x0100123400AB0000;
constexpr const char* kSampleTitleName = "Sample Game";

struct ButtonKey {
    const char* name;
    const char* keyboard;
    Button button;
};

constexpr ButtonKey kButtonKeys[] = {{"HOME", "H", Button::Home}, {"power", "P", Button::Power}};

/// Null when there is no display.
SDL_Window* openWindow() {
    // Ctrl-C should end the process as usual, and one blit a frame needs no graphics driver.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0)
        return nullptr;

    // Without a display SDL still succeeds, with a driver that shows nothing.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    if (driver == "offscreen" || driver == "dummy" || driver == "evdev")
        return nullptr;

    // Keys are buttons here, so no input method may swallow them.
    SDL_StopTextInput();
    return SDL_CreateWindow("hzctl-Overlay", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                            kScreenWidth, kScreenHeight, 0);
}

void printKeyMap() {
    constexpr const char* kRow = "%-8s %s\n";
    std::printf(kRow, "console", "keyboard");
    for (const Key& key : kKeys)
        std::printf(kRow, key.name, key.keyboard);
    for (const ButtonKey& key : kButtonKeys)
        std::printf(kRow, key.name, key.keyboard);
    std::printf(kRow, "touch", "left mouse button");
    std::fflush(stdout);
}

void paint(SDL_Window* window) {
    SDL_Surface* screen = SDL_GetWindowSurface(window);
    if (!screen)
        return;
    SDL_FillRect(screen, nullptr,
                 SDL_MapRGB(screen->format, kBackdrop.r, kBackdrop.g, kBackdrop.b));

    std::vector<u8> pixels = lastFrame().toRgba8();
    SDL_Surface* panel =
        SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), Frame::kWidth, Frame::kHeight, 32,
                                           Frame::kWidth * 4, SDL_PIXELFORMAT_RGBA32);
    SDL_BlitSurface(panel, nullptr, screen, nullptr);
    SDL_FreeSurface(panel);
    SDL_UpdateWindowSurface(window);
}

void handleKey(const SDL_KeyboardEvent& event, Input& input) {
    if (event.repeat)
        return;
    const bool down = event.state == SDL_PRESSED;

    for (const ButtonKey& key : kButtonKeys)
        if (down && event.keysym.sym == SDL_GetKeyFromName(key.keyboard))
            pressButton(key.button);

    u64& held = input.controllers[CONTROLLER_HANDHELD].keys;
    for (const Key& key : kKeys) {
        if (event.keysym.sym == SDL_GetKeyFromName(key.keyboard)) {
            held = down ? held | key.mask : held & ~key.mask;
            queueInput(input);
        }
    }
}

/// A drag can leave the window, but a finger can't leave the screen.
std::optional<touchPosition> touchAt(int x, int y) {
    return Input::touching(std::clamp(x, 0, kScreenWidth - 1), std::clamp(y, 0, kScreenHeight - 1))
        .touch;
}

void handleEvent(const SDL_Event& event, SDL_Window* window, Input& input) {
    switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        handleKey(event.key, input);
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT) {
            const bool down = event.button.state == SDL_PRESSED;
            input.touch = down ? touchAt(event.button.x, event.button.y) : std::nullopt;
            queueInput(input);
        }
        break;
    case SDL_MOUSEMOTION:
        // The mouse reports far more often than the program scans, so moves must not pile up.
        if (input.touch && allInputScanned()) {
            input.touch = touchAt(event.motion.x, event.motion.y);
            queueInput(input);
        }
        break;
    case SDL_WINDOWEVENT:
        paint(window);
        break;
    default:
        break;
    }
}

/// Returns when the window is closed or the program has ended.
void serve(SDL_Window* window) {
    Input input = Input::holding(0);
    u64 framePainted = 0;
    while (!programEnded()) {
        if (const u64 frame = framesPresented(); frame != framePainted) {
            framePainted = frame;
            paint(window);
        }

        SDL_Event event;
        const int wait = receivesInput(kHomeMenuId) ? kWaitWhileHidden : kWaitWhileOpen;
        for (int got = SDL_WaitEventTimeout(&event, wait); got; got = SDL_PollEvent(&event)) {
            if (event.type == SDL_QUIT)
                return;
            handleEvent(event, window, input);
        }
    }
}

} // namespace

void runWindow() {
    SDL_Window* window = openWindow();
    if (!window) {
        std::fputs("There is no display to open a window on. Set HZCTL_SCRIPT to run a script.\n",
                   stderr);
        switchOff(kStatusUnworkable);
    }
    printKeyMap();

    startTitle(kSampleTitleId, kSampleTitleName);
    startModuleIfFlagged();
    boot();
    serve(window);

    SDL_DestroyWindow(window);
    SDL_Quit();
}

} // namespace host
