// The console's system interface, as far as this project uses it.
//
// A service is opened inside a service-manager session, and its calls fail while it is closed.
// A call that fails leaves its outputs untouched.
#pragma once

#include <cstddef>
#include <cstdint>

using u8 = std::uint8_t;
using u16 = std::uint16_t;
using u32 = std::uint32_t;
using u64 = std::uint64_t;
using s32 = std::int32_t;
using s64 = std::int64_t;

/// 0 is success; any other value tells what failed.
using Result = u32;

extern "C" {

// ---- Runtime ------------------------------------------------------------------------------------

enum AppletType : s32 { AppletType_None = -2 };

// Start-up settings, defined by the program.
extern AppletType __nx_applet_type;
extern u32 __nx_nv_transfermem_size;
extern u32 __nx_vi_stray_layer_flags;

/// Defined by the program; runs before its static constructors.
void __appInit();
/// Defined by the program; runs after its static destructors.
void __appExit();

/// Ends the process at once, reporting `result`.
[[noreturn]] void fatalThrow(Result result);

/// Decodes the code point at the start of the zero-terminated `text`. Returns its length in bytes,
/// or -1 for a malformed sequence.
std::ptrdiff_t decode_utf8(u32* codepoint, const u8* text);

// ---- Service manager and settings ---------------------------------------------------------------

struct Service;

Result smInitialize();
void smExit();

Result setsysInitialize();
void setsysExit();

/// Sends `command` with the bytes of `request` and returns the result code of the reply.
Result serviceDispatchImpl(Service* session, u32 command, const void* request, std::size_t size);

// ---- SD card ------------------------------------------------------------------------------------

Result fsInitialize();
void fsExit();

/// Makes "sdmc:/" paths of the standard file functions reach the card.
Result fsdevMountSdmc();
Result fsdevCommitDevice(const char* device);

// ---- Threads and events -------------------------------------------------------------------------

struct Thread {
    struct ThreadObject* object;
};

using ThreadFunc = void (*)(void* argument);

/// With a null `stack` the platform allocates `stackSize` bytes itself.
Result threadCreate(Thread* thread, ThreadFunc function, void* argument, void* stack,
                    std::size_t stackSize, int priority, int core);
Result threadStart(Thread* thread);
Result threadWaitForExit(Thread* thread);
Result threadClose(Thread* thread);

void svcSleepThread(s64 nanoseconds);

/// All zero until it is created or acquired; every call on such an event fails at once.
struct Event {
    class EventObject* object;
};

/// With `autoclear` a successful wait clears the event; otherwise only `eventClear` does.
Result eventCreate(Event* event, bool autoclear);
/// `timeout` is in nanoseconds; all bits set means none.
Result eventWait(Event* event, u64 timeout);
Result eventFire(Event* event);
Result eventClear(Event* event);
void eventClose(Event* event);

// ---- Display ------------------------------------------------------------------------------------

enum ViServiceType { ViServiceType_Manager };
enum ViScalingMode { ViScalingMode_PreserveAspectRatio };
enum PixelFormat { PIXEL_FORMAT_RGBA_4444 };

struct ViDisplay {
    u64 id;
};

struct ViLayer {
    u64 id;
};

struct NWindow {
    u64 layerId;
    u32 currentSlot; ///< The buffer that `framebufferBegin` handed out last.
};

/// `bufferCount` block-linear buffers of `bufferSize` bytes, one after the other in `memory`.
struct Framebuffer {
    NWindow* window;
    void* memory;
    u32 bufferSize;
    u32 bufferCount;
};

/// The layer that `viCreateLayer` opens.
extern u64 __nx_vi_layer_id;

Result viInitialize(ViServiceType type);
void viExit();

Result viOpenDisplay(const char* name, ViDisplay* display);
Result viGetDisplayVsyncEvent(ViDisplay* display, Event* event);
Result viGetZOrderCountMax(ViDisplay* display, s32* z);

Result viCreateManagedLayer(ViDisplay* display, u32 flags, u64 appletResourceUserId, u64* layerId);
Result viDestroyManagedLayer(ViLayer* layer);
Result viCreateLayer(ViDisplay* display, ViLayer* layer);
/// Also wipes `layer`.
Result viCloseLayer(ViLayer* layer);
Result viSetLayerScalingMode(ViLayer* layer, ViScalingMode mode);
Result viSetLayerZ(ViLayer* layer, s32 z);
Result viSetLayerSize(ViLayer* layer, u32 width, u32 height);
Result viSetLayerPosition(ViLayer* layer, float x, float y);

Result nwindowCreateFromLayer(NWindow* window, ViLayer* layer);
void nwindowClose(NWindow* window);

Result framebufferCreate(Framebuffer* framebuffer, NWindow* window, u32 width, u32 height,
                         PixelFormat format, u32 bufferCount);
/// Returns the buffer to draw next. `stride`, unless null, receives the row pitch in bytes.
void* framebufferBegin(Framebuffer* framebuffer, u32* stride);
/// Presents the buffer that `framebufferBegin` returned.
void framebufferEnd(Framebuffer* framebuffer);
void framebufferClose(Framebuffer* framebuffer);

// ---- Shared fonts -------------------------------------------------------------------------------

enum PlSharedFontType { PlSharedFontType_Standard, PlSharedFontType_NintendoExt };

/// The bytes at `address` belong to the platform and last as long as the process.
struct PlFontData {
    PlSharedFontType type;
    u32 offset;
    u32 size;
    const void* address;
};

Result plInitialize();
void plExit();

Result plGetSharedFontByType(PlFontData* font, PlSharedFontType type);

// ---- Input --------------------------------------------------------------------------------------

enum HidControllerKeys : u64 {
    KEY_A = 0x1,
    KEY_B = 0x2,
    KEY_X = 0x4,
    KEY_Y = 0x8,
    KEY_LSTICK = 0x10,
    KEY_RSTICK = 0x20,
    KEY_L = 0x40,
    KEY_R = 0x80,
    KEY_ZL = 0x100,
    KEY_ZR = 0x200,
    KEY_PLUS = 0x400,
    KEY_MINUS = 0x800,
    KEY_DLEFT = 0x1000,
    KEY_DUP = 0x2000,
    KEY_DRIGHT = 0x4000,
    KEY_DDOWN = 0x8000,
    KEY_SL_LEFT = 0x1000000,
    KEY_SR_LEFT = 0x2000000,
    KEY_SL_RIGHT = 0x4000000,
    KEY_SR_RIGHT = 0x8000000,

    KEY_SL = KEY_SL_LEFT | KEY_SL_RIGHT,
    KEY_SR = KEY_SR_LEFT | KEY_SR_RIGHT,

    // A direction on the D-pad, the left stick or the right stick.
    KEY_LEFT = 0x111000,
    KEY_UP = 0x222000,
    KEY_RIGHT = 0x444000,
    KEY_DOWN = 0x888000,
};

/// The players' controllers are numbered without gaps.
enum HidControllerID : u32 {
    CONTROLLER_PLAYER_1 = 0,
    CONTROLLER_PLAYER_8 = 7,
    CONTROLLER_HANDHELD = 8,
};

enum HidControllerJoystick { JOYSTICK_LEFT, JOYSTICK_RIGHT };

struct touchPosition {
    u32 id;
    u32 px, py; ///< Touch-screen pixels.
    u32 dx, dy;
    u32 angle;
};

struct JoystickPosition {
    s32 dx, dy;
};

Result hidInitialize();
void hidExit();

/// Takes the snapshot that the queries below answer from.
void hidScanInput();
bool hidIsControllerConnected(HidControllerID id);
/// The keys held now that were not held in the scan before.
u64 hidKeysDown(HidControllerID id);
u64 hidKeysHeld(HidControllerID id);
u32 hidTouchCount();
void hidTouchRead(touchPosition* position, u32 index);
void hidJoystickRead(JoystickPosition* position, HidControllerID id, HidControllerJoystick stick);

Result hidsysInitialize();
void hidsysExit();

Service* hidsysGetServiceSession();
// These two events stay signalled until they are cleared.
Result hidsysAcquireHomeButtonEventHandle(Event* event);
Result hidsysAcquireSleepButtonEventHandle(Event* event);

// ---- Processes ----------------------------------------------------------------------------------

enum NcmStorageId : u8 { NcmStorageId_None = 0 };

struct NcmProgramLocation {
    u64 program_id;
    NcmStorageId storageID;
    u8 pad[7];
};

Result pmdmntInitialize();
void pmdmntExit();

Result pmdmntGetProcessId(u64* processId, u64 programId);
Result pmdmntGetApplicationProcessId(u64* processId);

Result pminfoInitialize();
void pminfoExit();

Result pminfoGetProgramId(u64* programId, u64 processId);

Result pmshellInitialize();
void pmshellExit();

Result pmshellLaunchProgram(u32 flags, const NcmProgramLocation* location, u64* processId);
Result pmshellTerminateProgram(u64 programId);

// ---- Title metadata -----------------------------------------------------------------------------

enum NsApplicationControlSource { NsApplicationControlSource_Storage = 1 };

/// A text that fills its field has no terminating zero.
struct NacpLanguageEntry {
    char name[512];
    char author[256];
};

struct NacpStruct {
    NacpLanguageEntry lang[16];
    u8 otherProperties[0x1000];
};

struct NsApplicationControlData {
    NacpStruct nacp;
    u8 icon[0x20000];
};

static_assert(sizeof(NsApplicationControlData) == 0x24000);

Result nsInitialize();
void nsExit();

Result nsGetApplicationControlData(NsApplicationControlSource source, u64 programId,
                                   NsApplicationControlData* data, std::size_t size,
                                   u64* actualSize);
/// Picks the entry to show. Succeeds with a null `entry` when every entry is empty.
Result nacpGetLanguageEntry(NacpStruct* nacp, NacpLanguageEntry** entry);

} // extern "C"
