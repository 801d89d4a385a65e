/*
 * Runs the overlay's fades, frames and stack of guis. `show` and `hide` normally just start a
 * fade; `loop` steps it once a frame through `animationLoop`, which raises `m_shouldHide` when a
 * fade-out ends. `handleInput` offers keys to the focused element and its ancestors, then to the
 * gui, and last to focus movement or `goBack`. `hide` may run on another thread than the one that
 * draws, so both touch the fade's counter and flags.
 */
#include <hud/overlay.hpp>

namespace hud {

namespace {

constexpr u8 kFadeSteps = 5;
// Five steps of 0.2 make full opacity.
constexpr double kOpacityPerStep = 0.2;

struct FocusMove {
    u64 keys;
    FocusDirection direction;
};

/// Of several directions pressed at once, the first here wins.
constexpr FocusMove kFocusMoves[] = {
    {KEY_UP, FocusDirection::Up},
    {KEY_DOWN, FocusDirection::Down},
    {KEY_LEFT, FocusDirection::Left},
    {KEY_RIGHT, FocusDirection::Right},
};

} // namespace

Overlay::~Overlay() {
    while (!m_guiStack.empty())
        m_guiStack.pop_front();
}

void Overlay::show() {
    // The flag is spent by whichever of `show` and `hide` comes next.
    if (m_disableNextAnimation.exchange(false)) {
        m_animationCounter = kFadeSteps;
    } else {
        m_animationCounter = 0;
        m_fadeInAnimationPlaying = true;
    }
    onShow();
}

void Overlay::hide() {
    if (m_disableNextAnimation.exchange(false)) {
        m_animationCounter = 0;
        m_shouldHide = true;
    } else {
        // The main thread steps the counter as soon as it sees the flag, so the counter goes first.
        m_animationCounter = kFadeSteps;
        m_fadeOutAnimationPlaying = true;
    }
    onHide();
}

bool Overlay::fadeAnimationPlaying() const {
    return m_fadeInAnimationPlaying || m_fadeOutAnimationPlaying;
}

void Overlay::animationLoop() {
    // When a fade-out starts during a fade-in, the counter is set to 5: this step takes it to 6
    // and ends the fade-in, the next takes it back to 5, and the fade-out runs on from there.
    if (m_fadeInAnimationPlaying && ++m_animationCounter >= kFadeSteps)
        m_fadeInAnimationPlaying = false;

    if (m_fadeOutAnimationPlaying && --m_animationCounter == 0) {
        m_fadeOutAnimationPlaying = false;
        m_shouldHide = true;
    }

    gfx::Renderer::setOpacity(static_cast<float>(m_animationCounter * kOpacityPerStep));
}

void Overlay::resetFlags() {
    m_shouldHide = false;
    // A second hide can arrive just as the first one's fade ends. It must not hide the next cycle.
    m_fadeOutAnimationPlaying = false;
}

void Overlay::initScreen() {
    gfx::Renderer::get().init();
}

void Overlay::exitScreen() {
    gfx::Renderer::get().exit();
}

void Overlay::loop() {
    gfx::Renderer& renderer = gfx::Renderer::get();
    renderer.startFrame();
    animationLoop();
    getCurrentGui()->update();
    getCurrentGui()->draw(&renderer);
    renderer.endFrame();
}

void Overlay::clearScreen() {
    gfx::Renderer& renderer = gfx::Renderer::get();
    renderer.startFrame();
    renderer.clearScreen();
    renderer.endFrame();
}

void Overlay::handleInput(u64 keysDown, u64 keysHeld, touchPosition touchPos,
                          JoystickPosition joyStickPosLeft, JoystickPosition joyStickPosRight) {
    Gui* currentGui = getCurrentGui().get();
    elm::Element* currentFocus = currentGui->getFocusedElement();
    if (!currentFocus)
        currentFocus = currentGui->getTopElement();

    if (currentFocus) {
        bool handled = false;
        // Climbs from the focus until an element takes the click, so inner elements go before
        // their containers.
        for (elm::Element* element = currentFocus; element; element = element->getParent()) {
            handled = element->onClick(keysDown);
            if (handled)
                break;
        }
        // The click may have switched guis, and the old one then gets no more input. A handled
        // click still reaches the current gui.
        if (isCurrent(currentGui))
            handled |= currentGui->handleInput(keysDown, keysHeld, touchPos, joyStickPosLeft,
                                               joyStickPosRight);
        if (!handled && isCurrent(currentGui))
            navigate(keysDown, currentFocus->getParent());
    } else if (keysDown & KEY_B) {
        // A gui without elements is sent no input, but B still leaves it.
        goBack();
    }

    // `goBack` parks guis here because the one whose element or handler called it is still in use
    // above.
    m_leftGuis.clear();
}

bool Overlay::isCurrent(const Gui* gui) const {
    return !m_guiStack.empty() && getCurrentGui().get() == gui;
}

void Overlay::navigate(u64 keysDown, elm::Element* container) {
    // Up and B together only move the focus.
    for (const auto [keys, direction] : kFocusMoves) {
        if (keysDown & keys) {
            getCurrentGui()->requestFocus(container, direction);
            return;
        }
    }
    if (keysDown & KEY_B)
        goBack();
}

// The gui joins the stack only once it is built, so `createUI` runs while the previous one is
// still current.
const std::unique_ptr<Gui>& Overlay::changeTo(std::unique_ptr<Gui> gui) {
    gui->m_topElement.reset(gui->createUI());
    gui->requestFocus(gui->getTopElement(), FocusDirection::None);
    return m_guiStack.emplace_back(std::move(gui));
}

void Overlay::goBack() {
    // The last gui stays on the stack, so the next cycle shows it again.
    if (!m_closeOnExit && m_guiStack.size() == 1) {
        hide();
        return;
    }

    if (!m_guiStack.empty())
        m_leftGuis.splice(m_leftGuis.end(), m_guiStack, std::prev(m_guiStack.end()));
    if (m_guiStack.empty())
        close();
}

} // namespace hud
