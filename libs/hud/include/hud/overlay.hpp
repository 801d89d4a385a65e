#pragma once

#include <hud/gui.hpp>

#include <atomic>
#include <concepts>
#include <list>
#include <memory>
#include <utility>

namespace hud {

namespace impl {
class MainLoop;
}

/// The base of an application: its stack of screens, its fades and its requests to hide or close.
/// `hud::loop` makes the one instance. Main thread only, unless an operation says otherwise.
class Overlay {
public:
    /// Destroys the screens that are left, bottom first.
    virtual ~Overlay();

    /// Called once at start-up, inside a service-manager session.
    virtual void initServices() {}
    /// Called once at teardown, before the screens that are left are destroyed.
    virtual void exitServices() {}
    /// Called each time the overlay opens, before its first frame.
    virtual void onShow() {}
    /// Called on the thread that hides the overlay, while the main thread draws the fade-out. That
    /// thread has 4 KiB of stack and may hold the framework's `dataMutex`.
    virtual void onHide() {}
    virtual std::unique_ptr<Gui> loadInitialGui() = 0;

    /// There must be a screen on the stack.
    const std::unique_ptr<Gui>& getCurrentGui() const { return m_guiStack.back(); }

    void show();
    /// Starts the fade-out that ends the open cycle. Any thread.
    void hide();
    /// Any thread.
    bool fadeAnimationPlaying() const;
    /// Asks to end the process after the next frame. Any thread.
    void close() { m_shouldClose = true; }

    static Overlay* get() { return s_overlayInstance; }

    /// Makes a screen for `loadInitialGui` to return.
    template <std::derived_from<Gui> T, typename... Args>
    static std::unique_ptr<T> initially(Args&&... args) {
        return std::make_unique<T>(std::forward<Args>(args)...);
    }

protected:
    Overlay() = default;

    /// Builds the element tree of `gui`, gives it its initial focus and makes it the current
    /// screen.
    const std::unique_ptr<Gui>& changeTo(std::unique_ptr<Gui> gui);

    /// Leaves the current screen; leaving the last one closes or hides the overlay. Only for use
    /// while input is dispatched. The screen lives until the dispatch ends, so one of its own
    /// elements may call this.
    void goBack();

private:
    friend class impl::MainLoop;

    void initScreen();
    void exitScreen();
    bool shouldHide() const { return m_shouldHide; }
    bool shouldClose() const { return m_shouldClose; }
    void animationLoop();
    /// Draws and presents one frame.
    void loop();
    void handleInput(u64 keysDown, u64 keysHeld, touchPosition touchPos,
                     JoystickPosition joyStickPosLeft, JoystickPosition joyStickPosRight);
    /// Presents one transparent frame.
    void clearScreen();
    /// Readies the overlay for the next open cycle. A close request stays.
    void resetFlags();
    void disableNextAnimation() { m_disableNextAnimation = true; }

    bool isCurrent(const Gui* gui) const;
    /// Acts on keys that nobody has used: moves the focus within `container`, or goes back.
    void navigate(u64 keysDown, elm::Element* container);

    std::list<std::unique_ptr<Gui>> m_guiStack; ///< The current screen is the last.
    std::list<std::unique_ptr<Gui>> m_leftGuis; ///< Popped in the dispatch that is running.
    static inline Overlay* s_overlayInstance = nullptr;

    std::atomic<bool> m_fadeInAnimationPlaying = true;
    std::atomic<bool> m_fadeOutAnimationPlaying = false;
    std::atomic<u8> m_animationCounter = 0;
    std::atomic<bool> m_shouldHide = false;
    std::atomic<bool> m_shouldClose = false;
    std::atomic<bool> m_disableNextAnimation = false;
    bool m_closeOnExit = false;
};

} // namespace hud
