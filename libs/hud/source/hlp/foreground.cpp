#include <hud/hlp/foreground.hpp>

namespace hud::hlp {

namespace {

constexpr u64 kFirstSystemApplet = 0x0100000000001000;
constexpr u64 kLastSystemApplet = 0x010000000000101F;

constexpr u32 kEnableAppletToGetInputCommand = 503;

struct EnableAppletToGetInputRequest {
    u8 permitInput;
    u8 padding[7];
    u64 appletResourceUserId;
};

static_assert(sizeof(EnableAppletToGetInputRequest) == 16);

} // namespace

Result hidsysEnableAppletToGetInput(bool enable, u64 aruid) {
    const EnableAppletToGetInputRequest request{
        .permitInput = enable, .padding = {}, .appletResourceUserId = aruid};
    return serviceDispatchImpl(hidsysGetServiceSession(), kEnableAppletToGetInputCommand, &request,
                               sizeof request);
}

// No failure stops this: whoever can be given their input back must get it.
void requestForeground(bool enabled) {
    for (u64 programId = kFirstSystemApplet; programId <= kLastSystemApplet; ++programId) {
        u64 appletAruid = 0;
        if (pmdmntGetProcessId(&appletAruid, programId) == 0 && appletAruid != 0)
            hidsysEnableAppletToGetInput(!enabled, appletAruid);
    }

    u64 applicationAruid = 0;
    pmdmntGetApplicationProcessId(&applicationAruid);
    hidsysEnableAppletToGetInput(!enabled, applicationAruid);

    // Id 0 always keeps its input. With no application running, the call above has just named it.
    hidsysEnableAppletToGetInput(true, 0);
}

} // namespace hud::hlp
