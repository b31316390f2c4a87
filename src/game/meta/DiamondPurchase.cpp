/*
 * Matches the store's product list against the game's own pack data and keeps the products found
 * in both. Id, price and currency come from the store, image and reward from the data entry whose
 * number the id carries. The result stays in packs_, where pack looks it up by number.
 */
#include "game/meta/DiamondPurchase.hpp"

#include <regex>

#include "game/meta/metaNames.hpp"

namespace atelier::game {

namespace n = metaNames;
using core::TablePtr;
using core::Value;

// Rebuilds the list in the store's order, so references and Pack pointers taken earlier must not
// be used after another call.
const std::vector<DiamondPurchase::Pack>& DiamondPurchase::collect() {
    packs_.clear();
    const Value list = core::first(rt_.call(rt_.path("Brim.getInAppPurchaseProductList"), {}));
    const TablePtr data = rt_.global(n::diamondsStoreData).asTable();
    const std::size_t entries = data ? data->length() : 0;
    // As the store's ids are matched: each dot of ".pack." stands for any one character.
    static const std::regex kAnyPack(".pack.");
    for (const Value& product : list.isTable() ? list.asTable()->array() : std::vector<Value>{}) {
        const TablePtr record = product.asTable();
        const Value id = record ? record->get(n::id) : Value();
        if (!id.isString() || !std::regex_search(id.asString(), kAnyPack)) continue;
        // The last entry whose number follows wins: ".pack.12" is entry 12, not 1.
        std::size_t found = 0;
        for (std::size_t i = 1; i <= entries; ++i) {
            if (std::regex_search(id.asString(), std::regex(".pack." + std::to_string(i)))) found = i;
        }
        // Entries count from 1, which leaves 0 free to mean that no number matched; such a product
        // is dropped.
        const TablePtr entry = found ? data->get(static_cast<std::int64_t>(found)).asTable() : nullptr;
        if (!entry) continue;
        Pack p;
        p.id = id.asString();
        p.price = record->get(n::price).asNumber(0);
        p.currencyCode = record->get(n::currencyCode).isString() ? record->get(n::currencyCode).asString() : std::string();
        p.image = entry->get(n::image).isString() ? entry->get(n::image).asString() : std::string();
        p.diamondReward = entry->get(n::diamondReward).asInt(0);
        packs_.push_back(std::move(p));
    }
    return packs_;
}

// Takes k from 1, so pack(1) is the first element; anything out of range gives null.
const DiamondPurchase::Pack* DiamondPurchase::pack(int k) const {
    return k >= 1 && static_cast<std::size_t>(k) <= packs_.size() ? &packs_[static_cast<std::size_t>(k - 1)] : nullptr;
}

}  // namespace atelier::game
