#pragma once

#include <functional>

#include "host/Log.hpp"
#include "host/platform/PlatformSettings.hpp"

namespace atelier::host {

// The secondary content archive: a simulated download that advances with the engine's time,
// its problems answered from the settings, and the loading of the downloaded files, which are
// checked against the archive's manifest first. The download moves on whenever it is asked
// about, by the engine time passed since it was last asked, so it needs no hook in the frame;
// the dialogs that show it ask every tick.
class SecondaryArchive {
public:
    using EngineTime = std::function<double()>;
    SecondaryArchive(const PlatformSettings& settings, Log& log, EngineTime now);
    // Back to the state the settings describe: on the device or not, nothing loaded.
    void reset();

    bool downloadFinished();
    bool downloadInProgress();
    double progress();
    bool insufficientSpace() const { return settings_.archiveInsufficientSpace; }
    bool unstable() const { return settings_.archiveUnstable; }
    bool failed() const { return settings_.archiveFailed; }
    double extraSpaceNeededMB() const { return settings_.archiveInsufficientSpace ? settings_.archiveExtraSpaceNeededMB : 0; }

    // Starts a download unless the archive is on the device or one runs already.
    void trigger();
    void cancel();

    // Makes the archive's content available. Loading it again changes nothing. An archive whose
    // files do not match its manifest is refused and counts as not downloaded, so the next
    // attempt downloads it again. True when the archive is loaded.
    bool load();
    bool loaded() const { return loaded_; }

private:
    // A download stands still while the device is full or the download has failed.
    void advance();

    const PlatformSettings& settings_;
    Log& log_;
    EngineTime now_;
    double lastSeen_ = 0;
    bool downloaded_ = false;
    bool inProgress_ = false;
    bool loaded_ = false;
    double progress_ = 0;
};

}  // namespace atelier::host
