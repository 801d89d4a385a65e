#pragma once

#include <support/call_log.hpp>
#include <support/card.hpp>
#include <support/program.hpp>

#include <hud.hpp>

#include <gmock/gmock.h>

/// Runs the real `hud::loop`, with its threads, on an overlay whose hooks the test fills in before
/// it starts. The overlay notes what happens to it in `log`.
class LoopFixture : public testing::Test {
protected:
    using LaunchFlags = hud::impl::LaunchFlags;
    using Renderer = hud::gfx::Renderer;

    struct Input {
        u64 keysDown, keysHeld;
        touchPosition touch;
        JoystickPosition leftStick, rightStick;
    };

    class Screen final : public hud::Gui {
    public:
        Screen(std::string name, std::function<hud::elm::Element*()> build)
            : m_name(std::move(name)), m_build(std::move(build)) {}
        ~Screen() override { s_test->log.note("destroy " + m_name); }

        hud::elm::Element* createUI() override {
            s_test->log.note("createUI");
            return m_build();
        }

        void update() override {
            const int alpha = a(0xF000).a;
            s_test->log.note("alpha " + std::to_string(alpha));
            if (s_test->m_testOver)
                hud::Overlay::get()->close();
            else
                s_test->onFrame(alpha);
        }

        bool handleInput(u64 down, u64 held, touchPosition touch, JoystickPosition left,
                         JoystickPosition right) override {
            if (down != 0)
                s_test->log.note("keys " + m_name + " " + std::to_string(down));
            return !s_test->m_testOver && s_test->onInput({down, held, touch, left, right});
        }

    private:
        std::string m_name;
        std::function<hud::elm::Element*()> m_build;
    };

    class TestOverlay final : public hud::Overlay {
    public:
        using Overlay::changeTo;
        using Overlay::goBack;

        void initServices() override { s_test->log.note("initServices"); }
        void exitServices() override { s_test->log.note("exitServices"); }

        void onShow() override {
            s_test->log.note("onShow");
            s_test->onShow();
        }

        void onHide() override {
            s_test->log.note("onHide");
            s_test->onHide();
        }

        std::unique_ptr<hud::Gui> loadInitialGui() override {
            return initially<Screen>("first", s_test->createUI);
        }
    };

    LoopFixture() { s_test = this; }

    void TearDown() override {
        m_testOver = true;
        while (program && !program->ended())
            program->press(launchCombo);
        program.reset();
    }

    static TestOverlay& overlay() { return *static_cast<TestOverlay*>(hud::Overlay::get()); }

    template <LaunchFlags flags = LaunchFlags::CloseOnExit>
    void start(const Texts& arguments = {}) {
        program.emplace(hud::loop<TestOverlay, flags>, arguments);
    }

    /// Returns when the overlay is fully shown and takes input.
    template <LaunchFlags flags = LaunchFlags::CloseOnExit>
    void startOpen() {
        start<flags>({"--skipCombo"});
        awaitNote("alpha 15");
    }

    /// Returns when the overlay has faded in.
    void open() {
        const std::size_t before = log.count("alpha 15");
        program->press(launchCombo);
        awaitNote("alpha 15", before + 1);
    }

    /// Returns when the keys have been dispatched. They must leave the overlay open.
    void click(u64 keys) {
        program->press(keys);
        awaitFrames(2);
    }

    void awaitNote(const std::string& prefix, std::size_t count = 1) {
        await(prefix.c_str(), [&] { return log.count(prefix) >= count; });
    }

    void awaitEnd() {
        await("the program to end", [this] { return program->ended(); });
    }

    std::function<hud::elm::Element*()> createUI = [] { return new hud::elm::ListItem("row"); };
    std::function<void()> onShow = [] {};
    std::function<void()> onHide = [] {};
    /// Receives what the frame's opacity makes of alpha 15.
    std::function<void(int alpha)> onFrame = [](int) {};
    std::function<bool(const Input&)> onInput = [](const Input&) { return false; };

    ScratchConsole console;
    CallLog log;
    u64 launchCombo = kCombo;
    std::optional<Program> program;

private:
    static inline LoopFixture* s_test = nullptr;
    /// From then on the overlay closes, and leaves alone the hooks that may use the test's locals.
    std::atomic<bool> m_testOver = false;
};

/// An open overlay whose screen draws nothing but what the test asks for.
class CanvasFixture : public LoopFixture {
protected:
    using Painter = std::function<void(Renderer&)>;

    void SetUp() override {
        createUI = [this] {
            return new hud::elm::CustomDrawer([this](Renderer* renderer, u16, u16, u16, u16) {
                if (const Painter* painter = m_painter) {
                    renderer->clearScreen();
                    (*painter)(*renderer);
                    m_painter = nullptr;
                }
            });
        };
        startOpen();
    }

    /// Runs `painter` in a transparent frame, on the overlay's main thread, and returns the
    /// picture.
    host::Frame paint(const Painter& painter) {
        m_painter = &painter;
        await("the painter", [this] { return m_painter == nullptr; });
        awaitFrames(1);
        return host::lastFrame();
    }

private:
    std::atomic<const Painter*> m_painter = nullptr;
};
