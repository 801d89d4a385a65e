// What the platform's runtime asks of a program, before `main` and after it.
#include <hud/hlp/services.hpp>

AppletType __nx_applet_type = AppletType_None;
u32 __nx_nv_transfermem_size = 0x40000;
u32 __nx_vi_stray_layer_flags = 0;

void __appInit() {
    using hud::hlp::require;
    hud::hlp::doWithSmSession([] {
        require(fsInitialize());
        require(fsdevMountSdmc());
        require(hidInitialize());
        require(plInitialize());
        require(pmdmntInitialize());
        require(hidsysInitialize());
        require(setsysInitialize());
    });
}

void __appExit() {
    fsExit();
    hidExit();
    plExit();
    pmdmntExit();
    hidsysExit();
    setsysExit();
}
