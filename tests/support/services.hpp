#pragma once

#include <hud.hpp>

/// While it lives, the services are open that the application has while it runs.
class ApplicationServices {
public:
    ApplicationServices() {
        __appInit();
        hud::hlp::doWithSmSession([] {
            pmshellInitialize();
            nsInitialize();
            pminfoInitialize();
        });
    }

    ApplicationServices(const ApplicationServices&) = delete;
    ApplicationServices& operator=(const ApplicationServices&) = delete;

    ~ApplicationServices() {
        pmshellExit();
        nsExit();
        pminfoExit();
        __appExit();
    }
};
