#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace atelier::host {

// Request status codes of the in-app store.
namespace storeStatus {
inline constexpr int none = 0;       // no request for the product
inline constexpr int pending = 1;
inline constexpr int failed = 2;
inline constexpr int cancelled = 3;
inline constexpr int purchased = 4;
}  // namespace storeStatus

// One product as the store lists it.
struct StoreProduct {
    std::string id;
    double price = 0;
    std::string currencyCode;
};

// What the platform answers. Nothing here reaches a network: tests and the `atelier` program
// set these, the platform services read them when asked.
struct PlatformSettings {
    bool internetConnection = true;
    bool facebookConnected = false;
    bool googlePlaySigned = false;
    bool googlePlayConnectSucceeds = true;
    bool onWifi = true;
    bool acceptedTracking = true;
    bool acceptedIDFACollection = true;

    // The store: its products, and the statuses one request reports, poll after poll (the last
    // one repeats); a product may have a sequence of its own.
    std::vector<StoreProduct> storeProducts;
    std::vector<int> purchaseStatuses = {storeStatus::pending, storeStatus::purchased};
    std::map<std::string, std::vector<int>> purchaseStatusesByProduct;

    // Web pages opened by key.
    std::map<std::string, std::string> webPages = {{"facebookLikeURL", "https://www.facebook.com/"}};

    // The secondary content archive: a folder holding the archive's files and a manifest (none:
    // nothing to check), whether it is on the device from the start, how long a download takes,
    // and the problems the download reports while they are set.
    std::filesystem::path archiveFolder;
    bool archiveDownloaded = true;
    double archiveDownloadMs = 3000;
    bool archiveInsufficientSpace = false;
    double archiveExtraSpaceNeededMB = 0;
    bool archiveUnstable = false;
    bool archiveFailed = false;
};

}  // namespace atelier::host
