/*
 * Exposes the platform services to data as functions named Brim.*. Platform owns the settings, the
 * store and the archive; the store and the archive keep references to those same settings, so a
 * change made through settings() is visible to them at once. install() registers the functions in
 * groups, and each one turns its arguments into plain values, asks the owning part and wraps the
 * answer. Actions leave a record in the log shared by all three.
 */
#include "host/platform/Platform.hpp"

#include "host/Frame.hpp"
#include "host/platform/perlin.hpp"

namespace atelier::host {

using core::arg;
using core::Value;
using core::Values;

namespace {

// The text of an argument as the platform takes it: numbers as data writes them.
std::string textArg(const Values& a, std::size_t i) {
    // Strings pass through unchanged, nil becomes an empty string, and other values use their
    // describe() text, so an id or key given as a number still works as a lookup key.
    const Value& v = arg(a, i);
    return v.isString() ? v.asString() : v.isNil() ? std::string() : v.describe();
}

}  // namespace

// Members are built in the order of their declaration, and that order matters: the archive's
// constructor already reads settings_ and keeps log_, so both must come before it. A later change
// to archiveDownloaded is picked up only by the archive's reset(). The clock lambda fetches the
// Frame service on each call, so that service is not needed until a download asks for the time.
Platform::Platform(core::Runtime& runtime)
    : runtime_(runtime), log_(runtime.service<Log>()), store_(settings_, log_), archive_(settings_, log_, [&runtime] { return runtime.service<Frame>().now(); }) {}

// Nearly all the functions capture this, so the Platform must stay alive and at the same address
// for as long as the runtime can call them.
void Platform::install() {
    installTracking();
    installStore();
    installSocial();
    installArchive();
    runtime_.defineFunction("Brim.perlin1d", [](const Values& a) -> Values { return {perlin1d(arg(a, 0).asNumber())}; });
}

void Platform::installTracking() {
    // The event is recorded whatever the two consent settings say; those are only reported to the
    // caller, who decides what to do with them.
    runtime_.defineFunction("Brim.trackEvent", [this](const Values& a) -> Values {
        log_.record("track", textArg(a, 0), textArg(a, 1));
        return {};
    });
    runtime_.defineFunction("Brim.hasAcceptedTracking", [this](const Values&) -> Values { return {settings_.acceptedTracking}; });
    runtime_.defineFunction("Brim.hasAcceptedIDFACollection", [this](const Values&) -> Values {
        return {settings_.acceptedIDFACollection};
    });
}

void Platform::installStore() {
    runtime_.defineFunction("Brim.getInAppPurchaseProductList", [this](const Values&) -> Values { return {store_.productList()}; });
    runtime_.defineFunction("Brim.startInAppPurchaseNativeRequest", [this](const Values& a) -> Values {
        store_.startRequest(textArg(a, 0));
        return {};
    });
    // Asking is not free of effects: each call moves the request one status on, so two polls in
    // one tick use up two entries of the script.
    runtime_.defineFunction("Brim.getInAppPurchaseRequestStatus", [this](const Values& a) -> Values {
        return {store_.requestStatus(textArg(a, 0))};
    });
    runtime_.defineFunction("Brim.cancelInAppPurchaseNativeRequest", [this](const Values& a) -> Values {
        store_.cancelRequest(textArg(a, 0));
        return {};
    });
}

void Platform::installSocial() {
    runtime_.defineFunction("Brim.hasConnectionToFacebook", [this](const Values&) -> Values { return {settings_.facebookConnected}; });
    runtime_.defineFunction("Brim.hasInternetConnection", [this](const Values&) -> Values { return {settings_.internetConnection}; });
    runtime_.defineFunction("Brim.isGooglePlaySigned", [this](const Values&) -> Values { return {settings_.googlePlaySigned}; });
    runtime_.defineFunction("Brim.googlePlayConnect", [this](const Values&) -> Values {
        // An existing sign-in survives a connect that is set to fail: signed in with
        // googlePlayConnectSucceeds false still gives true. Only googlePlayDisconnect clears the
        // flag, and a later connect may set it again.
        settings_.googlePlaySigned = settings_.googlePlaySigned || settings_.googlePlayConnectSucceeds;
        log_.record("googlePlay.connect", settings_.googlePlaySigned ? "signed in" : "failed");
        return {};
    });
    runtime_.defineFunction("Brim.googlePlayDisconnect", [this](const Values&) -> Values {
        settings_.googlePlaySigned = false;
        log_.record("googlePlay.disconnect", "");
        return {};
    });
    // Nothing is opened: the address is only recorded.
    runtime_.defineFunction("Brim.openInBrowser", [this](const Values& a) -> Values {
        log_.record("browser.open", textArg(a, 0));
        return {};
    });
    runtime_.defineFunction("Brim.openInBrowserULT", [this](const Values& a) -> Values {
        const std::string key = textArg(a, 0);
        const auto it = settings_.webPages.find(key);
        // A known key logs the page's address with the key beside it. An unknown key logs a
        // different event with the key in the address's place, and the caller gets no result in
        // either case.
        log_.record(it == settings_.webPages.end() ? "browser.unknownPage" : "browser.open", it == settings_.webPages.end() ? key : it->second, key);
        return {};
    });
    runtime_.defineFunction("Brim.openPlatformAchievementUI", [this](const Values&) -> Values {
        log_.record("platform.achievements", "");
        return {};
    });
}

void Platform::installArchive() {
    // The finished, in-progress and progress questions first bring the simulated download up to
    // the current time, so merely asking can complete it. The questions about space, stability and
    // failure just read the settings.
    runtime_.defineFunction("Brim.secondaryArchiveDownloadFinished", [this](const Values&) -> Values { return {archive_.downloadFinished()}; });
    runtime_.defineFunction("Brim.secondaryArchiveDownloadInProgress", [this](const Values&) -> Values {
        return {archive_.downloadInProgress()};
    });
    runtime_.defineFunction("Brim.triggerSecondaryArchiveDownload", [this](const Values&) -> Values {
        archive_.trigger();
        return {};
    });
    runtime_.defineFunction("Brim.cancelSecondaryArchiveDownload", [this](const Values&) -> Values {
        archive_.cancel();
        return {};
    });
    runtime_.defineFunction("Brim.secondaryArchiveDownloadProgress", [this](const Values&) -> Values { return {archive_.progress()}; });
    runtime_.defineFunction("Brim.secondaryArchiveDownloadInsufficientSpace", [this](const Values&) -> Values {
        return {archive_.insufficientSpace()};
    });
    runtime_.defineFunction("Brim.secondaryArchiveDownloadUnstable", [this](const Values&) -> Values { return {archive_.unstable()}; });
    runtime_.defineFunction("Brim.secondaryArchiveDownloadFailed", [this](const Values&) -> Values { return {archive_.failed()}; });
    runtime_.defineFunction("Brim.secondaryArchiveDownloadExtraSpaceNeededMB", [this](const Values&) -> Values {
        return {archive_.extraSpaceNeededMB()};
    });
    runtime_.defineFunction("Brim.loadSecondaryArchive", [this](const Values&) -> Values { return {archive_.load()}; });
    // Only leaves a record; the download itself begins with triggerSecondaryArchiveDownload.
    runtime_.defineFunction("Brim.initDownload", [this](const Values&) -> Values {
        log_.record("archive.init", "");
        return {};
    });
    runtime_.defineFunction("Brim.isOnWifi", [this](const Values&) -> Values { return {settings_.onWifi}; });
}

}  // namespace atelier::host
