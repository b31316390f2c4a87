#pragma once

#include <string>

#include "core/Runtime.hpp"
#include "host/Log.hpp"
#include "host/platform/InAppStore.hpp"
#include "host/platform/PlatformSettings.hpp"
#include "host/platform/SecondaryArchive.hpp"

namespace atelier::host {

// The platform services behind `Brim`: tracking, the store, social sign-in, web pages, consent,
// the platform's achievement screen, the secondary content archive and noise. Every request is
// recorded in the log; every question is answered from the settings.
class Platform {
public:
    explicit Platform(core::Runtime& runtime);

    void install();

    PlatformSettings& settings() { return settings_; }
    InAppStore& store() { return store_; }
    SecondaryArchive& archive() { return archive_; }

private:
    void installTracking();
    void installStore();
    void installSocial();
    void installArchive();

    core::Runtime& runtime_;
    Log& log_;
    PlatformSettings settings_;
    InAppStore store_;
    SecondaryArchive archive_;
};

}  // namespace atelier::host
