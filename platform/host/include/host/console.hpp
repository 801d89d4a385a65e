// The outside of the console: what a test, the script or the window does to it and sees of it.
// Everything here may be called from any thread.
#pragma once

#include <switch.h>

#include <array>
#include <chrono>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace host {

/// Puts input, processes and the display back as they are at power-on. No program may be running.
void reset();

// ---- Waiting ------------------------------------------------------------------------------------

inline constexpr std::chrono::seconds kPatience{10};

/// Blocks until `condition` holds; false if it still doesn't after `kPatience`. The condition is
/// tested again at each `announceChange`.
[[nodiscard]] bool waitUntil(const std::function<bool()>& condition);

/// The console calls this whenever something that this header shows has changed. The caller must
/// hold no lock that a condition takes.
void announceChange();

// ---- Calls --------------------------------------------------------------------------------------

/// The arguments of a call that are worth watching, as numbers.
using Arguments = std::initializer_list<u64>;

/// Sees each platform call, on the calling thread, before it takes effect. Only the queries that
/// read back an input scan and `decode_utf8` pass unseen.
class CallObserver {
public:
    virtual ~CallObserver() = default;

    /// Anything but 0 makes a call that has a result fail with that result.
    virtual Result onCall(std::string_view name, Arguments arguments) = 0;
};

/// Null, as at the start, lets calls pass unrecorded.
void observeCalls(CallObserver* observer);

// ---- SD card ------------------------------------------------------------------------------------

/// The folder that mounting enters; its subfolder "sdmc:" is the card.
std::filesystem::path consoleFolder();

// ---- Input --------------------------------------------------------------------------------------

struct Controller {
    bool connected = false;
    u64 keys = 0;
    JoystickPosition leftStick{};
    JoystickPosition rightStick{};
};

/// What one input scan finds.
struct Input {
    std::array<Controller, CONTROLLER_HANDHELD + 1> controllers;
    std::optional<touchPosition> touch;

    /// The handheld controller alone, with `keys` held.
    static Input holding(u64 keys);
    /// The handheld controller at rest, and a finger on the screen.
    static Input touching(u32 x, u32 y);
};

/// Each scan takes one queued input, so none is missed; the last one stays in force.
void queueInput(const Input& input);
/// Queues rest, `input`, and rest again.
void queueTap(const Input& input);
bool allInputScanned();

enum class Button { Home, Power };

void pressButton(Button button);
/// Whether the program has begun to wait for `button`; until then it may discard a press.
bool isWatched(Button button);

/// False while the program runs and command 503 forbids it to receive input.
bool receivesInput(u64 programId);

// ---- Processes ----------------------------------------------------------------------------------

inline constexpr u64 kHomeMenuId = 0x0100000000001000;
inline constexpr u64 kModuleId = 0x00FF0000687A63FF;

/// Replaces the running title. Without a `name` it has no control data; with one, its control data
/// stays installed after it has ended.
void startTitle(u64 programId, const std::optional<std::string>& name);
void stopTitle();

enum class ModuleState {
    Stopped,
    Running,
    Broken, ///< Stopped, and every launch fails.
};

void setModuleState(ModuleState state);
/// What the console does at power-on. Call it before the card is mounted.
void startModuleIfFlagged();

/// Enters a process of any other kind into the process table.
void addProcess(u64 programId, u64 processId);
std::optional<u64> processIdOf(u64 programId);

// ---- Display ------------------------------------------------------------------------------------

/// The panel, row by row, in RGBA 4444.
struct Frame {
    static constexpr int kWidth = 448;
    static constexpr int kHeight = 720;

    std::vector<u16> pixels = std::vector<u16>(std::size_t{kWidth} * kHeight);

    u16& at(int x, int y) { return pixels[y * kWidth + x]; }
    u16 at(int x, int y) const { return pixels[y * kWidth + x]; }

    /// Four bytes a pixel: red, green, blue, alpha.
    std::vector<u8> toRgba8() const;
    [[nodiscard]] bool savePng(const std::filesystem::path& path) const;
};

enum class DisplayMode {
    Paced,     ///< The vertical sync comes 60 times a second.
    Unpaced,   ///< It never has to be waited for.
    Unplugged, ///< Unpaced, and frames are only counted, so that presenting one costs nothing.
};

void setDisplayMode(DisplayMode mode);
u64 framesPresented();
/// Transparent until a frame has been presented.
Frame lastFrame();

} // namespace host
