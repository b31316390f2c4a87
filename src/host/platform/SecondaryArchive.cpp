/*
 * Simulates a download without a timer: advance() turns the time since the last look into
 * progress, and the polling calls, trigger() and cancel() run it before they use the state. A
 * download goes from idle to in progress to downloaded, and load() then checks the files and marks
 * them loaded. A failed check sends the state back to not downloaded.
 */
#include "host/platform/SecondaryArchive.hpp"

#include <algorithm>
#include <utility>

#include "host/platform/archiveManifest.hpp"

namespace atelier::host {

SecondaryArchive::SecondaryArchive(const PlatformSettings& settings, Log& log, EngineTime now)
    : settings_(settings), log_(log), now_(std::move(now)) {
    reset();
}

void SecondaryArchive::reset() {
    downloaded_ = settings_.archiveDownloaded;
    inProgress_ = false;
    loaded_ = false;
    progress_ = downloaded_ ? 1 : 0;
}

bool SecondaryArchive::downloadFinished() {
    advance();
    return downloaded_;
}

bool SecondaryArchive::downloadInProgress() {
    advance();
    return inProgress_;
}

double SecondaryArchive::progress() {
    advance();
    return progress_;
}

void SecondaryArchive::trigger() {
    // Catches up first, so a download that is due by now counts as downloaded and is not started
    // again.
    advance();
    if (downloaded_ || inProgress_) {
        log_.record("archive.trigger", "ignored");
        return;
    }
    inProgress_ = true;
    progress_ = 0;
    // Progress counts from here; an old time would credit the idle period to the new download.
    lastSeen_ = now_();
    log_.record("archive.trigger", "started");
}

void SecondaryArchive::cancel() {
    advance();
    log_.record("archive.cancel", inProgress_ ? "cancelled" : "idle");
    if (!inProgress_) return;
    inProgress_ = false;
    progress_ = 0;
}

void SecondaryArchive::advance() {
    if (!inProgress_) return;
    const double now = now_();
    // The time is taken over before the stall check below, so time spent stalled is lost and does
    // not arrive as a jump when the problem clears.
    const double ms = now - std::exchange(lastSeen_, now);
    if (ms <= 0 || settings_.archiveInsufficientSpace || settings_.archiveFailed) return;
    // At least 1, so a zero duration cannot divide by zero. With a total of 3000, a step of 750
    // adds 0.25.
    const double total = std::max(settings_.archiveDownloadMs, 1.0);
    progress_ = std::min(1.0, progress_ + ms / total);
    if (progress_ < 1) return;
    inProgress_ = false;
    downloaded_ = true;
    log_.record("archive.downloaded", "");
}

bool SecondaryArchive::load() {
    if (loaded_) return true;
    // load() does not advance the download, so a finish counts only once another call has noticed
    // it.
    if (!downloaded_) {
        log_.record("archive.notDownloaded", "");
        return false;
    }
    if (!settings_.archiveFolder.empty()) {
        const std::string problem = checkArchive(settings_.archiveFolder);
        if (!problem.empty()) {
            downloaded_ = false;
            progress_ = 0;
            log_.record("archive.refused", problem);
            return false;
        }
    }
    loaded_ = true;
    log_.record("archive.loaded", settings_.archiveFolder.string());
    return true;
}

}  // namespace atelier::host
