#include <Utils/hzc.hpp>
#include <elements/HzcConfigListItem.hpp>

#include <hud.hpp>

#include <memory>
#include <mutex>
#include <vector>

namespace {

using namespace Utils::hzc;

struct ClockRow {
    const char* label;
    const char* key;
    const std::vector<std::string>& values;
};

constexpr ClockRow kClockRows[] = {
    {"Docked CPU Clock", "docked_cpu", CPUClocks},
    {"Docked GPU Clock", "docked_gpu", GPUClocks},
    {"Docked MEM Clock", "docked_mem", MEMClocks},
    {"Handheld CPU Clock", "handheld_cpu", CPUClocks},
    {"Handheld GPU Clock", "handheld_gpu", GPUClocks},
    {"Handheld MEM Clock", "handheld_mem", MEMClocks},
};

constexpr u16 kRowsShown = 6;

// The rows of the main screen while it has any; its list owns them.
hud::elm::ToggleListItem* ToggleHzcItem = nullptr;
std::vector<HzcConfigListItem*> ConfigItems;

/// Keeps `onShow`, `onHide` and the screen's destruction apart, and with them all uses of the
/// configuration file. It is the innermost lock: no other is waited for under it.
std::mutex ConfigMutex;

void showModuleState() {
    ToggleHzcItem->setState(getHzcState() == HzcState::Enabled);
}

/// Asks for the program once, so that the six rows can't end up with different ones.
void loadClockRows() {
    const u64 programId = getCurrentProgramId();
    for (HzcConfigListItem* item : ConfigItems)
        item->load(programId);
}

class GuiMain final : public hud::Gui {
public:
    // The rows store themselves when the base class deletes them. By then no hide can reach them,
    // and so none can use the file.
    ~GuiMain() override {
        const std::scoped_lock lock(ConfigMutex);
        ToggleHzcItem = nullptr;
        ConfigItems.clear();
    }

    hud::elm::Element* createUI() override {
        auto frame = std::make_unique<hud::elm::OverlayFrame>("hzctl Overlay", "");
        if (const HzcState state = getHzcState(); isUsable(state))
            frame->setContent(createList(state));
        else
            frame->setContent(new hud::elm::CustomDrawer(drawWarning));
        return frame.release();
    }

private:
    static hud::elm::Element* createList(HzcState state) {
        auto list = std::make_unique<hud::elm::List>(kRowsShown);

        ToggleHzcItem =
            new hud::elm::ToggleListItem("hzctl", state == HzcState::Enabled, "On", "Off");
        ToggleHzcItem->setStateChangedListener([](bool on) {
            if (!ToggleHzcModule(on))
                showModuleState();
        });
        list->addItem(ToggleHzcItem);

        for (const auto& [label, key, values] : kClockRows) {
            ConfigItems.push_back(new HzcConfigListItem(label, values, 0, key));
            list->addItem(ConfigItems.back());
        }
        loadClockRows();
        return list.release();
    }

    static void drawWarning(hud::gfx::Renderer* renderer, u16 /*x*/, u16 /*y*/, u16 /*width*/,
                            u16 /*height*/) {
        constexpr const char* kWarningSign = "\uE150";
        const hud::gfx::Color ink = a(hud::style::color::ColorText);
        renderer->drawString(kWarningSign, false, 180, 250, 90, ink);
        renderer->drawString("Could not load hzctl!", false, 110, 340, 25, ink);
    }
};

class HzctlOverlay final : public hud::Overlay {
public:
    // The overlay can do without any of these: whoever calls a closed service falls back.
    void initServices() override {
        pmshellInitialize();
        nsInitialize();
        pminfoInitialize();
    }

    void exitServices() override {
        pmshellExit();
        nsExit();
        pminfoExit();
    }

    void onShow() override {
        const std::scoped_lock lock(ConfigMutex);
        if (ToggleHzcItem) {
            showModuleState();
            loadClockRows();
        }
    }

    void onHide() override {
        const std::scoped_lock lock(ConfigMutex);
        if (isUsable(getHzcState())) {
            for (const HzcConfigListItem* item : ConfigItems)
                item->store();
        } else {
            // Otherwise the rows would store themselves at teardown.
            for (HzcConfigListItem* item : ConfigItems)
                item->discard();
            close();
        }
    }

    std::unique_ptr<hud::Gui> loadInitialGui() override { return initially<GuiMain>(); }
};

} // namespace

int main(int argc, char** argv) {
    return hud::loop<HzctlOverlay, hud::impl::LaunchFlags::CloseOnExit>(argc, argv);
}
