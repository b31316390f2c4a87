/*
 * Plays the part of a store by replaying scripted status sequences from the settings. Starting a
 * request copies the sequence for the product into a map keyed by product id, each poll takes one
 * step through that copy, and cancelling drops it. Changing the scripts in the settings therefore
 * affects later requests, not running ones.
 */
#include "host/platform/InAppStore.hpp"

#include <algorithm>

#include "host/platform/platformNames.hpp"

namespace atelier::host {

namespace pn = platformNames;
using core::Table;
using core::Value;

InAppStore::InAppStore(const PlatformSettings& settings, Log& log) : settings_(settings), log_(log) {}

core::TablePtr InAppStore::productList() const {
    core::TablePtr list = Table::make();
    for (const StoreProduct& p : settings_.storeProducts) {
        list->append(Table::of({{pn::id, p.id}, {pn::price, p.price}, {pn::currencyCode, p.currencyCode}}));
    }
    log_.record("store.list", std::to_string(settings_.storeProducts.size()));
    return list;
}

bool InAppStore::listed(const std::string& productId) const {
    return std::any_of(settings_.storeProducts.begin(), settings_.storeProducts.end(), [&](const StoreProduct& p) { return p.id == productId; });
}

void InAppStore::startRequest(const std::string& productId) {
    log_.record("store.request", productId);
    Request r;
    if (!listed(productId)) {
        r.statuses = {storeStatus::failed};
    } else if (auto it = settings_.purchaseStatusesByProduct.find(productId); it != settings_.purchaseStatusesByProduct.end()) {
        r.statuses = it->second;
    } else {
        r.statuses = settings_.purchaseStatuses;
    }
    // Keeps the list non-empty, which requestStatus relies on when it computes size() - 1.
    if (r.statuses.empty()) r.statuses = {storeStatus::pending};
    // A second request for the same product replaces the first and starts its sequence again.
    requests_[productId] = std::move(r);
}

int InAppStore::requestStatus(const std::string& productId) {
    auto it = requests_.find(productId);
    if (it == requests_.end()) return storeStatus::none;
    Request& r = it->second;
    // With {pending, purchased} the polls give 1, then 4, then 4 again: next stops at 2 and min(2,
    // 1) keeps picking the last entry.
    const int status = r.statuses[std::min(r.next, r.statuses.size() - 1)];
    if (r.next < r.statuses.size()) ++r.next;
    // Every status above pending ends a request; the flag logs that once although the last status
    // repeats.
    if (status > storeStatus::pending && !r.reported) {
        r.reported = true;
        log_.record(status == storeStatus::purchased ? "store.purchased" : "store.ended", productId, std::to_string(status));
    }
    return status;
}

void InAppStore::cancelRequest(const std::string& productId) {
    log_.record("store.cancel", productId);
    requests_.erase(productId);
}

}  // namespace atelier::host
