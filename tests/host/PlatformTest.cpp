/*
 * Drives the platform functions that data calls under "Brim." and compares their answers with the
 * settings and with the entries left in the log. The settings stand in for the device and the
 * store: a test changes them, makes a call and reads the outcome. Downloads move only when the
 * test ticks the frame service, so their progress is exact. The Perlin test at the end is
 * independent of the engine.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "host/Engine.hpp"
#include "testValues.hpp"
#include "host/Frame.hpp"
#include "host/Log.hpp"
#include "host/platform/Platform.hpp"
#include "host/platform/perlin.hpp"

namespace atelier::host {
namespace {

using core::Value;
using core::Values;

class PlatformTest : public ::testing::Test {
protected:
    Engine engine;
    core::Runtime& rt = engine.runtime();
    // A reference to the live settings, so a change made in the middle of a test counts from the
    // next call.
    PlatformSettings& settings = engine.runtime().service<Platform>().settings();

    // Drops anything logged while the engine was being built, so that tests can count entries from
    // zero.
    void SetUp() override { engine.runtime().service<Log>().clear(); }

    void tick(double ms) { rt.service<Frame>().tick(ms); }
    // Calls a function as data would and keeps only its first result.
    Value brim(const char* fn, const Values& args = {}) { return core::first(rt.call(rt.path(std::string("Brim.") + fn), args)); }
    std::string archive(const char* name) { return std::string(ATELIER_TEST_DATA_DIR) + "/archive/" + name; }
};

TEST_F(PlatformTest, TrackingAndWebPagesAreRecorded) {
    brim("trackEvent", {"switch_language", "&old=en_US&new=de_DE"});
    brim("openInBrowserULT", {"facebookLikeURL"});
    brim("openInBrowserULT", {"noSuchPage"});
    const auto& log = engine.runtime().service<Log>().entries();
    ASSERT_EQ(log.size(), 3u);
    EXPECT_EQ(log[0].kind, "track");
    EXPECT_EQ(log[0].name, "switch_language");
    EXPECT_EQ(log[0].detail, "&old=en_US&new=de_DE");
    EXPECT_EQ(log[1].kind, "browser.open");
    EXPECT_EQ(log[1].name, settings.webPages["facebookLikeURL"]);
    // A page without an address in the settings is logged under a kind of its own and raises no
    // error.
    EXPECT_EQ(log[2].kind, "browser.unknownPage");
}

TEST_F(PlatformTest, StoreAnswersFromItsScript) {
    settings.storeProducts = {{"diamonds.pack.1", 0.99, "EUR"}, {"diamonds.pack.2", 4.99, "EUR"}};
    // The statuses are a script for successive polls. A product with a list of its own uses that
    // one instead of the shared list.
    settings.purchaseStatuses = {1, 1, 4};
    settings.purchaseStatusesByProduct["diamonds.pack.2"] = {0, 3};
    const core::TablePtr list = brim("getInAppPurchaseProductList").asTable();
    ASSERT_EQ(list->length(), 2u);
    EXPECT_EQ(list->get(2).asTable()->get("price"), Value(4.99));

    EXPECT_EQ(brim("getInAppPurchaseRequestStatus", {"diamonds.pack.1"}), Value(0));  // no request yet
    brim("startInAppPurchaseNativeRequest", {"diamonds.pack.1"});
    std::vector<double> seen;
    for (int i = 0; i < 4; ++i) seen.push_back(brim("getInAppPurchaseRequestStatus", {"diamonds.pack.1"}).asNumber());
    // Each poll takes the next status and the last one repeats, so the fourth poll gives 4 again.
    // The purchase is still logged only once.
    EXPECT_EQ(seen, (std::vector<double>{1, 1, 4, 4}));
    EXPECT_EQ(engine.runtime().service<Log>().ofKind("store.purchased").size(), 1u);

    brim("startInAppPurchaseNativeRequest", {"diamonds.pack.2"});
    EXPECT_EQ(brim("getInAppPurchaseRequestStatus", {"diamonds.pack.2"}), Value(0));
    EXPECT_EQ(brim("getInAppPurchaseRequestStatus", {"diamonds.pack.2"}), Value(3));
    // Cancelling forgets the request, so the answer is 0 again and not the script's last status,
    // 3.
    brim("cancelInAppPurchaseNativeRequest", {"diamonds.pack.2"});
    EXPECT_EQ(brim("getInAppPurchaseRequestStatus", {"diamonds.pack.2"}), Value(0));

    // A product that is not on the store's list fails at the first poll, without using the shared
    // script.
    brim("startInAppPurchaseNativeRequest", {"not.in.the.store"});
    EXPECT_EQ(brim("getInAppPurchaseRequestStatus", {"not.in.the.store"}), Value(storeStatus::failed));
}

TEST_F(PlatformTest, SignInAndAnswersFollowTheSettings) {
    EXPECT_EQ(brim("isGooglePlaySigned"), Value(false));
    brim("googlePlayConnect");
    EXPECT_EQ(brim("isGooglePlaySigned"), Value(true));
    brim("googlePlayDisconnect");
    settings.googlePlayConnectSucceeds = false;
    brim("googlePlayConnect");
    EXPECT_EQ(brim("isGooglePlaySigned"), Value(false));

    settings.internetConnection = false;
    settings.acceptedTracking = false;
    EXPECT_EQ(brim("hasInternetConnection"), Value(false));
    EXPECT_EQ(brim("hasAcceptedTracking"), Value(false));
    // This answer does not follow acceptedTracking, which was just turned off.
    EXPECT_EQ(brim("hasAcceptedIDFACollection"), Value(true));
}

TEST_F(PlatformTest, DownloadAdvancesWithEngineTimeAndStopsOnProblems) {
    settings.archiveDownloaded = false;
    settings.archiveDownloadMs = 1000;
    // The reset comes after the settings change, so that the archive starts out as not downloaded.
    engine.runtime().service<Platform>().archive().reset();
    EXPECT_EQ(brim("secondaryArchiveDownloadFinished", {""}), Value(false));
    EXPECT_EQ(brim("loadSecondaryArchive"), Value(false));

    brim("triggerSecondaryArchiveDownload");
    tick(400);
    brim("triggerSecondaryArchiveDownload");  // a running download is not restarted
    EXPECT_DOUBLE_EQ(brim("secondaryArchiveDownloadProgress").asNumber(), 0.4);
    EXPECT_EQ(brim("secondaryArchiveDownloadInProgress", {""}), Value(true));

    settings.archiveInsufficientSpace = true;
    settings.archiveExtraSpaceNeededMB = 120;
    // While space is short, time adds nothing: progress stays at 400 of 1000 ms, and goes on from
    // there once there is room.
    tick(400);
    EXPECT_DOUBLE_EQ(brim("secondaryArchiveDownloadProgress").asNumber(), 0.4);
    EXPECT_EQ(brim("secondaryArchiveDownloadExtraSpaceNeededMB"), Value(120));
    settings.archiveInsufficientSpace = false;

    // 400 + 700 ms is more than the 1000 needed; progress stops at 1.0.
    tick(700);
    EXPECT_EQ(brim("secondaryArchiveDownloadFinished", {""}), Value(true));
    EXPECT_EQ(brim("secondaryArchiveDownloadInProgress", {""}), Value(false));
    EXPECT_DOUBLE_EQ(brim("secondaryArchiveDownloadProgress").asNumber(), 1.0);
}

TEST_F(PlatformTest, CancelledDownloadStartsOver) {
    settings.archiveDownloaded = false;
    engine.runtime().service<Platform>().archive().reset();
    brim("triggerSecondaryArchiveDownload");
    tick(1000);
    brim("cancelSecondaryArchiveDownload");
    EXPECT_EQ(brim("secondaryArchiveDownloadInProgress", {""}), Value(false));
    EXPECT_EQ(brim("secondaryArchiveDownloadProgress"), Value(0));
    // Far more time than before the cancel, to show that no download is still running unseen.
    tick(10000);
    EXPECT_EQ(brim("secondaryArchiveDownloadFinished", {""}), Value(false));
}

TEST_F(PlatformTest, LoadingAGoodArchiveTwiceChangesNothing) {
    settings.archiveFolder = archive("good");
    EXPECT_EQ(brim("loadSecondaryArchive"), Value(true));
    EXPECT_EQ(brim("loadSecondaryArchive"), Value(true));
    // The second call answers true from the loaded state and logs nothing new.
    EXPECT_EQ(engine.runtime().service<Log>().ofKind("archive.loaded").size(), 1u);
    EXPECT_TRUE(engine.runtime().service<Platform>().archive().loaded());
}

TEST_F(PlatformTest, ArchiveNotMatchingItsManifestIsRefused) {
    // Each folder breaks a different rule, and the logged reason has to name the file or the
    // manifest line at fault.
    const struct {
        const char* folder;
        const char* reason;
    } cases[] = {
        {"tampered", "checksum of a.txt"},
        {"resized", "size of a.txt"},
        {"missing", "missing file: sub/b.txt"},
        {"escape", "bad file name '../good/a.txt'"},
        {"badline", "manifest.txt:1: expected"},
        {"nonexistent", "no manifest"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.folder);
        // Clearing the log and resetting the archive for each folder keeps one refusal from being
        // counted or remembered in the next case.
        engine.runtime().service<Log>().clear();
        settings.archiveFolder = archive(c.folder);
        engine.runtime().service<Platform>().archive().reset();
        EXPECT_EQ(brim("loadSecondaryArchive"), Value(false));
        const auto refused = engine.runtime().service<Log>().ofKind("archive.refused");
        ASSERT_EQ(refused.size(), 1u);
        EXPECT_NE(refused[0].name.find(c.reason), std::string::npos) << refused[0].name;
        EXPECT_FALSE(engine.runtime().service<Platform>().archive().loaded());
        // Refused content counts as not on the device, so the map offers the download again.
        EXPECT_EQ(brim("secondaryArchiveDownloadFinished", {""}), Value(false));
    }
}

TEST(Perlin, SmoothBoundedAndRepeatable) {
    // They start at the wrong ends of the range, so that the samples pull them apart.
    double lo = 1, hi = -1;
    for (int i = 0; i < 2000; ++i) {
        // Runs from -20 to about 54, so negative positions are covered too.
        const double t = i * 0.037 - 20;
        const double n = perlin1d(t);
        EXPECT_EQ(n, perlin1d(t));
        // A step of 1e-4 may change the value by less than 1e-3, which bounds the slope at about
        // 10.
        EXPECT_LT(std::fabs(perlin1d(t + 1e-4) - n), 1e-3);
        lo = std::min(lo, n);
        hi = std::max(hi, n);
    }
    EXPECT_GE(lo, -1.0);
    EXPECT_LE(hi, 1.0);
    // Without this a function that always returns 0 would pass.
    EXPECT_GT(hi - lo, 0.5);
    // Gradient noise is zero at whole numbers. A NaN position gives 0 as well, so it cannot spread
    // into later sums.
    EXPECT_EQ(perlin1d(3.0), 0.0);
    EXPECT_EQ(perlin1d(std::nan("")), 0.0);
}

}  // namespace
}  // namespace atelier::host
