#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/Table.hpp"
#include "host/Log.hpp"
#include "host/platform/PlatformSettings.hpp"

namespace atelier::host {

// The platform store: lists the products of the settings and answers each purchase request
// with its scripted sequence of statuses, one per poll.
class InAppStore {
public:
    InAppStore(const PlatformSettings& settings, Log& log);

    // A list of product records {id, price, currencyCode}, in the store's order; a new table
    // each time, so a caller's changes stay its own.
    core::TablePtr productList() const;
    void startRequest(const std::string& productId);
    // The request's next status; `storeStatus::none` when no request runs for the product.
    int requestStatus(const std::string& productId);
    void cancelRequest(const std::string& productId);

private:
    struct Request {
        std::vector<int> statuses;
        std::size_t next = 0;
        bool reported = false;
    };
    bool listed(const std::string& productId) const;

    const PlatformSettings& settings_;
    Log& log_;
    std::map<std::string, Request> requests_;
};

}  // namespace atelier::host
